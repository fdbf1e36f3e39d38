// The controls of the main window as designed: absolute positions and sizes, design names.
#include "TForm1.h"

#include "messages.h"
#include "platform/ui/MainWindowFit.h"
#include "platform/ui/PressedLook.h"
#include "platform/ui/ScrollingClient.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// The client's designed size: the tab widgets take this width, and buildCommonControls starts the
// window at this size.
constexpr int designWidth = 1013;
constexpr int designHeight = 753;
// The tool buttons stand at y 4 and are 48 high, so they end at 52. The tab pages begin below
// them, at 56.
constexpr int pagesTop = 56;

template <class Control>
Control* make(QWidget* parent, const char* name, QRect geometry)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

QTimer* makeTimer(QObject* owner, const char* name, int intervalMs, bool singleShot)
{
    // The timer is owned by owner and only configured here. Nothing starts it.
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    return timer;
}

QToolButton* makeToolButton(QWidget* parent, const char* name, const QString& text, int index)
{
    // The buttons stand in one row, 72 wide with a 4-pixel gap. Index 0 sits at x 4 and index 3 at
    // x 232, so the last button ends at 304.
    auto* button = make<QToolButton>(parent, name, QRect(4 + index * 76, 4, 72, 48));
    button->setText(text);
    button->setToolTip(text);
    return button;
}

}  // namespace

QWidget* TForm1::addPage(QTabWidget* tabs, const char* name, const QString& caption)
{
    // The page is made without a parent; addTab reparents it into tabs.
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    tabs->addTab(page, caption);
    return page;
}

void TForm1::buildCommonControls()
{
    // The controls stand on a client of the designed size, which scrolls where the window is
    // smaller (a screen smaller than the designed size) and grows with the window otherwise.
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("Client"));
    // Kept so that buildPlannerPages or buildQuickPages can place its top tab widget on the client
    // after this method.
    client_ = client;
    clientArea_ = new ScrollingClient(client, this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(clientArea_);

    TButNew = makeToolButton(client, "TButNew", QStringLiteral("Новый"), 0);
    TButOpen = makeToolButton(client, "TButOpen", QStringLiteral("Открыть"), 1);
    TButSave = makeToolButton(client, "TButSave", QStringLiteral("Сохранить"), 2);
    TButHelp = makeToolButton(client, "TButHelp", QStringLiteral("Справка"), 3);
    connect(TButHelp, &QToolButton::clicked, this, &TForm1::TButHelpClick);
    // New and Open go through runFileHandler, which shows an error from the handler and does
    // nothing before the catalogue and unit tab exist. Save is connected directly.
    connectProjectFileButtons();

    auto* newsLabel = make<QLabel>(client, "NewsHeading", QRect(546, 4, 140, 20));
    // Right alignment puts the heading's text end at x 686, 4 pixels left of RE_News at 690.
    newsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    newsLabel->setText(AppMessages::newsHeading);
    QFont bold = newsLabel->font();
    bold.setBold(true);
    newsLabel->setFont(bold);
    RE_News = make<QTextEdit>(client, "RE_News", QRect(690, 4, 313, 48));
    RE_News->setReadOnly(true);
    RE_News->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RE_News->viewport()->setCursor(Qt::PointingHandCursor);
    // The form receives the news viewport's events through its own eventFilter.
    RE_News->viewport()->installEventFilter(this);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusBar1Panel0"));
    StatusPanel0->setFixedWidth(200);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel1->setObjectName(QStringLiteral("StatusBar1Panel1"));
    StatusPanel1->setFixedWidth(150);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1);
    // This needs the status bar and the client area, so it must come after both exist.
    fit_ = new MainWindowFit(*this, *clientArea_, *StatusBar1);
    // Stores the resize ratios the fit reports. Pic is restarted only when the current system has
    // a scheme.
    fit_->followed = [this](double ratioX, double ratioY) {
        ResizeRatioX = ratioX;
        ResizeRatioY = ratioY;
        if (currentSystemHasScheme())
            Pic->start();
    };

    // Timer1 repeats each second and TimerR every 200 ms. Timer2 (50 ms) and DelBut (20 ms) fire
    // once. News repeats every 5 s. Pic (5 ms) gets no timeout handler here.
    Timer1 = makeTimer(this, "Timer1", 1000, false);
    TimerR = makeTimer(this, "TimerR", 200, false);
    Timer2 = makeTimer(this, "Timer2", 50, true);
    DelBut = makeTimer(this, "DelBut", 20, true);
    News = makeTimer(this, "News", 5000, false);
    Pic = makeTimer(this, "Pic", 5, false);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(TimerR, &QTimer::timeout, this, &TForm1::TimerRTimer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(DelBut, &QTimer::timeout, this, &TForm1::DelButTimer);
    connect(News, &QTimer::timeout, this, &TForm1::NewsTimer);

    resize(designWidth, designHeight);
}

