#include "TForm4.h"

#include "messages.h"

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(AppMessages::newSystemDialogCaption);
}
