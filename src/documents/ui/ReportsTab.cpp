#include "ReportsTab.h"

#include "ReportsLinks.h"
#include "catalogue/CatalogueError.h"
#include "documents/ReportFrame.h"
#include "documents/messages.h"
#include "platform/Errors.h"
#include "platform/FailureReason.h"
#include "platform/UserFolders.h"
#include "platform/messages.h"
#include "platform/docx/DocumentViewer.h"
#include "platform/docx/DocxPackage.h"
#include "platform/docx/messages.h"
#include "platform/docx/WordApplication.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressScope.h"
#include "platform/ui/SavedTextEdits.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

struct BoxDesign {
    int number;
    const char* label;
    QString caption;
};

std::vector<BoxDesign> boxDesigns(EditionId edition)
{
    if (edition != EditionId::Planner)
        return {{1, "Label53", QStringLiteral("Все")},
                {2, "Label54", QStringLiteral("Технико-комерческое предложение")},
                {3, "Label55", QStringLiteral("Спецификация систем кондиционирования")},
                {4, "Label60", QStringLiteral("Спецификация оборудования и комплектующих")},
                {5, "Label61", QStringLiteral("Схемы трубопроводов")}};
    return {{1, "Label53", QStringLiteral("Все")},
            {2, "Label54", QStringLiteral("Технико-коммерческое предложение")},
            {3, "Label55", QStringLiteral("Спецификация систем кондиционирования")},
            {4, "Label60", QStringLiteral("Спецификация оборудования и комплектующих")},
            {5, "Label57", QStringLiteral("Таблица воздухообменов ")},
            {6, "Label56", QStringLiteral("Сводная таблица расчета тепловой нагрузки")},
            {7, "Label58", QStringLiteral("Расчет тепловой нагрузки помещений")},
            {9, "Label61", QStringLiteral("Схемы трубопроводов")}};
}

constexpr int FieldsLeft = 170;
constexpr int BoxesTop = 170;
constexpr int BoxRowHeight = 26;

// The template every document is built on, in the program folder.
QString templateIn(const QString& programDir)
{
    return QDir(programDir).filePath(QStringLiteral("1.docx"));
}

}  // namespace

ReportsTab::ReportsTab(QWidget& page, const ReportsTabContext& context, ReportsLinks& links)
    : QObject(&page), page_(page), context_(context), links_(links), saveOtFilter_(DocumentMessages::wordFilterOld)
{
    buildHeaderFields(page);
    buildBoxes(page);
    const int boxesBottom = BoxesTop + int(boxesByNumber.size()) * BoxRowHeight;
    Button2 = new QPushButton(QStringLiteral("Сгенерировать"), &page);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(FieldsLeft, boxesBottom + 12, 160, 30);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    buildOrderButtons(page, boxesBottom + 12);
    buildLogoButton(page);
}

void ReportsTab::buildHeaderFields(QWidget& page)
{
    const QString captions[] = {QStringLiteral("Проект"), QStringLiteral("Заказчик"), QStringLiteral("Исполнитель"),
                                QStringLiteral("Дата")};
    QLineEdit** edits[] = {&Edit25, &Edit26, &Edit27, &Edit28};
    for (int k = 0; k < 4; ++k) {
        auto* caption = new QLabel(captions[k], &page);
        caption->setGeometry(FieldsLeft, 20 + 32 * k, 95, 20);
        QLineEdit* edit = *edits[k] = new QLineEdit(&page);
        edit->setObjectName(QStringLiteral("Edit%1").arg(25 + k));
        edit->setGeometry(FieldsLeft + 100, 16 + 32 * k, 420, 24);
    }
    for (QLineEdit* edit : {Edit25, Edit26, Edit27}) {
        KeepToSavedText(*edit);
        connect(edit, &QLineEdit::textEdited, this, [this] { StoreReportTexts(context_.project, reportTexts()); });
    }
}

void ReportsTab::buildBoxes(QWidget& page)
{
    int row = 0;
    for (const BoxDesign& design : boxDesigns(context_.edition)) {
        auto* box = new QCheckBox(&page);
        box->setObjectName(QStringLiteral("CB%1").arg(design.number));
        box->setGeometry(FieldsLeft, BoxesTop + row * BoxRowHeight, 20, 20);
        auto* label = new QLabel(design.caption, &page);
        label->setObjectName(QString::fromLatin1(design.label));
        label->setGeometry(FieldsLeft + 24, BoxesTop + row * BoxRowHeight + 1, 400, 20);
        label->installEventFilter(this);
        boxesByNumber[design.number] = box;
        labels[box] = label;
        ++row;
    }
    connect(boxesByNumber.at(1), &QCheckBox::clicked, this, [this] { CB1Click(); });
}

