#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

enum class MessageKind { Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// What a question's "Да" (or "OK") does, which decides the button Enter presses in its box.
enum class QuestionKind {
    // Goes on with what the user set out to do and destroys nothing (the changes saved first,
    // through the save dialog; an old file opened under a new name): Enter answers "Да" ("OK").
    GoesOn,
    // Deletes, replaces, overwrites or resets something: Enter gives the safe answer, the one
    // closing the box gives ("Отмена", else "Нет"), which leaves everything as it was.
    Destroys,
};

// Shows a modal message box with the application's display name as caption and returns the
// button the user chose; closing the box counts as Cancel, else No, else Ok.
// The text is shown as given, a CR in it as a line break. Enter presses `defaultButton`, when
// given and one of the box's buttons, else the safe answer (as for a question that destroys):
// no box with a choice defaults to a "Да" that nobody made its default.
MessageAnswer ShowMessage(MessageKind kind, const QString& text,
                          MessageButtons buttons = MessageButtons::Ok, QWidget* parent = nullptr,
                          std::optional<MessageAnswer> defaultButton = std::nullopt);

// Asks a question: a box with these buttons whose Enter button follows from what its "Да" does.
MessageAnswer AskQuestion(QuestionKind question, MessageKind kind, const QString& text, MessageButtons buttons,
                          QWidget* parent = nullptr);

void ShowError(const QString& text, QWidget* parent = nullptr);
void ShowWarning(const QString& text, QWidget* parent = nullptr);
void ShowInformation(const QString& text, QWidget* parent = nullptr);

// The text as the box shows it: "\r\n" and a lone "\r" become "\n"; everything else,
// blanks included, stays.
QString messageTextForDisplay(const QString& text);

// The answer a box with these buttons gives when it is closed without a choice.
MessageAnswer closeAnswer(MessageButtons buttons);

// The button Enter presses in a box with these buttons asked for `defaultButton`: that one when
// the box offers it, else the close answer.
MessageAnswer defaultAnswer(MessageButtons buttons, std::optional<MessageAnswer> defaultButton);

// Builds, without showing it, the box ShowMessage shows.
std::unique_ptr<QMessageBox> createMessageBox(MessageKind kind, const QString& text,
                                              MessageButtons buttons, QWidget* parent = nullptr,
                                              std::optional<MessageAnswer> defaultButton = std::nullopt);

// For tests: while an instance lives, message boxes are recorded instead of shown and
// answered from the queued answers, then with the default answer, or, after answerWithEnter(),
// with the button Enter presses in each box. A default answer the box does not offer gives its
// close answer; a queued answer it does not offer throws std::logic_error. A new recorder hides
// the previous one until it is destroyed.
class MessageBoxRecorder {
public:
    struct Record {
        MessageKind kind;
        QString text;  // as given to ShowMessage
        MessageButtons buttons;
        MessageAnswer defaultButton;  // the button Enter would press
    };

    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void queueAnswer(MessageAnswer answer) { queued_.append(answer); }
    void setDefaultAnswer(MessageAnswer answer) { default_ = answer; }
    // Answers every box the queue does not with its default button, as a user pressing Enter.
    void answerWithEnter() { enter_ = true; }
    // Runs in place of each box's showing, before it is answered: what the user's box does to
    // the other windows meanwhile (it takes the activation from them, say).
    void whileShown(std::function<void()> shown) { shown_ = std::move(shown); }
    const QList<Record>& records() const { return records_; }

    // The recorder in force, or nullptr.
    static MessageBoxRecorder* current();

    MessageAnswer record(MessageKind kind, const QString& text, MessageButtons buttons,
                         MessageAnswer defaultButton);

private:
    MessageBoxRecorder* previous_;
    QList<Record> records_;
    QList<MessageAnswer> queued_;
    std::optional<MessageAnswer> default_;
    bool enter_ = false;
    std::function<void()> shown_;
};
