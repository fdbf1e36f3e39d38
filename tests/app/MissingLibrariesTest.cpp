// The document commands of every program on a machine where the libraries the documents are
// written with cannot be loaded: each command ends with its own failure message naming the
// library, before it asks for a file; nothing is written and the project stays as it was.
//
// Each test runs again in a program of its own whose loader finds broken copies of libzip and
// libxlsxwriter before the real ones, so that loading them fails as when they are missing.
#include "PlannerProject.h"
#include "QtPrinters.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "documents/messages.h"
#include "documents/ui/ReportsTab.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/messages.h"
#include "platform/ui/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr char HiddenMark[] = "VRF_DOCUMENT_LIBRARIES_HIDDEN";
constexpr char BrokenFolder[] = "VRF_DOCUMENT_LIBRARIES_FOLDER";

bool librariesHidden()
{
    return qEnvironmentVariableIsSet(HiddenMark);
}

// Runs the current test again in a program of its own with the libraries hidden, and expects it
// to pass there.
void runWithLibrariesHidden()
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"libzip.so.4", "libzip.so", "libxlsxwriter.so.4", "libxlsxwriter.so"}) {
        QFile broken(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));  // empty: no library the loader can load
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString searched = environment.value(QStringLiteral("LD_LIBRARY_PATH"));
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"),
                       searched.isEmpty() ? folder.path() : folder.path() + QLatin1Char(':') + searched);
    environment.insert(QString::fromLatin1(HiddenMark), QStringLiteral("1"));
    environment.insert(QString::fromLatin1(BrokenFolder), folder.path());
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(test.test_suite_name()),
                                                              QLatin1String(test.name()))});
    const bool finished = child.waitForFinished(240000);
    if (!finished)
        child.kill();
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_TRUE(finished);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
}

// In the program with the libraries hidden, they are: a test cannot pass there with them found.
void expectHidden()
{
    EXPECT_FALSE(QLibrary(QStringLiteral("zip"), 4).load());
    EXPECT_FALSE(QLibrary(QStringLiteral("xlsxwriter"), 4).load());
}

// The broken copies are files the loader finds but cannot load.
QString failure(const char* library)
{
    return DocumentMessages::creationFailed + QLatin1Char('\r') +
           PlatformMessages::libraryNotLoaded(QLatin1String(library), PlatformMessages::libraryIncompatible);
}

// Presses each button: its failure message alone, no file asked for (but where the command asks
// before it starts, answered with `path`), nothing written, the project as it was.
void expectFailures(TForm1& form, const MessageBoxRecorder& boxes, const QString& path,
                    std::initializer_list<std::pair<QPushButton*, QString>> presses)
{
    const Project before = form.project();
    for (const auto& [button, message] : presses) {
        SCOPED_TRACE(button->text().toStdString());
        FileDialogRecorder dialogs;
        dialogs.queueAnswer(path);
        const auto from = boxes.records().size();
        button->click();
        EXPECT_EQ(MessageTexts(boxes, from), QStringList{message});
        EXPECT_EQ(boxes.records().last().kind, MessageKind::Error);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(form.project().Rooms, before.Rooms);
        ASSERT_EQ(form.project().Systems.size(), before.Systems.size());
        EXPECT_EQ(form.project().Systems[0].OptCodes, before.Systems[0].OptCodes);
        ExpectWindowUsable(form);
    }
}

class PlannerWithoutLibraries : public PlannerWindowTest {
protected:
    PlannerWithoutLibraries()
        : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"))
    {
    }
};

TEST_F(PlannerWithoutLibraries, EveryDocumentCommandNamesTheLibrary)
{
    if (!librariesHidden())
        return runWithLibrariesHidden();
    expectHidden();
    QTemporaryDir out;
    const QString path = QDir(out.path()).filePath(QStringLiteral("Документ.docx"));
    ReportsTab& reports = *form().reportsTab();
    ClickTab(form(), *form().PC1, 2);
    expectFailures(form(), boxes_, path,
                   {{reports.Button2, failure("libzip")},
                    {reports.ktBevelButton2, failure("libzip")},
                    {reports.ktBevelButton3, failure("libzip")}});
    ClickTab(form(), *form().PC1, 0);
    expectFailures(form(), boxes_, path, {{form().heatGainTab()->Otchet, failure("libzip")}});
}

// Once the library can be loaded (the broken copies gone), the next document is written, without
// the program being started again.
TEST_F(PlannerWithoutLibraries, TheNextDocumentLoadsTheLibraryOnceItCanBeLoaded)
{
    if (!librariesHidden())
        return runWithLibrariesHidden();
    QTemporaryDir out;
    const QString path = QDir(out.path()).filePath(QStringLiteral("Документ.docx"));
    ReportsTab& reports = *form().reportsTab();
    ClickTab(form(), *form().PC1, 2);
    expectFailures(form(), boxes_, path, {{reports.Button2, failure("libzip")}});
    const QDir broken(qEnvironmentVariable(BrokenFolder));
    for (const char* name : {"libzip.so.4", "libzip.so"})
        ASSERT_TRUE(QFile::remove(broken.filePath(QString::fromLatin1(name))));
    FileDialogRecorder dialogs;
    dialogs.queueAnswer(path);
    const auto from = boxes_.records().size();
    reports.Button2->click();
    EXPECT_EQ(MessageTexts(boxes_, from), QStringList());
    EXPECT_TRUE(QFile::exists(path));
    ExpectWindowUsable(form());
}

class QuickWithoutLibraries : public QuickWindowTest {};

TEST_P(QuickWithoutLibraries, EveryDocumentCommandNamesTheLibrary)
{
    if (!librariesHidden())
        return runWithLibrariesHidden();
    expectHidden();
    buildSystem();
    QTemporaryDir out;
    const QString path = QDir(out.path()).filePath(QStringLiteral("Заказ.xlsx"));
    ReportsTab& reports = *form().reportsTab();
    showPage(3);
    expectFailures(form(), boxes_, path,
                   {{reports.Button2, failure("libzip")},
                    {reports.ktBevelButton2, failure("libzip")},
                    {reports.ktBevelButton3, failure("libzip")},
                    {reports.ktBevelButton4, failure("libxlsxwriter")}});
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickWithoutLibraries, ::testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
