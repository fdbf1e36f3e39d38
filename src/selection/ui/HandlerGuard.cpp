/*
 * Runs a page handler and shows a UserError's or std::exception's message over the page.
 */
#include "HandlerGuard.h"

#include "platform/Errors.h"
#include "platform/ui/MessageBox.h"

#include <QString>

void RunGuarded(QWidget& page, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const UserError& error) {
        ShowError(error.message(), &page);
    } catch (const std::exception& error) {
        // what() is read as UTF-8; other thrown types still propagate.
        ShowError(QString::fromUtf8(error.what()), &page);
    }
}
