/*
 * Builds the borderless waiting window and drives it through MainWindowProgress, whose showWindow,
 * moveBar and hideWindow bracket an operation. showWindow blocks input and starts an elapsed timer
 * and, for a positive delay, a single-shot timer. The first of that timer's timeout or a moveBar
 * call past the delay calls showNow, which fills the label and bar from the stored text and
 * position. hideWindow cancels any pending show and lifts the block.
 */
#include "TForm5.h"

#include "messages.h"
#include "platform/ui/WindowOnScreen.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

namespace {

const QColor moneyGreen(0xC0, 0xDC, 0xC0);
const QColor navy(0x00, 0x00, 0x80);

}  // namespace

TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form5"));
    setFixedSize(600, 204);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(3, 1, 593, 201);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(3);
    Panel1->setAutoFillBackground(true);
    QPalette panelPalette = Panel1->palette();
    panelPalette.setColor(QPalette::Window, moneyGreen);
    Panel1->setPalette(panelPalette);

    Label1 = new QLabel(AppMessages::pleaseWaitWord, Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(24, 28, 545, 40);
    Label1->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(19);
    Label1->setFont(font);
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, navy);
    Label1->setPalette(labelPalette);

    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(24, 96, 545, 73);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
}

void TForm5::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitOnScreen(*this);
    // The operation keeps the GUI thread busy: paint now, or the window would stay blank.
    repaint();
}

MainWindowProgress::MainWindowProgress(QWidget& mainWindow) : mainWindow_(&mainWindow)
{
    input_.watch(mainWindow);
    showLater_.setSingleShot(true);
    // The lambda's context is the member input_, so the connection goes away together with this
    // object.
    QObject::connect(&showLater_, &QTimer::timeout, &input_, [this] { showNow(); });
}

void MainWindowProgress::showWindow(const QString& text)
{
    input_.block();
    text_ = text;
    position_ = 0;
    running_.start();
    // A zero or negative delay, as after setShowDelay(0ms), shows the window at once instead of
    // arming the timer.
    if (showDelay_.count() <= 0)
        showNow();
    else
        showLater_.start(showDelay_);
}

void MainWindowProgress::moveBar(int position)
{
    position_ = position;
    // With the default 150 ms, a step at 200 ms shows the window even if the event loop never ran
    // the timer; once it is visible, showNow returns at once.
    if (std::chrono::milliseconds(running_.elapsed()) >= showDelay_)
        showNow();
    if (window_ && window_->isVisible()) {
        window_->ProgressBar1->setValue(position);
        // An immediate repaint, because the busy GUI thread would not get round to a deferred one.
        window_->ProgressBar1->repaint();
    }
}

void MainWindowProgress::hideWindow()
{
    showLater_.stop();
    input_.unblock();
    if (!window_)
        return;
    // Read before hiding, since hiding changes which window is active.
    const bool active = window_->isActiveWindow();
    window_->hide();
    if (active && mainWindow_)
        mainWindow_->activateWindow();
}

void MainWindowProgress::showNow()
{
    // Nothing to show until setWindow has supplied the window, and nothing more to do while it is
    // already up.
    if (!window_ || window_->isVisible())
        return;
    window_->ProgressBar1->setValue(position_);
    window_->Label1->setText(text_.isEmpty() ? AppMessages::pleaseWait : text_);
    if (text_.isEmpty())
        window_->Label1->resize(465, window_->Label1->height());
    window_->show();
}
