// Enter never destroys a file: in the three programs every question whose "Да" replaces a file
// (a project file, a document, the equipment order in Word or in Excel) or deletes what the user
// entered has the safe answer as its default, so that a user who answers every box and every
// dialog with Enter keeps what was there. The question before saving goes on with "Да", which
// leads to the save dialog and never replaces a file unasked.
#include "PlannerProject.h"
#include "QtPrinters.h"
#include "QuickWindow.h"
#include "TemporaryHome.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "app/messages.h"
#include "documents/messages.h"
#include "documents/ui/ReportsTab.h"
#include "heatgain/messages.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/TextFile.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "project/messages.h"

#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QStringList kept{QStringLiteral("keep")};

using AskedList = std::vector<std::pair<QString, MessageAnswer>>;

// The boxes a step showed, each with the button Enter presses in it.
AskedList askedIn(const MessageBoxRecorder& boxes)
{
    AskedList asked;
    for (const MessageBoxRecorder::Record& record : boxes.records())
        asked.emplace_back(record.text, record.defaultButton);
    return asked;
}

// A file the user has at `path`, and a step that would write there: answered with Enter, its
// question keeps the file.
void expectEnterKeeps(const QString& path, const QString& question, const std::function<void()>& step)
{
    SCOPED_TRACE(QDir::toNativeSeparators(path).toStdString());
    TextFile::writeLines(path, kept);
    MessageBoxRecorder boxes;
    boxes.answerWithEnter();
    step();
    EXPECT_EQ(askedIn(boxes), (AskedList{{question, MessageAnswer::Cancel}}));
    EXPECT_EQ(TextFile::readLines(path), kept);
}

// The documents and the orders the reports page writes, each over a file of that name.
void expectDocumentsKept(TForm1& form, const QString& folder)
{
    ReportsTab& reports = *form.reportsTab();
    std::vector<std::pair<QPushButton*, QString>> writers = {
        {reports.Button2, QStringLiteral("Документ.docx")},
        {reports.ktBevelButton2, QStringLiteral("Заказ.docx")},
    };
    if (reports.ktBevelButton4)
        writers.emplace_back(reports.ktBevelButton4, QStringLiteral("Заказ.xlsx"));
    FileDialogRecorder dialogs;
    for (const auto& [button, name] : writers) {
        const QString path = QDir(folder).filePath(name);
        dialogs.queueAnswer(path);
        expectEnterKeeps(path, DocumentMessages::fileExists, [button] { button->click(); });
    }
    ExpectWindowUsable(form);
}

// A project with a change the user made, and a file "Project1" in the folder the save dialog
// proposes: closing, New and Open, each answered with Enter throughout, ask to save, propose that
// file, ask before replacing it and keep it; the window stays open with the project.
void expectEnterAtEveryQuestionKeepsTheFile(TForm1& form, const TemporaryHome& home, const QString& extension)
{
    const QString path = QDir(home.documents()).filePath(QStringLiteral("Project1") + extension);
    TextFile::writeLines(path, kept);
    const Project before = form.project();
    const AskedList asked = {{AppMessages::saveChanges, MessageAnswer::Yes},
                             {ProjectMessages::overwriteFile, MessageAnswer::Cancel}};
    for (const auto& [name, command] : std::initializer_list<std::pair<const char*, std::function<bool()>>>{
             {"closing", [&form] { return form.close(); }},
             {"New", [&form] { return form.TButNew->click(), false; }},
             {"Open", [&form] { return form.TButOpen->click(), false; }}}) {
        SCOPED_TRACE(name);
        MessageBoxRecorder boxes;
        boxes.answerWithEnter();
        FileDialogRecorder dialogs;
        dialogs.answerWithEnter();
        EXPECT_FALSE(command());
        EXPECT_EQ(askedIn(boxes), asked);
        ASSERT_EQ(dialogs.records().size(), 1);  // the save dialog, and no open dialog after it
        EXPECT_EQ(dialogs.records()[0].initialName, path);
        EXPECT_EQ(TextFile::readLines(path), kept);
        EXPECT_EQ(form.project().Systems.size(), before.Systems.size());
        EXPECT_TRUE(form.ProjectName.isEmpty());
        ExpectWindowUsable(form);
    }
}

class PlannerSafeAnswers : public PlannerWindowTest {
protected:
    PlannerSafeAnswers() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28")) {}

    TemporaryHome home_;
    QTemporaryDir out_;
};

TEST_F(PlannerSafeAnswers, EnterKeepsEveryFileAndRoom)
{
    expectDocumentsKept(form(), out_.path());
    expectEnterAtEveryQuestionKeepsTheFile(form(), home_, QStringLiteral(".ppo"));

    // Deleting a room that a system holds asks first; Enter keeps the room.
    ClickTab(form(), *form().PC1, 0);
    MessageBoxRecorder boxes;
    boxes.answerWithEnter();
    form().heatGainTab()->delPom->click();
    EXPECT_EQ(askedIn(boxes), (AskedList{{HeatGainMessages::roomInSystemQuestion, MessageAnswer::Cancel}}));
    EXPECT_EQ(form().project().Rooms.size(), 2u);
    EXPECT_EQ(form().project().Systems[0].Slots.size(), 2u);
}

// A project of an older version opened with the Open button is saved at once under a new name:
// where a file of that name exists, Enter keeps it and the dialog comes again.
TEST_F(PlannerSafeAnswers, EnterKeepsTheFileAConvertedProjectWouldReplace)
{
    const QString old = out_.filePath(QStringLiteral("Old.ppo"));
    const QString converted = out_.filePath(QStringLiteral("Oldnew.ppo"));
    const QString chosen = out_.filePath(QStringLiteral("Chosen.ppo"));
    TextFile::writeLines(old, {QStringLiteral("#1405"), QStringLiteral("0"), QStringLiteral("rooms:0")});
    TextFile::writeLines(converted, kept);
    MessageBoxRecorder boxes;
    boxes.answerWithEnter();
    boxes.queueAnswer(MessageAnswer::No);  // the project made in the window is not saved first
    FileDialogRecorder dialogs;
    dialogs.queueAnswer(old);
    dialogs.queueAnswer(converted);
    dialogs.queueAnswer(chosen);
    form().TButOpen->click();
    const AskedList asked = {{AppMessages::saveChanges, MessageAnswer::Yes},
                             {ProjectMessages::oldVersionQuestion(form().supportEmail(), false), MessageAnswer::Ok},
                             {ProjectMessages::overwriteConverted, MessageAnswer::Cancel}};
    EXPECT_EQ(askedIn(boxes), asked);
    EXPECT_EQ(TextFile::readLines(converted), kept);
    EXPECT_EQ(form().ProjectPath, chosen);
    ExpectWindowUsable(form());
}

class QuickSafeAnswers : public QuickWindowTest {
protected:
    TemporaryHome home_;
    QTemporaryDir out_;
};

TEST_P(QuickSafeAnswers, EnterKeepsEveryFile)
{
    buildSystem();
    expectDocumentsKept(form(), out_.path());
    expectEnterAtEveryQuestionKeepsTheFile(form(), home_, QString::fromLatin1(GetParam().extension));
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickSafeAnswers, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
