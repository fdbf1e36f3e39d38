#pragma once

#include "platform/ui/InputBlocker.h"
#include "platform/ui/ProgressScope.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>

class QFrame;
class QLabel;
class QProgressBar;

// The waiting window of long operations: borderless, centred, with a text and a progress bar.
// Operations use it through the main window's MainWindowProgress and a ProgressScope, which keep
// the contract on every path out of an operation.
class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* Label1;
    QProgressBar* ProgressBar1;

protected:
    void showEvent(QShowEvent* event) override;
};

// The progress window over the main window, shared by the operations of every tab. The outermost
// operation keeps the user's input from the main window until it ends, without disabling its
// widgets (which would repaint the whole window twice). The window itself shows only once the
// operation has run for the show delay, at its next step or when the event loop runs again
// meanwhile: a short operation shows nothing and its result is painted once. It shows the
// operation's text ("Подождите, пожалуйста." with the label 465 pixels wide when the operation
// names none) and the bar's last position; the operation's end hides it again and, where the
// window had taken the activation, hands it back to the main window, so that the keys typed next
// go where the focus was (not every desktop gives it back by itself).
class MainWindowProgress : public NestedProgress {
public:
    static constexpr std::chrono::milliseconds defaultShowDelay{150};

    explicit MainWindowProgress(QWidget& mainWindow);

    // The window, once the main block has made it.
    void setWindow(TForm5* window) { window_ = window; }
    void setShowDelay(std::chrono::milliseconds delay) { showDelay_ = delay; }

protected:
    void showWindow(const QString& text) override;
    void moveBar(int position) override;
    void hideWindow() override;

private:
    void showNow();

    InputBlocker input_;
    QPointer<QWidget> mainWindow_;
    QPointer<TForm5> window_;
    std::chrono::milliseconds showDelay_ = defaultShowDelay;
    QElapsedTimer running_;
    QTimer showLater_;
    QString text_;
    int position_ = 0;
};