// A press on a box's label toggles the box as a click on it does.
bool ReportsTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (const auto& [box, label] : labels) {
            if (label == watched) {
                box->click();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void ReportsTab::CB1Click()
{
    const bool all = boxesByNumber.at(1)->isChecked();
    for (const auto& [number, box] : boxesByNumber)
        if (number != 1)
            box->setChecked(all);
}

ReportBoxes ReportsTab::boxes() const
{
    const auto ticked = [this](int number) {
        const auto box = boxesByNumber.find(number);
        return box != boxesByNumber.end() && box->second->isChecked();
    };
    ReportBoxes boxes;
    boxes.proposal = ticked(2);
    boxes.systemsSpecification = ticked(3);
    boxes.optionsSpecification = ticked(4);
    if (context_.edition == EditionId::Planner) {
        boxes.airExchange = ticked(5);
        boxes.heatGainSummary = ticked(6);
        boxes.roomSheets = ticked(7);
        boxes.pipingSchemes = ticked(9);
    } else {
        boxes.pipingSchemes = ticked(5);
    }
    return boxes;
}

ReportHeaderTexts ReportsTab::headerTexts() const
{
    return {Edit25->text(), Edit26->text(), Edit27->text(), Edit28->text()};
}

ReportTexts ReportsTab::reportTexts() const
{
    return {Edit25->text(), Edit26->text(), Edit27->text()};
}

void ReportsTab::showReportTexts(const ReportTexts& texts)
{
    Edit25->setText(texts.project);
    Edit26->setText(texts.customer);
    Edit27->setText(texts.executor);
}

void ReportsTab::showFields(const QString& date, const QString& project, const QString& customer,
                            const QString& executor)
{
    Edit28->setText(date);
    showReportTexts({project, customer, executor});
}

// "Сгенерировать": a balanced project, a file name, then the document.
void ReportsTab::Button2Click()
{
    const int unbalanced = FirstUnbalancedSystem(context_.project);
    if (unbalanced >= 0) {
        const QString name = context_.project.Systems[std::size_t(unbalanced)].Name.text();
        ShowWarning(DocumentMessages::unbalancedSystem(name), &page_);
        return;
    }
    if (const std::optional<QString> path = askTargetPath(); path && writeDocument(*path))
        rememberDocumentFolder(*path);
}

// The major version of the word processor or the spreadsheet program, read as a command starts
// it, which loads the library its files are written with. When that library cannot be loaded
// the command ends before it asks for anything or writes anything, with its failure message
// naming the library; nothing then.
std::optional<int> ReportsTab::startProgram(QString (*version)())
{
    try {
        return WordMajorVersion(version());
    } catch (const UserError& error) {
        ShowError(DocumentMessages::creationFailed + QLatin1Char('\r') + error.message(), &page_);
        return std::nullopt;
    }
}

// The file name with the version's extension.
std::optional<QString> ReportsTab::askTargetPath()
{
    const std::optional<int> version = startProgram(WordApplication::Version);
    if (!version)
        return std::nullopt;
    saveOtFilter_ = ReportFileFilter(*version);
    const std::optional<QString> chosen = AskSaveFileName(saveOtFilter_, inDocumentFolder(links_.projectName()), &page_);
    if (!chosen)
        return std::nullopt;
    return confirmedTarget(ReportTargetPath(*chosen, *version));
}

// The documents' save dialogs start in the project file's folder, else in the one a document was
// last written to, else in the documents folder (the home folder without one); never in the
// folder the program happens to run in. The name is proposed there.
QString ReportsTab::inDocumentFolder(const QString& name) const
{
    const QString projectPath = links_.projectPath();
    const QString folder = !projectPath.isEmpty()           ? QFileInfo(projectPath).absolutePath()
                           : !lastDocumentFolder_.isEmpty() ? lastDocumentFolder_
                                                            : DocumentsOrHomeFolder();
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

void ReportsTab::rememberDocumentFolder(const QString& path)
{
    lastDocumentFolder_ = QFileInfo(path).absolutePath();
}

// A document that could not be made: the message names the file and why.
void ReportsTab::showFailure(const QString& path, const std::exception& error)
{
    ShowError(PlatformMessages::failedFile(DocumentMessages::creationFailed, path, FailureReason(error)), &page_);
}

// The path, unless a file there is to be kept: one of the program's own files (the document
// template among them), which is never offered for replacing, or one the user does not agree to
// replace, or that cannot be replaced.
std::optional<QString> ReportsTab::confirmedTarget(const QString& path)
{
    const QFileInfo target(path);
    if (target.exists() && target.absoluteDir() == QDir(context_.programDir)) {
        ShowError(DocumentMessages::programFile, &page_);
        return std::nullopt;
    }
    if (target.exists()) {
        if (AskQuestion(QuestionKind::Destroys, MessageKind::Warning, DocumentMessages::fileExists,
                        MessageButtons::YesCancel, &page_)
            != MessageAnswer::Yes)
            return std::nullopt;
        if (const QString refusal = ReplaceRefusal(path); !refusal.isEmpty()) {
            ShowError(DocumentMessages::cannotDeleteFile(path, refusal), &page_);
            return std::nullopt;
        }
    }
    return path;
}

// The header tables' logo is read from LogoPath when the first header prints it; a logo file
// that cannot be read then ends the document.
ReportContext ReportsTab::reportContext(WordDocument& document)
{
    const ReportLogo logo = ReportLogo::fromFile(links_.logoPath());
    return ReportContext{document,      context_.project, context_.catalogue,
                         context_.edition, context_.numbers, headerTexts(),
                         logo,          [this](const QString& problem) { ShowError(problem, &page_); }};
}

bool ReportsTab::writeDocument(const QString& path)
{
    return writeFromTemplate(
        path,
        [this](WordDocument& document, ProgressScope& progress) {
            ReportContext report = reportContext(document);
            WriteReportDocument(report, boxes(), [&progress](int position) { progress.step(position); });
        },
        [this](const WordDocument& document) { context_.viewer.ShowSaved(document); });
}

// A document on the template, filled by `fill` in memory and written under the path only when
// complete, so a failure leaves an existing file as it was and no half-written one; `finish`
// gets the saved document, closed (its name only), once the progress window is down. A failure
// shows the reports' message; false then.
bool ReportsTab::writeFromTemplate(const QString& path, const std::function<void(WordDocument&, ProgressScope&)>& fill,
                                   const std::function<void(const WordDocument&)>& finish)
{
    ProgressScope progress(links_.progress(), DocumentMessages::waitNoWord);
    const std::optional<QString> templatePath =
        usableTemplate(progress, DocumentMessages::fileNotOpened(QDir::toNativeSeparators(path)));
    if (!templatePath)
        return false;
    WordApplication word(*templatePath);
    WordDocument& document = word.Documents().Add();
    try {
        fill(document, progress);
        document.SaveAsAndClose(path);
    } catch (const std::exception& error) {
        progress.end();
        showFailure(path, error);
        return false;
    }
    progress.end();
    finish(document);
    return true;
}

// The template every document is built on, when it can be read as one; otherwise nothing, after
// the progress window is down and the refusal shown.
std::optional<QString> ReportsTab::usableTemplate(ProgressScope& progress, const QString& refusal)
{
    const QString templatePath = templateIn(context_.programDir);
    if (IsUsableDocxTemplate(templatePath))
        return templatePath;
    progress.end();
    ShowWarning(refusal, &page_);
    return std::nullopt;
}

void ReportsTab::OtchCl()
{
    if (!startProgram(WordApplication::Version))
        return;
    ProgressScope progress(links_.progress(), DocumentMessages::waitNoWord);
    const std::optional<QString> templatePath =
        usableTemplate(progress, DocxMessages::templateUnreadable(templateIn(context_.programDir)));
    if (!templatePath)
        return;
    WordApplication word(*templatePath);
    WordDocument& document = word.Documents().Add();
    try {
        ReportContext report = reportContext(document);
        WriteRoomSheetsDocument(report, [&progress](int position) { progress.step(position); });
        progress.end();
        context_.viewer.ShowUnsaved(document);
    } catch (const std::exception& error) {
        progress.end();
        const QString reason = FailureReason(error);
        ShowError(reason.isEmpty() ? DocumentMessages::creationFailed
                                   : DocumentMessages::creationFailed + QLatin1Char('\r') + reason,
                  &page_);
    }
}
