#pragma once

#include <QApplication>

#include <functional>

// Runs one delivery; an error that escapes it is shown in an error box with its own message and
// the program goes on. Returns what the delivery returned, false after an error.
bool DeliverShowingErrors(const std::function<bool()>& deliver);

// The application object of the programs: an error that no handler caught is shown and the
// program goes on.
class ProgramApplication : public QApplication {
    Q_OBJECT
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
