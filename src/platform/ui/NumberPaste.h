#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

// Takes what is pasted into a number field as typing the same text would take it, whichever way
// the paste comes: Ctrl+V or Shift+Insert, "Вставить" of the field's context menu, a text dropped
// on it, the middle mouse button. Spaces, tabs and line breaks around the text are dropped (a cell
// copied from a spreadsheet ends in a line break); the rest goes in through the field's validator,
// as typed keys do, in place of the selection. A text the validator refuses, or one longer than
// the field holds, is refused whole: the field keeps what it held and the user is told why, never
// in silence.
class NumberPaste : public QObject {
    Q_OBJECT
public:
    // The message for a refused value (blanks around it dropped).
    using RefusalMessage = std::function<QString(const QString& value)>;

    // Installs itself on `edit`, which owns it. `refusal` gives the message typing the value would
    // give, or, where typing gives none, one that says what the field takes.
    NumberPaste(QLineEdit& edit, RefusalMessage refusal);

    // The paste handler of the edit; null when it has none.
    static NumberPaste* of(const QLineEdit& edit);

    // Pastes the text into the edit; false when it was refused and the user told why, the message
    // coming after `beforeMessage` has run.
    bool paste(const QString& text, const std::function<void()>& beforeMessage = {});

    // The text a paste puts in: the pasted text without the blanks, tabs and line breaks around it.
    static QString pastedValue(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The message for the value pasted now, or nothing when the edit takes it.
    std::optional<QString> refusalOf(const QString& value) const;
    void showContextMenu(const QPoint& at);

    QLineEdit& edit_;
    RefusalMessage refusal_;
};
