// The reports tab's equipment order: "Заказ оборудования" and "Отправить заказ".
#include "ReportsTab.h"

#include "ReportsLinks.h"
#include "documents/EquipmentOrder.h"
#include "documents/ReportFrame.h"
#include "documents/messages.h"
#include "platform/Errors.h"
#include "platform/FailureReason.h"
#include "platform/docx/DocumentViewer.h"
#include "platform/docx/DocxPackage.h"
#include "platform/docx/WordApplication.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressScope.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace {

const QString OrderNameSuffix = QStringLiteral("_zak");
const QString MailOrderName = QStringLiteral("tek_zak");
const QString FormPicture = QStringLiteral("Bmp/vormak_z.bmp");

constexpr int OrderButtonsLeft = 340;
constexpr int OrderButtonHeight = 30;

}  // namespace

ReportsTab::~ReportsTab() = default;

// "Заказ оборудования" and "Отправить заказ" beside "Сгенерировать".
void ReportsTab::buildOrderButtons(QWidget& page, int top)
{
    ktBevelButton2 = new QPushButton(QStringLiteral("Заказ оборудования"), &page);
    ktBevelButton2->setObjectName(QStringLiteral("ktBevelButton2"));
    ktBevelButton2->setGeometry(OrderButtonsLeft, top, 180, OrderButtonHeight);
    connect(ktBevelButton2, &QPushButton::clicked, this, [this] { ktBevelButton2Click(); });
    ktBevelButton3 = new QPushButton(QStringLiteral("Отправить заказ"), &page);
    ktBevelButton3->setObjectName(QStringLiteral("ktBevelButton3"));
    ktBevelButton3->setGeometry(OrderButtonsLeft + 190, top, 160, OrderButtonHeight);
    connect(ktBevelButton3, &QPushButton::clicked, this, [this] { ktBevelButton3Click(); });
    if (context_.edition != EditionId::Planner)
        buildExcelOrderButton(page, top);
}

// A project without systems, or with a system that is not balanced, is not ordered.
bool ReportsTab::orderRefused()
{
    if (context_.project.Systems.empty()) {
        ShowWarning(DocumentMessages::noEquipment, &page_);
        return true;
    }
    const int unbalanced = FirstUnbalancedSystem(context_.project);
    if (unbalanced < 0)
        return false;
    ShowWarning(DocumentMessages::unbalancedSystem(context_.project.Systems[std::size_t(unbalanced)].Name.text()),
                &page_);
    return true;
}

// "Заказ оборудования": the order under a name the user chooses, then shown.
void ReportsTab::ktBevelButton2Click()
{
    if (orderRefused())
        return;
    const std::optional<QString> path = askOrderPath();
    if (path && writeOrder(*path, [this](const WordDocument& document) { context_.viewer.ShowSaved(document); }))
        rememberDocumentFolder(*path);
}

// The project's name with "_zak" as the preset. The quick editions set the filter of the version
// before asking; the planner asks with the filter the dialog holds (the last report run's, or the
// older format's) and completes the name with the version's extension all the same.
std::optional<QString> ReportsTab::askOrderPath()
{
    const QString projectName = links_.projectName();
    const QString initialName = projectName.isEmpty() ? QString() : projectName + OrderNameSuffix;
    std::optional<int> version;
    if (context_.edition != EditionId::Planner) {
        version = startProgram(WordApplication::Version);
        if (!version)
            return std::nullopt;
        saveOtFilter_ = ReportFileFilter(*version);
    }
    const std::optional<QString> chosen = AskSaveFileName(saveOtFilter_, inDocumentFolder(initialName), &page_);
    if (!chosen)
        return std::nullopt;
    if (!version)
        version = startProgram(WordApplication::Version);  // the planner starts it after the dialog
    return version ? confirmedTarget(ReportTargetPath(*chosen, *version)) : std::nullopt;
}

// "Отправить заказ": the order as "tek_zak.docx" in the tab's temporary folder, then the e-mail
// dialog with it.
void ReportsTab::ktBevelButton3Click()
{
    if (orderRefused())
        return;
    const std::optional<int> version = startProgram(WordApplication::Version);
    if (!version)
        return;
    const QString path = orderMailPath(*version);
    if (path.isEmpty()) {
        ShowError(DocumentMessages::creationFailed, &page_);
        return;
    }
    std::error_code removal;
    if (std::filesystem::remove(QFile::encodeName(path).toStdString(), removal); removal) {
        ShowError(DocumentMessages::cannotDeleteFile(path, SystemErrorSentence(removal.value())), &page_);
        return;
    }
    writeOrder(path, [this](const WordDocument& document) { links_.showOrderMailDialog(document.FullName()); });
}

// The e-mail's order document in the tab's temporary folder, made on first use, with the
// extension of the word processor's version; empty when the folder cannot be made.
QString ReportsTab::orderMailPath(int version)
{
    if (!orderMailFolder_)
        orderMailFolder_ = std::make_unique<QTemporaryDir>();
    if (!orderMailFolder_->isValid())
        return {};
    return ReportTargetPath(orderMailFolder_->filePath(MailOrderName), version);
}

// The order on the template with the form's picture; `finish` gets the saved document.
bool ReportsTab::writeOrder(const QString& path, const std::function<void(const WordDocument&)>& finish)
{
    const auto fill = [this](WordDocument& document, ProgressScope& progress) {
        QImage picture;
        const QString picturePath = QDir(context_.programDir).filePath(FormPicture);
        if (!picture.load(picturePath))
            throw FileError(DocumentMessages::logoUnreadable(picturePath));
        OrderContext order{document, context_.project, context_.catalogue, context_.edition,
                           context_.numbers, picture, context_.distributor};
        WriteOrderDocument(order, [&progress](int position) { progress.step(position); });
    };
    return writeFromTemplate(path, fill, finish);
}
