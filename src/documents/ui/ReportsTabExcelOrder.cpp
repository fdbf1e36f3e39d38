// The quick editions' "Заказ Excel": the equipment order as a workbook.
#include "ReportsTab.h"

#include "ReportsLinks.h"
#include "documents/ReportFrame.h"
#include "documents/messages.h"
#include "platform/docx/DocumentViewer.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/xlsx/ExcelApplication.h"
#include "quick/ExcelOrder.h"
#include "quick/messages.h"
#include "platform/ui/ProgressScope.h"

#include <QPushButton>

namespace {

const QString ExcelOrderNameSuffix = QStringLiteral("_zak_excel");

constexpr int ExcelOrderButtonLeft = 700;
constexpr int ExcelOrderButtonWidth = 160;
constexpr int ExcelOrderButtonHeight = 30;

}  // namespace

// "Заказ Excel" after the other two order buttons.
void ReportsTab::buildExcelOrderButton(QWidget& page, int top)
{
    ktBevelButton4 = new QPushButton(QStringLiteral("Заказ Excel"), &page);
    ktBevelButton4->setObjectName(QStringLiteral("ktBevelButton4"));
    ktBevelButton4->setGeometry(ExcelOrderButtonLeft, top, ExcelOrderButtonWidth, ExcelOrderButtonHeight);
    connect(ktBevelButton4, &QPushButton::clicked, this, [this] { ktBevelButton4Click(); });
}

// "Заказ Excel": the refusals of the Word order, a file name, then the workbook, shown with the
// desktop's spreadsheet program.
void ReportsTab::ktBevelButton4Click()
{
    if (orderRefused())
        return;
    if (const std::optional<QString> path = askExcelOrderPath(); path && writeExcelOrder(*path))
        rememberDocumentFolder(*path);
}

// The project's name with "_zak_excel" as the preset, the filter and extension of the
// spreadsheet program's version (read as the word processor's is).
std::optional<QString> ReportsTab::askExcelOrderPath()
{
    const QString projectName = links_.projectName();
    const QString initialName = projectName.isEmpty() ? QString() : projectName + ExcelOrderNameSuffix;
    const std::optional<int> version = startProgram(ExcelApplication::Version);
    if (!version)
        return std::nullopt;
    const std::optional<QString> chosen =
        AskSaveFileName(ExcelOrderFilter(*version), inDocumentFolder(initialName), &page_);
    if (!chosen)
        return std::nullopt;
    return confirmedTarget(ExcelOrderPath(*chosen, *version));
}

// The workbook is made in memory and written under the path only when complete: a failure
// leaves an existing file as it was and no half-written one; false then.
bool ReportsTab::writeExcelOrder(const QString& path)
{
    ProgressScope progress(links_.progress(), QuickMessages::WaitNoExcel);
    try {
        WriteExcelOrder(path, context_.catalogue, context_.project, context_.edition, context_.numbers,
                        [&progress](int position) { progress.step(position); });
    } catch (const std::exception& error) {
        progress.end();
        showFailure(path, error);
        return false;
    }
    progress.end();
    context_.viewer.ShowFile(path);
    return true;
}
