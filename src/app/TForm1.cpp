#include "TForm1.h"

#include "catalogue/CatalogueLoader.h"

#include <QDir>

TForm1::TForm1(const Edition& edition, const QString& programDir, QWidget* parent)
    : QMainWindow(parent), edition_(edition), ProgramDir(programDir)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(edition.mainWindowCaption);
    resize(1013, 753);
}

TForm1::~TForm1() = default;

void TForm1::openCatalogue()
{
    auto catalogue = std::make_unique<Catalogue>(QDir(ProgramDir).filePath(edition_.catalogueFile),
                                                 NumberFormat(locale().decimalPoint().at(0)));
    catalogue->tables = LoadCatalogueTables(*catalogue, edition_.indoorModelOrder);
    catalogue_ = std::move(catalogue);
}
