#include "SavedTextEdits.h"

#include "MessageBox.h"
#include "platform/SavedText.h"
#include "platform/messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

SavedTextValidator::SavedTextValidator(QLineEdit& edit) : EditValidator(edit), edit_(edit)
{
    connect(&edit, &QLineEdit::inputRejected, this, &SavedTextValidator::showRefusal);
}

QValidator::State SavedTextValidator::validate(QString& input, int& position) const
{
    const std::optional<QString> entry = SavedTextEntry(input);
    refused_ = entry ? std::nullopt : CharacterNotSaved(input);
    if (!entry)
        return Invalid;
    // A CR LF taken as one blank moves the cursor back by the characters it lost.
    position = int(SavedTextEntry(QStringView(input).left(position)).value_or(QString()).size());
    input = *entry;
    return Acceptable;
}

// The edit refused what the user typed or pasted; a refusal for the length alone (an edit kept
// to a width) needs no word.
void SavedTextValidator::showRefusal()
{
    if (!refused_)
        return;
    const QString message = PlatformMessages::characterNotSaved(*refused_);
    refused_.reset();
    QMetaObject::invokeMethod(
        qApp, [window = QPointer<QWidget>(edit_.window()), message] { ShowInformation(message, window); },
        Qt::QueuedConnection);
}

void KeepToSavedText(QLineEdit& edit)
{
    new SavedTextValidator(edit);
}

SavedTextDelegate::SavedTextDelegate(QObject* parent, int width) : QStyledItemDelegate(parent), width_(width) {}

QWidget* SavedTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        KeepToSavedText(*line);
        line->setMaxLength(width_);
    }
    return editor;
}
