#pragma once

#include "EditValidator.h"

#include <QStyledItemDelegate>

#include <optional>

class QLineEdit;

// Keeps a text field whose text is saved in a project file to what the file can hold
// (SavedTextEntry): a text with a character the file cannot hold is refused whole, typed or
// pasted, and the field keeps what it held; line breaks become blanks as they arrive. A refusal
// is shown in a message naming the character (CharacterNotSaved), once the key or the paste is
// done with, so that the box takes nothing from under the field.
class SavedTextValidator : public EditValidator {
public:
    // Installs itself on `edit`, which owns it.
    explicit SavedTextValidator(QLineEdit& edit);

    State validate(QString& input, int& position) const override;

private:
    void showRefusal();

    QLineEdit& edit_;
    mutable std::optional<char32_t> refused_;  // the character of the text validated last, when refused
};

// Installs a SavedTextValidator on the edit, which owns it.
void KeepToSavedText(QLineEdit& edit);

// The editor of an item view whose texts are saved (the systems tree's system name): a line
// edit kept to what the file can hold and to the `width` characters the record keeps, so that
// typing stops there and a paste is cut there, and the view shows what is kept.
class SavedTextDelegate : public QStyledItemDelegate {
public:
    SavedTextDelegate(QObject* parent, int width);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int width_;
};
