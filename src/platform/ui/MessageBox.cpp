/*
 * Shows message boxes with the program's button sets and maps the clicked button back to a
 * MessageAnswer; buttonsOf fixes each set's order, and defaultAnswer and closeAnswer choose the
 * Enter and Escape buttons from it. ShowMessage and the Show and Ask helpers go through the
 * innermost live MessageBoxRecorder when there is one, which records the box and answers it
 * without showing anything. Recorders form a stack through currentRecorder: each constructor
 * pushes, each destructor restores the one before, so they must end in reverse order.
 */
#include "MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <stdexcept>
#include <utility>

namespace {

// Head of the recorder stack; null while no recorder lives, and then real boxes are shown.
MessageBoxRecorder* currentRecorder = nullptr;

using ButtonAnswer = std::pair<QMessageBox::StandardButton, MessageAnswer>;

// The buttons of a box, in the order shown; the first is what a question that goes on defaults to.
QList<ButtonAnswer> buttonsOf(MessageButtons buttons)
{
    const ButtonAnswer ok{QMessageBox::Ok, MessageAnswer::Ok};
    const ButtonAnswer cancel{QMessageBox::Cancel, MessageAnswer::Cancel};
    const ButtonAnswer yes{QMessageBox::Yes, MessageAnswer::Yes};
    const ButtonAnswer no{QMessageBox::No, MessageAnswer::No};
    // YesNoCancel, for one, gives Yes, No, Cancel, so a question that goes on defaults to Yes.
    switch (buttons) {
    case MessageButtons::Ok: return {ok};
    case MessageButtons::OkCancel: return {ok, cancel};
    case MessageButtons::YesNo: return {yes, no};
    case MessageButtons::YesNoCancel: return {yes, no, cancel};
    case MessageButtons::YesCancel: return {yes, cancel};
    }
    // Reached only for a value outside the enum; such a box gets Ok alone.
    return {ok};
}

bool offers(MessageButtons buttons, MessageAnswer answer)
{
    for (const ButtonAnswer& button : buttonsOf(buttons))
        if (button.second == answer)
            return true;
    return false;
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer answerOf(MessageButtons buttons, QMessageBox::StandardButton clicked)
{
    for (const ButtonAnswer& button : buttonsOf(buttons))
        if (button.first == clicked)
            return button.second;
    // A click on no button of the set, or none at all, counts as closing the box.
    return closeAnswer(buttons);
}

}  // namespace

QString messageTextForDisplay(const QString& text)
{
    QString shown = text;
    // The pair goes first so that a Windows line break becomes one newline, not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MessageAnswer defaultAnswer(MessageButtons buttons, std::optional<MessageAnswer> defaultButton)
{
    // A default the set does not offer (Yes on an Ok box) falls back to the close answer.
    if (defaultButton && offers(buttons, *defaultButton))
        return *defaultButton;
    return closeAnswer(buttons);
}

MessageAnswer closeAnswer(MessageButtons buttons)
{
    // Cancel is chosen before No: YesNoCancel and OkCancel close with Cancel, YesNo with No, and
    // Ok alone with Ok.
    for (MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::No})
        if (offers(buttons, answer))
            return answer;
    return MessageAnswer::Ok;
}

std::unique_ptr<QMessageBox> createMessageBox(MessageKind kind, const QString& text,
                                              MessageButtons buttons, QWidget* parent,
                                              std::optional<MessageAnswer> defaultButton)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(iconOf(kind));
    box->setWindowTitle(QGuiApplication::applicationDisplayName());
    box->setTextFormat(Qt::PlainText);  // a '<' in a text must not turn it into markup
    box->setText(messageTextForDisplay(text));
    const QList<ButtonAnswer> shown = buttonsOf(buttons);
    const MessageAnswer enter = defaultAnswer(buttons, defaultButton);
    for (const ButtonAnswer& button : shown) {
        box->addButton(button.first);
        if (button.second == enter)
            box->setDefaultButton(button.first);
        // Escape then gives the same close answer that answerOf gives when no offered button was
        // clicked.
        if (button.second == closeAnswer(buttons))
            box->setEscapeButton(button.first);
    }
    return box;
}

MessageAnswer ShowMessage(MessageKind kind, const QString& text, MessageButtons buttons,
                          QWidget* parent, std::optional<MessageAnswer> defaultButton)
{
    // No box is built while a recorder lives; the recorder gets the resolved default rather than
    // the optional one asked for.
    if (MessageBoxRecorder* recorder = MessageBoxRecorder::current())
        return recorder->record(kind, text, buttons, defaultAnswer(buttons, defaultButton));
    const std::unique_ptr<QMessageBox> box = createMessageBox(kind, text, buttons, parent, defaultButton);
    box->exec();
    return answerOf(buttons, box->standardButton(box->clickedButton()));
}

MessageAnswer AskQuestion(QuestionKind question, MessageKind kind, const QString& text, MessageButtons buttons,
                          QWidget* parent)
{
    // A question that goes on defaults to its first button (Yes or Ok); any other to the close
    // answer, so Enter then declines or cancels.
    const MessageAnswer enter =
        question == QuestionKind::GoesOn ? buttonsOf(buttons).first().second : closeAnswer(buttons);
    return ShowMessage(kind, text, buttons, parent, enter);
}

void ShowError(const QString& text, QWidget* parent)
{
    ShowMessage(MessageKind::Error, text, MessageButtons::Ok, parent);
}

void ShowWarning(const QString& text, QWidget* parent)
{
    ShowMessage(MessageKind::Warning, text, MessageButtons::Ok, parent);
}

void ShowInformation(const QString& text, QWidget* parent)
{
    ShowMessage(MessageKind::Information, text, MessageButtons::Ok, parent);
}

MessageBoxRecorder::MessageBoxRecorder()
    : previous_(currentRecorder)
{
    currentRecorder = this;
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    currentRecorder = previous_;
}

MessageBoxRecorder* MessageBoxRecorder::current()
{
    return currentRecorder;
}

MessageAnswer MessageBoxRecorder::record(MessageKind kind, const QString& text,
                                         MessageButtons buttons, MessageAnswer defaultButton)
{
    // Each box is recorded before its answer is chosen, even one whose queued answer then throws.
    records_.append({kind, text, buttons, defaultButton});
    // shown_ runs before the queue is read, so it can still queue the answer for this box.
    if (shown_)
        shown_();
    // Queued answers are used first and in order, then Enter's default, then default_ where the
    // box offers it, then the close answer.
    if (!queued_.isEmpty()) {
        const MessageAnswer answer = queued_.takeFirst();
        // Throws instead of returning an answer the box has no button for, which the caller could
        // never get.
        if (!offers(buttons, answer))
            throw std::logic_error("MessageBoxRecorder: queued answer is not a button of the box");
        return answer;
    }
    if (enter_)
        return defaultButton;
    if (default_ && offers(buttons, *default_))
        return *default_;
    return closeAnswer(buttons);
}
