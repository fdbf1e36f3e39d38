#include "SavedTextEdits.h"

#include "platform/SavedText.h"

#include <QLineEdit>

QValidator::State SavedTextValidator::validate(QString& input, int& position) const
{
    const std::optional<QString> entry = SavedTextEntry(input);
    if (!entry)
        return Invalid;
    // A CR LF taken as one blank moves the cursor back by the characters it lost.
    position = int(SavedTextEntry(QStringView(input).left(position)).value_or(QString()).size());
    input = *entry;
    return Acceptable;
}

void KeepToSavedText(QLineEdit& edit)
{
    new SavedTextValidator(edit);
}

QWidget* SavedTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        KeepToSavedText(*line);
    return editor;
}
