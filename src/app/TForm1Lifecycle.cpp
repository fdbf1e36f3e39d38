// The main window's own handlers: size, clock, help, page guards and closing.
#include "TForm1.h"

#include "HelpWindow.h"
#include "ProgramAppearance.h"
#include "StartupRules.h"
#include "PlannerFileCommands.h"
#include "QuickFileCommands.h"
#include "TForm7.h"
#include "TabChangeGuard.h"
#include "heatgain/ui/HeatGainTab.h"
#include "selection/ui/SelectionTab.h"
#include "messages.h"
#include "platform/Errors.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/MessageBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolButton>

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (StartWidth > 0)  // the start-up has recorded the start size
        FormResize();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    buildPagesLater();
}

// Below the start size (outer, frame included) the window goes back to the last accepted size
// and says why. Maximised or full screen it has the size the desktop gives it, which a scaled
// screen may round a pixel below the start size. The page controls follow the client (fit_).
void TForm1::FormResize()
{
    const bool desktopsSize = isMaximized() || isFullScreen();
    if (!desktopsSize && (frameGeometry().width() < StartWidth || frameGeometry().height() < StartHeight)) {
        ResizeRatioX = ResizeRatioY = 1.0;
        resize(RefWidth, RefHeight);
        TimerR->start();
        return;
    }
    RefWidth = width();
    RefHeight = height();
}

void TForm1::TimerRTimer()
{
    TimerR->stop();
    ShowInformation(AppMessages::tooSmall, this);
}

void TForm1::Timer1Timer()
{
    StatusPanel0->setText(AppMessages::clockTime(LongTimeText(QLocale::system(), QTime::currentTime())));
    StatusPanel1->setText(AppMessages::clockDate(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
}

void TForm1::TButHelpClick()
{
    showHelp(HelpContextFor(edition_, PC1 ? PC1->currentIndex() : -1, PC2->currentIndex()));
}

void TForm1::showHelp(int context)
{
    if (!help_) {
        help_ = new HelpWindow(this);
        help_->openWebLink = [this](const QUrl& url) { openWebLink(url); };
    }
    try {
        help_->showContext(QDir(ProgramDir).filePath(edition_.helpFile), context);
    } catch (const UserError& error) {
        ShowError(error.message(), this);
    }
}

// Leaving the selection stores the options page's list; whether the heat-gain tab may be left
// is asked of the tab.
bool TForm1::PC1Changing(int)
{
    saveOptionsWhenLeaving();
    if (PC1->currentIndex() != PC1->indexOf(TS1) || !heatGain_)
        return true;
    return heatGain_->mayLeave();
}

bool TForm1::PC2Changing(int)
{
    saveOptionsWhenLeaving();
    return true;
}

// While the order e-mail dialog is open the window stays (it is disabled meanwhile): closing it
// would leave the dialog alone on the screen, and the program running after the dialog went. The
// dialog comes to the front instead.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (Form7 && Form7->isVisible()) {
        event->ignore();
        Form7->raise();
        Form7->activateWindow();
        return;
    }
    TakeTypedValue(*this);
    if (projectNeedsSaving()) {
        switch (AskQuestion(QuestionKind::GoesOn, MessageKind::Warning, AppMessages::saveChanges,
                            MessageButtons::YesNoCancel, this)) {
        case MessageAnswer::Yes:
            SaveDone = false;
            TButSaveClick();
            if (!SaveDone) {
                event->ignore();
                return;
            }
            break;
        case MessageAnswer::No:
            break;
        default:
            event->ignore();
            return;
        }
    }
    RE_News->setFocus();
    FormClose();
    event->accept();
}

void TForm1::FormClose()
{
    project_.Rooms.clear();
    if (catalogue_) {
        catalogue_->tables.IndoorModels.clear();
        catalogue_->tables.OutdoorPerfs.clear();
    }
    if (heatGain_)
        heatGain_->DelAll();
    project_.Systems.clear();
    destroyRunTimeButtons();
}

// The buttons the selection grids make at run time, found by their names in one pass over the
// window's buttons (a list may have many thousand rows), and destroyed in the order they were made.
void TForm1::destroyRunTimeButtons()
{
    QSet<QString> names;
    for (int n = 1; n <= selection_.DobKCount; ++n)
        names.insert(QStringLiteral("DobK%1").arg(n));
    for (int n = 1; n <= selection_.ZamKCount; ++n)
        names.insert(QStringLiteral("ZamK%1").arg(n));
    const int vibCount = NiceGrid1 ? NiceGrid1->property("Tag").toInt() : 0;  // none before the grid is made
    for (int n = 0; n < vibCount; ++n)
        names.insert(QStringLiteral("Vib%1").arg(n));
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (names.contains(button->objectName()))
            delete button;
    }
    selection_.DobKCount = selection_.ZamKCount = 0;
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RE_News->viewport() && event->type() == QEvent::MouseButtonPress) {
        RE_NewsMouseDown();
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}


// ---- project files ----

// The commands exist once the pages they show the project on are built; before that (a start-up
// that stopped early) the buttons do nothing.
void TForm1::makeProjectFileCommands()
{
    if (edition_.isQuick())
        files_ = std::make_unique<QuickFileCommands>(*this);
    else
        files_ = std::make_unique<PlannerFileCommands>(*this);
}

void TForm1::connectProjectFileButtons()
{
    endProgram = [] { QCoreApplication::exit(1); };
    // What is being typed into a field belongs to the project these commands work on.
    connect(TButNew, &QToolButton::clicked, this, [this] {
        TakeTypedValue(*this);
        if (files_)
            files_->run([this] { TButNewClick(); });
    });
    connect(TButOpen, &QToolButton::clicked, this, [this] {
        TakeTypedValue(*this);
        if (files_)
            files_->run([this] { TButOpenClick(); });
    });
    connect(TButSave, &QToolButton::clicked, this, [this] {
        TakeTypedValue(*this);
        TButSaveClick();
    });
}

void TForm1::TButNewClick()
{
    if (files_)
        files_->newProject();
}

void TForm1::TButOpenClick()
{
    if (files_)
        files_->openWithDialog();
}

void TForm1::TButSaveClick()
{
    if (files_)
        files_->save();
}

void TForm1::TOpen(const QString& path)
{
    if (files_)
        files_->openNamedFile(path);
}

bool TForm1::ProvIzm() const
{
    return files_ && files_->changedSinceSaved();
}

bool TForm1::projectNeedsSaving() const
{
    return files_ && files_->needsSaving();
}

// The one-shot timer of a start with a file named on the command line. A file that could not be
// read leaves a quick edition's project empty: it gets the first system a start without a file
// makes.
void TForm1::Timer2Timer()
{
    Timer2->stop();
    const auto takeInput = qScopeGuard([this] { startInput_.unblock(); });
    if (files_)
        files_->openFromCommandLine(commandLine_);
    if (edition_.isQuick())
        DelButTimer();
}
