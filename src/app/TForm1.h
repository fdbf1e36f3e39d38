#pragma once

#include "catalogue/Catalogue.h"
#include "platform/Edition.h"

#include <QMainWindow>

#include <memory>

// The main window of every edition.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(const Edition& edition, const QString& programDir, QWidget* parent = nullptr);
    ~TForm1() override;

    const Edition& edition() const { return edition_; }
    // The open catalogue; null when it could not be opened at start.
    Catalogue* catalogue() const { return catalogue_.get(); }

    // Opens the edition's catalogue and loads its tables. Throws CatalogueError.
    void openCatalogue();

private:
    const Edition& edition_;
    QString ProgramDir;
    std::unique_ptr<Catalogue> catalogue_;
};
