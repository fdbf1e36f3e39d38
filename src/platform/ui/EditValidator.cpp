/*
 * Installs the validator on its edit and marks the edit modified again after each user edit.
 */
#include "EditValidator.h"

#include <QLineEdit>

EditValidator::EditValidator(QLineEdit& edit) : QValidator(&edit)
{
    edit.setValidator(this);
    connect(&edit, &QLineEdit::textEdited, this, [&edit] { edit.setModified(true); });
}
