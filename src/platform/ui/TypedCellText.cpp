/*
 * Passes an in-cell editor's typed text to a callback, and sends the cell's original text again
 * when the edit is reverted.
 */
#include "TypedCellText.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>

void ReportCellTyping(const QAbstractItemDelegate& delegate, QLineEdit& editor, const QString& cellText,
                      std::function<void(const QString& text)> typed)
{
    QObject::connect(&editor, &QLineEdit::textEdited, &editor, typed);
    // The view closes the editor without taking its text (Escape) with RevertModelCache.
    QObject::connect(&delegate, &QAbstractItemDelegate::closeEditor, &editor,
                     [&editor, cellText, typed](QWidget* closed, QAbstractItemDelegate::EndEditHint hint) {
                         // Only this editor's revert counts, because the delegate signals for
                         // every editor it closes.
                         if (closed == &editor && hint == QAbstractItemDelegate::RevertModelCache)
                             typed(cellText);
                     });
}
