#pragma once

#include "documents/EquipmentOrder.h"
#include "documents/ReportContext.h"
#include "platform/Edition.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"
#include "project/ReportTexts.h"

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class Catalogue;
class DocumentViewer;
class ProgressScope;
class QCheckBox;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QTemporaryDir;
class QWidget;
class ReportsLinks;
class WordDocument;

// What the reports tab works on, owned by the main window.
struct ReportsTabContext {
    Project& project;  // the reports read it; the header texts typed here go into its systems
    Catalogue& catalogue;
    EditionId edition;
    NumberFormat numbers;
    QString programDir;       // holds the document template 1.docx
    DocumentViewer& viewer;   // shows the finished document
    DistributorContacts distributor = {};  // printed in the equipment order
};

// The reports tab ("Отчеты"): the four header values of every report (Edit25 to Edit28), the
// report boxes with their labels (CB1 "Все" sets or clears them all) and "Сгенерировать"
// (Button2), which writes the cover letter and the ticked reports into one Word document under
// a name the user chooses and shows it. "Сменить логотип" (Button4) takes another logo for the
// report headers; the logo preview Image5 belongs to the main window, which keeps the logo. "Заказ
// оборудования" (ktBevelButton2) writes the equipment order under a name the user chooses and
// shows it; "Отправить заказ" (ktBevelButton3) writes it into a temporary folder of the tab and
// hands it to the order e-mail dialog. In the quick editions "Заказ Excel" (ktBevelButton4)
// writes the equipment order as a workbook under a name the user chooses and shows it.
class ReportsTab : public QObject {
    Q_OBJECT
public:
    ReportsTab(QWidget& page, const ReportsTabContext& context, ReportsLinks& links);
    ~ReportsTab() override;

    // The date and the current system's header texts, as the tab is entered.
    void showFields(const QString& date, const QString& project, const QString& customer, const QString& executor);
    // The project, customer and executor texts as the edits show them; what is typed into them
    // goes into every system of the project at once. A new project clears them.
    ReportTexts reportTexts() const;
    void showReportTexts(const ReportTexts& texts);

    void Button2Click();
    void Button4Click();
    void ktBevelButton2Click();
    void ktBevelButton3Click();
    void ktBevelButton4Click();
    void CB1Click();
    // The heat-gain tab's "Отчет": the heat-load sheet of every room in a new document, shown to
    // the user without being saved under a name.
    void OtchCl();

    ReportBoxes boxes() const;
    ReportHeaderTexts headerTexts() const;

    QLineEdit *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton *ktBevelButton2 = nullptr, *ktBevelButton3 = nullptr;
    QPushButton* ktBevelButton4 = nullptr;  // the quick editions only
    // The report boxes by number (2..9 without 8 in the planner, 2..5 in the quick editions)
    // and CB1; their labels by box.
    std::map<int, QCheckBox*> boxesByNumber;
    std::map<QCheckBox*, QLabel*> labels;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeaderFields(QWidget& page);
    void buildBoxes(QWidget& page);
    std::optional<int> startProgram(QString (*version)());
    std::optional<QString> askTargetPath();
    QString inDocumentFolder(const QString& name) const;
    std::optional<QString> confirmedTarget(const QString& path);
    void showFailure(const QString& path, const std::exception& error);
    void buildOrderButtons(QWidget& page, int top);
    void buildLogoButton(QWidget& page);
    bool orderRefused();
    std::optional<QString> askOrderPath();
    QString orderMailPath(int version);
    bool writeOrder(const QString& path, const std::function<void(const WordDocument&)>& finish);
    void buildExcelOrderButton(QWidget& page, int top);
    std::optional<QString> askExcelOrderPath();
    bool writeExcelOrder(const QString& path);
    bool writeDocument(const QString& path);
    bool writeFromTemplate(const QString& path, const std::function<void(WordDocument&, ProgressScope&)>& fill,
                           const std::function<void(const WordDocument&)>& finish);
    std::optional<QString> usableTemplate(ProgressScope& progress, const QString& refusal);
    void rememberDocumentFolder(const QString& path);
    ReportContext reportContext(WordDocument& document);

    QWidget& page_;
    ReportsTabContext context_;
    ReportsLinks& links_;
    // The save dialog's filter: the planner's order asks with the filter the last report run set.
    QString saveOtFilter_;
    std::unique_ptr<QTemporaryDir> orderMailFolder_;  // holds the order document for the e-mail
    QString lastDocumentFolder_;  // of the last document written under a name the user chose
};
