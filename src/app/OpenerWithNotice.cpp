#include "OpenerWithNotice.h"

#include "messages.h"
#include "platform/ui/MessageBox.h"

bool OpenerWithNotice::Open(const QString& path)
{
    if (opener_.Open(path))
        return true;
    ShowWarning(AppMessages::documentNotOpened(path), parent_);
    return false;
}
