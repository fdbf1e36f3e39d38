#pragma once

#include "platform/ui/ProgressScope.h"

#include <QPointer>
#include <QWidget>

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
// operation disables the main window and shows the window at 0 with its text ("Подождите,
// пожалуйста." with the label 465 pixels wide when the operation names none); its end enables
// the main window and hides the window again.
class MainWindowProgress : public NestedProgress {
public:
    explicit MainWindowProgress(QWidget& mainWindow);

    // The window, once the main block has made it.
    void setWindow(TForm5* window) { window_ = window; }

protected:
    void showWindow(const QString& text) override;
    void moveBar(int position) override;
    void hideWindow() override;

private:
    QWidget& mainWindow_;
    QPointer<TForm5> window_;
};
