// What a failure tells the user, through the real window: why a save, a document, the order or
// the logo's settings file could not be written, said in Russian (a full disk, a quota, a
// read-only disk, an input/output error, a lack of memory), and the values a refused project
// file quotes, cut to a readable length and with their control characters visible.
#include "FullDisk.h"
#include "MemoryShortage.h"
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "TemporaryHome.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "documents/messages.h"
#include "documents/ui/ReportsTab.h"
#include "platform/TextFile.h"
#include "platform/messages.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "project/messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

namespace {

class FailureMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
        boxes_.setDefaultAnswer(MessageAnswer::Ok);
    }

    TForm1& form() { return *windows_.Form1; }
    ReportsTab& reports() { return *form().reportsTab(); }
    QString target(const QString& name) const { return out_.filePath(name); }

    // Two offices in one balanced system, made through the windows.
    void makeProject()
    {
        MakePlannerSystem(form(), {QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"));
        form().PC1->setCurrentIndex(2);
        QTest::qWait(20);
    }

    // Presses the button with the file dialog answering `chosen`; the texts of the boxes shown.
    QStringList press(QAbstractButton* button, const std::optional<QString>& chosen)
    {
        dialogs_.queueAnswer(chosen);
        const auto before = boxes_.records().size();
        button->click();
        return MessageTexts(boxes_, before);
    }

    // The project made through the windows, saved, line `index` of the file (from 0; the first
    // room's number is 4, its area 7) made `value`, and opened with "Открыть": the line of the one
    // message that says what the file holds (after the line that names the file, the only other
    // line), or what was shown instead.
    QString openWithLine(int index, const QString& value)
    {
        makeProject();
        const QString good = target(QStringLiteral("Good.ppo"));
        press(form().TButSave, good);
        QStringList lines = TextFile::readLines(good);
        if (lines.size() < 8 || lines[3] != QStringLiteral("room1"))
            return QStringLiteral("not saved");
        lines[index] = value;
        const QString path = target(QStringLiteral("Damaged.ppo"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("not written");
        file.write(TextFile::encode(lines.join(QStringLiteral("\r\n"))) + "\r\n");
        file.close();
        const QStringList texts = press(form().TButOpen, path);
        EXPECT_TRUE(form().isEnabled());
        if (texts.size() != 1 || texts[0].count(QLatin1Char('\r')) != 1)
            return texts.join(QStringLiteral(" | "));
        return texts[0].section(QLatin1Char('\r'), 1);
    }

    TemporaryHome home_;
    ProgramFolder folder_{Edition::planner()};
    MessageBoxRecorder boxes_;
    FileDialogRecorder dialogs_;
    QTemporaryDir out_;
    ProgramWindows windows_ = CreateProgramWindows(Edition::planner(), folder_.environment());
};

using Disk = std::function<std::unique_ptr<void, void (*)(void*)>(const QString& folder)>;

template <typename Fault, typename... Arguments>
Disk faulty(Arguments... arguments)
{
    return [=](const QString& folder) {
        return std::unique_ptr<void, void (*)(void*)>(new Fault(folder, arguments...),
                                                      [](void* fault) { delete static_cast<Fault*>(fault); });
    };
}

// The disks a save meets, with the reason each gives.
const struct {
    const char* kind;
    Disk disk;
    QString reason;
} Disks[] = {
    {"full", faulty<FullDisk>(ENOSPC), QStringLiteral("на диске нет места")},
    {"quota spent", faulty<FullDisk>(EDQUOT), QStringLiteral("превышена дисковая квота")},
    {"failing", faulty<FullDisk>(EIO), QStringLiteral("ошибка ввода-вывода")},
    {"read-only", faulty<ReadOnlyDisk>(), QStringLiteral("диск доступен только для чтения")},
};

// A save names the file and the disk's reason, in Russian, also where the disk refuses only the
// final flush; the project keeps no file and the window takes input.
TEST_F(FailureMessagesTest, ASaveSaysWhyTheDiskRefusedIt)
{
    makeProject();
    const QString path = target(QStringLiteral("Office.ppo"));
    for (const auto& d : Disks) {
        SCOPED_TRACE(d.kind);
        QStringList texts;
        {
            const auto fault = d.disk(out_.path());
            texts = press(form().TButSave, path);
        }
        EXPECT_EQ(texts, QStringList{ProjectMessages::saveFailed + QLatin1Char('\r')
                                     + PlatformMessages::fileWriteFailed(path, d.reason)});
        EXPECT_FALSE(form().SaveDone);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(form().isEnabled());
    }
}

// A document and the order: the disk's reason, and a lack of memory named as such.
TEST_F(FailureMessagesTest, DocumentsAndTheOrderSayWhyTheyFailed)
{
    makeProject();
    reports().boxesByNumber.at(9)->setChecked(true);
    const QString document = target(QStringLiteral("report.docx"));
    const QString order = target(QStringLiteral("order.docx"));
    const QString noMemory = QStringLiteral("Недостаточно памяти.");
    {
        FullDisk full(out_.path());
        EXPECT_EQ(press(reports().Button2, document),
                  QStringList{PlatformMessages::failedFile(
                      DocumentMessages::creationFailed, document,
                      PlatformMessages::fileWriteFailed(document, Disks[0].reason))});
    }
    {
        ReadOnlyDisk readOnly(out_.path());
        EXPECT_EQ(press(reports().ktBevelButton2, order),
                  QStringList{PlatformMessages::failedFile(DocumentMessages::creationFailed, order,
                                                           PlatformMessages::fileWriteFailed(order, Disks[3].reason))});
    }
    {
        MemoryShortage shortage;
        EXPECT_EQ(press(reports().Button2, document),
                  QStringList{DocumentMessages::creationFailed + QStringLiteral("\rФайл \"%1\".\r").arg(document)
                              + noMemory});
        EXPECT_EQ(press(reports().ktBevelButton2, order),
                  QStringList{DocumentMessages::creationFailed + QStringLiteral("\rФайл \"%1\".\r").arg(order)
                              + noMemory});
    }
    EXPECT_FALSE(QFile::exists(document));
    EXPECT_FALSE(QFile::exists(order));
    EXPECT_TRUE(form().isEnabled());
    EXPECT_TRUE(folder_.documents.opened.isEmpty());
}

// The logo's settings file on a full disk: the reason, and the logo as it was.
TEST_F(FailureMessagesTest, TheLogoSaysWhyItsSettingsWereNotWritten)
{
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString logo = target(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(picture.save(logo, "BMP"));
    const QString before = form().LogoPath;
    const QString settings = QDir(folder_.dataDir()).filePath(Edition::planner().settingsFile);
    QStringList texts;
    {
        FullDisk full(folder_.dataDir());
        texts = press(reports().Button4, logo);
    }
    EXPECT_EQ(texts, QStringList{PlatformMessages::fileWriteFailed(settings, Disks[0].reason)});
    EXPECT_EQ(form().LogoPath, before);
}

// A refused project file quotes its bad value cut to a readable length (an area of 100,000
// digits), and a carriage return inside a value as a visible mark, not as a line break of the
// message.
TEST_F(FailureMessagesTest, ARefusedProjectFileQuotesALongValueCut)
{
    EXPECT_EQ(openWithLine(7, QString(100000, QLatin1Char('7'))).toStdString(),
              (QStringLiteral("«") + QString(40, QLatin1Char('7')) + QStringLiteral("…» не является числом."))
                  .toStdString());
}

// A carriage return inside a room's number.
TEST_F(FailureMessagesTest, ARefusedProjectFileShowsACarriageReturnAsAMark)
{
    EXPECT_EQ(openWithLine(4, QStringLiteral("12\r5")).toStdString(), "«12␍5» не является целым числом.");
}

}  // namespace