// The selection page's controls that the start-up and the window's own handlers use.
static void buildSelectionControls(TForm1& form, QWidget* page)
{
    form.Ob = make<QTableWidget>(page, "Ob", QRect(8, 8, 620, 260));
    form.NiceGrid1 = make<QTableWidget>(page, "NiceGrid1", QRect(8, 300, 560, 270));
    // clearSelectionViews reads this Tag as the number of Vib buttons to hide. It is 0 while there
    // are none.
    form.NiceGrid1->setProperty("Tag", 0);
    form.ComboBox6 = make<QComboBox>(page, "ComboBox6", QRect(576, 300, 60, 22));
}

void TForm1::buildPlannerPages()
{
    // The height left for the pages. With a 22-pixel status bar hint: 753 - 22 - 56 = 675.
    const int pagesHeight = designHeight - StatusBar1->sizeHint().height() - pagesTop;
    PC1 = make<QTabWidget>(client_, "PC1", QRect(0, pagesTop, designWidth, pagesHeight));
    TS1 = addPage(PC1, "TS1", QStringLiteral("Расчет теплопритоков"));
    TS2 = addPage(PC1, "TS2", QStringLiteral("Пoдбор оборудования"));
    reportsPage = addPage(PC1, "TabSheet2", QStringLiteral("Отчеты"));

    // The nested pages are inset 2 pixels on the equipment page. Width is 1013 - 10 = 1003; with
    // the height above, 675 - 32 = 643.
    PC2 = make<QTabWidget>(TS2, "PC2", QRect(2, 2, designWidth - 10, pagesHeight - 32));
    TS21 = addPage(PC2, "TS21", QStringLiteral("Выбор блоков"));
    TS22 = addPage(PC2, "TS22", QStringLiteral("Просмотр информации"));
    TS23 = addPage(PC2, "TS23", QStringLiteral("Схема трубопровода"));
    TS24 = addPage(PC2, "TS24", QStringLiteral("Выбор опций"));

    ScrollBox1 = make<QScrollArea>(TS23, "ScrollBox1", QRect(8, 36, 945, 529));
    Image5 = make<QLabel>(reportsPage, "Image5", QRect(16, 16, 129, 121));
    Image5->setScaledContents(true);
    // The fit keeps both tab widgets and the scheme's scroll box in step with the window size.
    fit_->follow(*PC1);
    fit_->follow(*PC2);
    fit_->followInView(*ScrollBox1);
}

// The planner's units page as designed, made with the selection pages that take it over.
void TForm1::buildUnitsPageDesign()
{
    // Needs TS21, so it runs only after buildPlannerPages has made the page.
    buildSelectionControls(*this, TS21);
    Panel1 = make<QFrame>(TS21, "Panel1", QRect(644, 8, 340, 562));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Memo1 = make<QPlainTextEdit>(Panel1, "Memo1", QRect(8, 420, 324, 90));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    EditTT = make<QLineEdit>(Panel1, "EditTT", QRect(8, 524, 100, 24));
    EditTT->setText(QStringLiteral("Пересчитать"));
    GivePressedLook(*EditTT);
}

void TForm1::buildQuickPages()
{
    const int pagesHeight = designHeight - StatusBar1->sizeHint().height() - pagesTop;
    // The quick edition has no PC1. PC2 stands directly on the client below the buttons, at full
    // page height, and its reports page is named TabSheet1.
    PC2 = make<QTabWidget>(client_, "PC2", QRect(0, pagesTop, designWidth, pagesHeight));
    TS21 = addPage(PC2, "TS21", QStringLiteral("Выбор блоков"));
    TS23 = addPage(PC2, "TS23", QStringLiteral("Схема трубопровода"));
    TS24 = addPage(PC2, "TS24", QStringLiteral("Выбор опций"));
    reportsPage = addPage(PC2, "TabSheet1", QStringLiteral("Отчеты"));

    buildSelectionControls(*this, TS21);
    // Sized from the design rather than fixed: 1013 - 24 = 989 wide. With a 675 page height, 675 -
    // 72 = 603 high.
    ScrollBox1 = make<QScrollArea>(TS23, "ScrollBox1", QRect(8, 32, designWidth - 24, pagesHeight - 72));
    Image5 = make<QLabel>(reportsPage, "Image5", QRect(16, 16, 129, 121));
    Image5->setScaledContents(true);
    fit_->follow(*PC2);
    fit_->followInView(*ScrollBox1);
}
