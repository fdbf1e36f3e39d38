#include "platform/mail/SubjectEncoding.h"

#include <gtest/gtest.h>

namespace {

// Expected values computed independently with Python's cp1251 codec and base64.
TEST(EncodeSubjectHeader, GivesOneWindows1251EncodedWordWithoutLineBreaks)
{
    const struct {
        QString subject;
        QString expected;
    } cases[] = {
        {"", "=?Windows-1251?B?\?="},
        {"Заказ оборудования", "=?Windows-1251?B?x+Dq4Ocg7uHu8PPk7uLg7ej/?="},
        {"Заказ №15 — срочно", "=?Windows-1251?B?x+Dq4OcguTE1IJcg8fDu9+3u?="},
        {"Снег ☃", "=?Windows-1251?B?0e3l4yA/?="},  // a character Windows-1251 lacks arrives as '?'
        // longer than 76 Base64 characters: still one word on one line
        {"Заказ оборудования для объекта на улице Ленина, дом 5, корпус 2",
         "=?Windows-1251?B?x+Dq4Ocg7uHu8PPk7uLg7ej/IOTr/yDu4frl6vLgIO3gIPPr6PblIMvl7ejt4Cwg5O7sIDUsIOru8O/z8SAy?="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeSubjectHeader(c.subject), c.expected) << c.subject.toStdString();
}

// Line breaks typed into the subject are encoded, so they cannot start a header of their own.
TEST(EncodeSubjectHeader, KeepsLineBreaksInsideTheEncodedWord)
{
    const QString header = EncodeSubjectHeader("a\r\nBcc: someone@example.org");
    EXPECT_FALSE(header.contains('\r'));
    EXPECT_FALSE(header.contains('\n'));
    EXPECT_FALSE(header.contains("Bcc"));
}

}  // namespace
