/*
 * Checks message boxes: how their text is prepared for display, and which button Enter picks for a
 * question. It also checks how MessageBoxRecorder stands in for boxes, recording each one and
 * answering from a queue, a default or the close answer. Recorders nest, so while an inner one
 * lives it takes every box, and the outer one sees boxes again once it is gone. A real box from
 * createMessageBox is checked for its buttons, caption and text.
 */
#include "platform/ui/MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(MessageBoxTest, DisplayTextTurnsCarriageReturnsIntoLineBreaks)
{
    struct Case {
        const char* given;
        const char* shown;
    };
    // A lone \r and a \r\n pair each become one line break, so \r\r\n gives two. \n\r is not a
    // pair and also gives two; spaces are kept.
    const Case cases[] = {
        {"a\rb", "a\nb"},
        {"a\r\nb", "a\nb"},
        {"a\nb", "a\nb"},
        {"a\r\r\nb", "a\n\nb"},
        {"a\n\rb", "a\n\nb"},
        {"   centred   \r\r", "   centred   \n\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageTextForDisplay(QString::fromLatin1(c.given)), QString::fromLatin1(c.shown)) << c.given;
}

TEST(MessageBoxTest, RecorderKeepsBoxesAsGiven)
{
    MessageBoxRecorder recorder;
    ShowError(QStringLiteral("Ошибка\r  строка 2"));
    ShowMessage(MessageKind::Question, QStringLiteral("Сохранить?"), MessageButtons::YesNoCancel);
    ShowMessage(MessageKind::Question, QStringLiteral("Удалить?"), MessageButtons::YesNo, nullptr, MessageAnswer::No);

    ASSERT_EQ(recorder.records().size(), 3);
    const MessageBoxRecorder::Record& error = recorder.records()[0];
    EXPECT_EQ(error.kind, MessageKind::Error);
    // The record keeps the text exactly as given, carriage return included, unlike the text a real
    // box shows.
    EXPECT_EQ(error.text, QStringLiteral("Ошибка\r  строка 2"));
    // ShowError offers a single Ok button.
    EXPECT_EQ(error.buttons, MessageButtons::Ok);
    EXPECT_EQ(recorder.records()[1].kind, MessageKind::Question);
    EXPECT_EQ(recorder.records()[1].buttons, MessageButtons::YesNoCancel);
    // the button Enter would press: the one asked for, else the safe one
    EXPECT_EQ(recorder.records()[1].defaultButton, MessageAnswer::Cancel);
    EXPECT_EQ(recorder.records()[2].defaultButton, MessageAnswer::No);
}

// Enter in a question answers "Да" ("OK") only where that goes on with what the user set out to
// do; where it destroys, and in every box nobody gave a default, Enter gives the answer that
// leaves everything as it was.
TEST(MessageBoxTest, EnterGivesTheSafeAnswerUnlessTheQuestionGoesOn)
{
    struct Case {
        QuestionKind question;
        MessageButtons buttons;
        MessageAnswer enter;
    };
    // A Destroys question falls back to Cancel where it is offered, else to No. A GoesOn question
    // takes Yes, or Ok.
    const Case cases[] = {
        {QuestionKind::GoesOn, MessageButtons::YesNoCancel, MessageAnswer::Yes},
        {QuestionKind::GoesOn, MessageButtons::OkCancel, MessageAnswer::Ok},
        {QuestionKind::Destroys, MessageButtons::YesCancel, MessageAnswer::Cancel},
        {QuestionKind::Destroys, MessageButtons::YesNo, MessageAnswer::No},
        {QuestionKind::Destroys, MessageButtons::YesNoCancel, MessageAnswer::Cancel},
        {QuestionKind::Destroys, MessageButtons::OkCancel, MessageAnswer::Cancel},
    };
    MessageBoxRecorder recorder;
    // From here on, each box is answered with its default button, as pressing Enter would.
    recorder.answerWithEnter();
    for (const Case& c : cases) {
        EXPECT_EQ(AskQuestion(c.question, MessageKind::Warning, QStringLiteral("?"), c.buttons), c.enter);
        EXPECT_EQ(recorder.records().last().defaultButton, c.enter);
        // A plain message with no default asked for answers Enter with its close answer, whatever
        // the question kinds above chose.
        EXPECT_EQ(ShowMessage(MessageKind::Warning, QStringLiteral("?"), c.buttons), closeAnswer(c.buttons));
    }
    // a queued answer comes first
    recorder.queueAnswer(MessageAnswer::Yes);
    // Under Enter a Destroys question with YesNo would give No, but the queued Yes wins.
    EXPECT_EQ(AskQuestion(QuestionKind::Destroys, MessageKind::Warning, QStringLiteral("?"), MessageButtons::YesNo),
              MessageAnswer::Yes);
}

TEST(MessageBoxTest, RecorderAnswersQueuedThenDefaultThenClose)
{
    MessageBoxRecorder recorder;
    recorder.queueAnswer(MessageAnswer::No);
    recorder.queueAnswer(MessageAnswer::Yes);
    const auto ask = [] { return ShowMessage(MessageKind::Question, "?", MessageButtons::YesNoCancel); };
    EXPECT_EQ(ask(), MessageAnswer::No);
    EXPECT_EQ(ask(), MessageAnswer::Yes);
    EXPECT_EQ(ask(), MessageAnswer::Cancel);  // what closing the box gives
    recorder.setDefaultAnswer(MessageAnswer::Yes);
    // Once set, the default answers every box that offers it.
    EXPECT_EQ(ask(), MessageAnswer::Yes);
    // a default the box does not offer falls back to its close answer
    EXPECT_EQ(ShowMessage(MessageKind::Warning, "!", MessageButtons::OkCancel), MessageAnswer::Cancel);
    // a queued answer the box does not offer is a fault of the test
    recorder.queueAnswer(MessageAnswer::Yes);
    // Yes is not among Ok and Cancel, so the recorder throws instead of answering.
    EXPECT_THROW(ShowMessage(MessageKind::Warning, "!", MessageButtons::OkCancel), std::logic_error);
}

TEST(MessageBoxTest, NestedRecorderRestoresThePreviousOne)
{
    MessageBoxRecorder outer;
    {
        MessageBoxRecorder inner;
        ShowInformation(QStringLiteral("inner"));
        EXPECT_EQ(inner.records().size(), 1);
    }
    // The inner recorder is gone, so this box goes to the outer one, which never saw the inner
    // box.
    ShowWarning(QStringLiteral("outer"));
    ASSERT_EQ(outer.records().size(), 1);
    EXPECT_EQ(outer.records()[0].kind, MessageKind::Warning);
}

TEST(MessageBoxTest, BoxHasButtonsCaptionAndPlainText)
{
    struct Case {
        MessageButtons buttons;
        std::optional<MessageAnswer> asked;  // the default button asked for
        QMessageBox::StandardButtons shown;
        QMessageBox::StandardButton enter;
        QMessageBox::StandardButton escape;
        MessageAnswer close;
    };
    // A default the buttons lack, such as No on a lone Ok, is dropped. With none asked for, Enter
    // takes the close answer's button, and in every row Escape takes it too.
    const Case cases[] = {
        {MessageButtons::Ok, {}, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok},
        {MessageButtons::Ok, MessageAnswer::No, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, {}, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
         QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageButtons::OkCancel, MessageAnswer::Ok, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
         QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, {}, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No,
         MessageAnswer::No},
        {MessageButtons::YesNo, MessageAnswer::No, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
         QMessageBox::No, MessageAnswer::No},
        {MessageButtons::YesNoCancel, {}, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Cancel, QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesNoCancel, MessageAnswer::Yes, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Yes, QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesCancel, MessageAnswer::Cancel, QMessageBox::Yes | QMessageBox::Cancel,
         QMessageBox::Cancel, QMessageBox::Cancel, MessageAnswer::Cancel},
    };
    // The box's caption comes from the application display name set here.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("QT MAX Quick"));
    for (const Case& c : cases) {
        const auto box = createMessageBox(MessageKind::Question, QStringLiteral("<b>a</b>\rb"), c.buttons, nullptr,
                                          c.asked);
        EXPECT_EQ(box->standardButtons(), c.shown);
        // defaultButton returns a QPushButton, so it is cast to compare with the QAbstractButton
        // that button returns.
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.enter));
        EXPECT_EQ(box->escapeButton(), box->button(c.escape));
        EXPECT_EQ(closeAnswer(c.buttons), c.close);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("QT MAX Quick"));
        // The carriage return is shown as a line break and the tags stay literal, because the box
        // is set to plain text.
        EXPECT_EQ(box->text(), QStringLiteral("<b>a</b>\nb"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
    }
}

}  // namespace
