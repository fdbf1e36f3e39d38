#pragma once

#include "EditValidator.h"

#include <QChar>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

// Holds an edit to what its key rule lets a user type, whichever way the text arrives: a text
// pasted, dropped or put in from the context menu is taken as if typed key by key into an empty
// edit, so a separator key becomes the decimal separator exactly as a typed one does. A text with
// a key the rule refuses is refused whole and the edit keeps what it held; a paste comes without
// the blanks and line breaks around it, and a refused one is explained (NumberPaste). Taking
// characters away is always allowed, so a value the program put into the edit can still be
// cleared.
//
// The validator lives as long as its edit, to the edit's very end (it validates while the edit
// is torn down), so its rule must own whatever it calls: values and copies, never an object that
// may go before the edit.
class KeyRuleValidator : public EditValidator {
public:
    // The character a key puts into an edit holding `text`, or nothing when the rule refuses it.
    using KeyRule = std::function<std::optional<QChar>(QChar key, const QString& text)>;

    // Installs itself on `edit`, which owns it.
    KeyRuleValidator(QLineEdit& edit, KeyRule rule);

    State validate(QString& input, int& position) const override;

    // The text as the rule would have typed it, or nothing when a key of it is refused.
    static std::optional<QString> Replay(const QString& text, const KeyRule& rule);

    // The message for a pasted value the rule refuses: what the rule lets a user type, a whole
    // number or one with a separator, and how many digits before the separator.
    static QString RefusalMessage(const QString& value, const KeyRule& rule);

private:
    QLineEdit& edit_;
    KeyRule rule_;
};
