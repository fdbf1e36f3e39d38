/*
 * Turns a read-only edit into something that looks like a button. Its own style sheet is saved
 * once in the "ownLook" property, and each press or release rebuilds the sheet as a border rule
 * followed by that saved sheet.
 */
#include "PressedLook.h"

#include <QEvent>
#include <QLineEdit>

namespace {

const char* const raised = "border: 2px outset gray;";
const char* const lowered = "border: 2px inset gray;";

class PressedLookFilter : public QObject {
public:
    explicit PressedLookFilter(QLineEdit& edit) : QObject(&edit), edit_(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &edit_ && event->type() == QEvent::MouseButtonPress)
            edit_.setStyleSheet(mergedLook(lowered));
        else if (watched == &edit_ && event->type() == QEvent::MouseButtonRelease)
            edit_.setStyleSheet(mergedLook(raised));
        // Events pass on unconsumed, so the edit still takes the focus and its other handlers see
        // the click.
        return false;
    }

private:
    // The edit's own colours and font stay; only the border changes.
    QString mergedLook(const char* border) const
    {
        return QString::fromLatin1(border) + edit_.property("ownLook").toString();
    }

    QLineEdit& edit_;
};

}  // namespace

void RaiseLook(QLineEdit& edit)
{
    edit.setStyleSheet(QString::fromLatin1(raised) + edit.property("ownLook").toString());
}

void GivePressedLook(QLineEdit& edit)
{
    edit.setReadOnly(true);
    edit.setCursor(Qt::ArrowCursor);
    // Saved before the border is added, so each later merge starts from the edit's own sheet and
    // borders never pile up.
    edit.setProperty("ownLook", edit.styleSheet());
    edit.setStyleSheet(QString::fromLatin1(raised) + edit.styleSheet());
    edit.installEventFilter(new PressedLookFilter(edit));
}
