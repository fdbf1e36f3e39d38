#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;

// The waiting window of long operations: borderless, centred, with a text and a progress bar.
// Use it through ProgressScope, which keeps the contract on every path out of an operation.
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

// One long operation: disables the main window, shows the progress window at 0 with the text,
// and on destruction (normal end or exception) enables the main window and hides the progress
// window. labelWidth, when given, sets the width of the text (the selection's operations use 465).
class ProgressScope {
public:
    ProgressScope(QWidget& mainWindow, TForm5& progress, const QString& text, int labelWidth = 0);
    ~ProgressScope();

    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    void setPosition(int position);

private:
    QWidget& mainWindow_;
    TForm5& progress_;
};
