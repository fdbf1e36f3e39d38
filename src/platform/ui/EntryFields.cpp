/*
 * Tracks, for each line edit, the text the program last showed, kept in a dynamic property that a
 * watcher child updates only on changes the program makes. ChangedFromShown compares the text
 * against it, and MarkShown resets it after an entry. ConnectEntry ties these to Enter and
 * editingFinished, so its handler runs only on Enter or on a real change.
 */
#include "EntryFields.h"

#include <QLineEdit>
#include <QPointer>
#include <QVariant>

#include <memory>
#include <utility>

namespace {

const char* const ShownProperty = "shownText";

// The field tells the user's edits by textEdited, which comes just before their textChanged; a
// textChanged without it is the program's.
class ShownTextWatcher : public QObject {
public:
    explicit ShownTextWatcher(QLineEdit& field) : QObject(&field)
    {
        setObjectName(QStringLiteral("ShownTextWatcher"));
        // Seeded with the current text, so a field left untouched compares equal.
        field.setProperty(ShownProperty, field.text());
        connect(&field, &QLineEdit::textEdited, this, [this] { userEdit_ = true; });
        connect(&field, &QLineEdit::textChanged, this, [this, &field](const QString& text) {
            if (!userEdit_)
                field.setProperty(ShownProperty, text);
            // Cleared after every textChanged, so the flag covers only the change that directly
            // follows textEdited.
            userEdit_ = false;
        });
    }

private:
    bool userEdit_ = false;
};

bool watched(const QLineEdit& field)
{
    // Found by object name among direct children, so a second WatchShownText call installs
    // nothing.
    return field.findChild<ShownTextWatcher*>(QStringLiteral("ShownTextWatcher"), Qt::FindDirectChildrenOnly);
}

}  // namespace

void WatchShownText(QLineEdit& field)
{
    if (!watched(field))
        new ShownTextWatcher(field);
}

bool ChangedFromShown(const QLineEdit& field)
{
    if (!watched(field))
        return field.isModified();
    return field.text() != field.property(ShownProperty).toString();
}

void MarkShown(QLineEdit& field)
{
    field.setModified(false);
    field.setProperty(ShownProperty, field.text());
}

void ConnectEntry(QLineEdit& field, std::function<void()> entered)
{
    WatchShownText(field);
    // Enter comes as returnPressed, then editingFinished; leaving the field as editingFinished alone.
    auto enterPressed = std::make_shared<bool>(false);
    QObject::connect(&field, &QLineEdit::returnPressed, &field, [enterPressed] { *enterPressed = true; });
    QObject::connect(&field, &QLineEdit::editingFinished, &field,
                     [&field, enterPressed, entered = std::move(entered)] {
                         // exchange reads and clears the flag, so a later editingFinished from
                         // merely leaving the field starts out false.
                         const bool enter = std::exchange(*enterPressed, false);
                         const QPointer<QLineEdit> kept(&field);  // the handler may take the page down
                         if (enter || ChangedFromShown(field))
                             entered();
                         // If the handler destroyed the field, the pointer is null and MarkShown
                         // is skipped.
                         if (kept)
                             MarkShown(*kept);
                     });
}
