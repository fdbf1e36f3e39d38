#include "TForm7.h"

#include "messages.h"

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(AppMessages::orderMailDialogCaption);
}
