/*
 * Remembers the system and item a panel's fields were last filled from, and marks each field's
 * text as shown, so typedFor holds only for text typed since then for that same record.
 */
#include "PanelSource.h"

#include "platform/ui/EntryFields.h"

#include <QLineEdit>

PanelSource::PanelSource(QList<QLineEdit*> fields) : fields_(std::move(fields))
{
    for (QLineEdit* field : fields_)
        WatchShownText(*field);
}

void PanelSource::filledFrom(int system, int item)
{
    system_ = system;
    item_ = item;
    for (QLineEdit* field : fields_)
        MarkShown(*field);
}

void PanelSource::forget()
{
    system_ = -1;
    item_ = -1;
}

bool PanelSource::typedFor(const QLineEdit& field, int system) const
{
    // A forgotten record has system −1, and the check on system >= 0 means it never matches.
    return system >= 0 && system == system_ && ChangedFromShown(field);
}

bool PanelSource::typedFor(const QLineEdit& field, int system, int item) const
{
    return typedFor(field, system) && item == item_;
}
