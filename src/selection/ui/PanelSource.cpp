#include "PanelSource.h"

#include <QLineEdit>

void PanelSource::filledFrom(int system, int item)
{
    system_ = system;
    item_ = item;
    for (QLineEdit* field : fields_)
        field->setModified(false);
}

void PanelSource::forget()
{
    system_ = -1;
    item_ = -1;
}

bool PanelSource::typedFor(const QLineEdit& field, int system) const
{
    return system >= 0 && system == system_ && field.isModified();
}

bool PanelSource::typedFor(const QLineEdit& field, int system, int item) const
{
    return typedFor(field, system) && item == item_;
}
