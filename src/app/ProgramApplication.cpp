#include "ProgramApplication.h"

#include "platform/Errors.h"
#include "platform/FailureReason.h"
#include "platform/ui/MessageBox.h"

bool DeliverShowingErrors(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const UserError& error) {
        ShowError(error.message());
    } catch (const std::exception& error) {
        // A lack of memory or a system error in Russian; anything else in the failure's words.
        const QString reason = FailureReason(error);
        ShowError(reason.isEmpty() ? QString::fromUtf8(error.what()) : reason);
    }
    return false;
}

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    return DeliverShowingErrors([&] { return QApplication::notify(receiver, event); });
}
