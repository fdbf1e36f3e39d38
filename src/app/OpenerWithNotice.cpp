#include "OpenerWithNotice.h"

#include "messages.h"
#include "platform/ui/MessageBox.h"

#include <QPointer>
#include <QWidget>

// The notice may come a moment after the opening started, when the window may have gone.
void OpenerWithNotice::Open(const QString& path, std::function<void()> failed)
{
    opener_.Open(path, [path, parent = QPointer<QWidget>(parent_), failed = std::move(failed)] {
        ShowWarning(AppMessages::documentNotOpened(path), parent);
        if (failed)
            failed();
    });
}
