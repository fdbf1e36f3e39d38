/*
 * Tests BuildMimeMessage: the built message uses CR LF line ends throughout and carries one
 * encoded Subject header and a Message-ID. A file is attached only when its path exists; a path
 * that exists but cannot be read as a file gives an empty message with attachmentUnreadable set.
 * letter() makes the MailContent each test builds from, and headerLines() cuts the header out of
 * the built bytes.
 */
#include "platform/mail/MimeMessage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fields are given by position; the attachment path defaults to empty, so nothing is attached.
MailContent letter(const QString& attachmentPath = {})
{
    return {"dealer@mail.example", "orders@vormak.example", "Заказ", {"Строка 1", "Строка 2"}, attachmentPath, {}};
}

QList<QByteArray> headerLines(const QByteArray& message)
{
    // The header ends at the first blank line. Splitting on LF alone leaves each line's CR at its
    // end, which is why the expected Subject line ends in \r.
    return message.left(message.indexOf("\r\n\r\n")).split('\n');
}

// The whole message uses CR LF line ends, and the header holds exactly one Subject line, the
// encoded word.
TEST(BuildMimeMessage, WritesOneSubjectLineAndCrLfLineEnds)
{
    const MimeBuild built = BuildMimeMessage(letter(), QDateTime::currentDateTime());
    ASSERT_FALSE(built.attachmentUnreadable);
    // Equal counts of LF and CR LF mean there is no bare LF; the next line checks the same for CR.
    EXPECT_EQ(built.message.count('\n'), built.message.count("\r\n"));
    EXPECT_EQ(built.message.count('\r'), built.message.count("\r\n"));
    QList<QByteArray> subjects;
    for (const QByteArray& line : headerLines(built.message)) {
        if (line.toLower().startsWith("subject:"))
            subjects.append(line);
    }
    EXPECT_EQ(subjects, QList<QByteArray>({"Subject: =?Windows-1251?B?x+Dq4Oc=?=\r"}));
    EXPECT_TRUE(built.message.contains("\r\nMessage-ID: <"));
    EXPECT_TRUE(built.message.contains("@mail.example>\r\n"));
}

TEST(BuildMimeMessage, AttachesTheFileOnlyWhenItExistsAndRefusesAnUnreadableOne)
{
    QTemporaryDir dir;
    const MimeBuild missing = BuildMimeMessage(letter(dir.filePath("tek_zak.docx")), QDateTime::currentDateTime());
    EXPECT_FALSE(missing.attachmentUnreadable);
    EXPECT_FALSE(missing.message.contains("Content-Disposition: attachment"));

    QDir(dir.path()).mkdir("folder.docx");  // exists, but cannot be read as a file
    const MimeBuild unreadable = BuildMimeMessage(letter(dir.filePath("folder.docx")), QDateTime::currentDateTime());
    EXPECT_TRUE(unreadable.attachmentUnreadable);
    EXPECT_TRUE(unreadable.message.isEmpty());
}

}  // namespace
