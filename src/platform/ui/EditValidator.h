#pragma once

#include <QValidator>

class QLineEdit;

// A validator that belongs to one line edit and is installed on it. When it rewrites what the
// user typed or pasted (a separator put in, a line break made a blank), the edit sets the
// rewritten text anew and with it forgets that the user changed the text; the change is marked
// again, so that the edit counts as modified as after any other edit by the user.
class EditValidator : public QValidator {
protected:
    explicit EditValidator(QLineEdit& edit);
};
