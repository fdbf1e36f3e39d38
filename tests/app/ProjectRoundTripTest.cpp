// Saving and opening again in all three programs, under either decimal separator: what the
// dealer entered comes back as it was, from the command line and with the Open button (the
// option lists of the file kept), and opening a project and only looking at its pages leaves it
// unchanged, so that closing asks nothing.
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "platform/TextFile.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "documents/ui/ReportsTab.h"
#include "project/ProjectFileReader.h"
#include "project/messages.h"
#include "quick/QuickProjectFileReader.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/ui/SelectionTab.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

enum class Entry { CommandLine, OpenButton };

const char* entryName(Entry entry)
{
    return entry == Entry::CommandLine ? "command line" : "Open button";
}

// The option lists of every system as they were saved.
void expectSameOptions(const Project& opened, const Project& saved)
{
    ExpectSameSystems(opened, saved, [](const TSystema& a, const TSystema& b) {
        EXPECT_EQ(a.OptCodes, b.OptCodes);
        EXPECT_EQ(a.OptQuantities, b.OptQuantities);
        EXPECT_EQ(a.OptTotal, b.OptTotal);
    });
}

// ---- the planner ----

class PlannerRoundTrip : public testing::TestWithParam<char> {
protected:
    QChar separator() const { return QLatin1Char(GetParam()); }

    StartupEnvironment environment(const QStringList& arguments = {}) const
    {
        StartupEnvironment environment = folder_.environment();
        environment.decimalSeparator = separator();
        environment.arguments = arguments;
        return environment;
    }

    // Two offices of fractional areas with a unit each, rated at their operating point, a pipe
    // of 2,5 m, the options looked at with one quantity typed, saved.
    Project makeAndSave(const QString& path)
    {
        ProgramWindows windows = CreateProgramWindows(Edition::planner(), environment());
        TForm1& form = *windows.Form1;
        ShowMainWindow(form);
        MessageBoxRecorder boxes;
        boxes.setDefaultAnswer(MessageAnswer::Ok);
        MakePlannerSystem(form, {QStringLiteral("24") + separator() + '7', QStringLiteral("31") + separator() + '3'},
                          1, QStringLiteral("28"));
        form.selectionTab()->CheckBox1->setChecked(true);
        ClickTab(form, *form.PC2, 2);
        TypeFirstPipeLength(form, QStringLiteral("2") + separator() + '5');
        ClickTab(form, *form.PC2, 3);
        TypeOptionQuantity(*form.optionsTab(), QStringLiteral("5"));
        ClickTab(form, *form.PC2, 0);  // leaving the page stores the list
        dialogs_.queueAnswer(path);
        form.TButSave->click();
        EXPECT_TRUE(form.SaveDone);
        return form.project();
    }

    // A fresh window that opened the file from its command line or with the Open button.
    ProgramWindows openedBy(Entry entry, const QString& path)
    {
        ProgramWindows windows = CreateProgramWindows(
            Edition::planner(), environment(entry == Entry::CommandLine ? QStringList{path} : QStringList{}));
        ShowMainWindow(*windows.Form1);
        if (entry == Entry::OpenButton) {
            dialogs_.queueAnswer(path);
            windows.Form1->TButOpen->click();
        }
        return windows;
    }

    ProgramFolder folder_{Edition::planner()};
    QTemporaryDir out_;
    FileDialogRecorder dialogs_;
};

TEST_P(PlannerRoundTrip, WhatWasSavedComesBackAndLookingChangesNothing)
{
    const QString path = out_.filePath(QStringLiteral("Office.ppo"));
    const Project saved = makeAndSave(path);
    ASSERT_EQ(saved.Systems.size(), 1u);
    const QString quantities = saved.Systems[0].OptQuantities;
    ASSERT_TRUE(quantities.contains(separator())) << quantities.toStdString();  // a pipe of 2,5 m
    ASSERT_FALSE(quantities.contains(GetParam() == ',' ? '.' : ',')) << quantities.toStdString();

    for (Entry entry : {Entry::CommandLine, Entry::OpenButton}) {
        SCOPED_TRACE(entryName(entry));
        MessageBoxRecorder boxes;
        ProgramWindows windows = openedBy(entry, path);
        TForm1& form = *windows.Form1;
        EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
        EXPECT_EQ(form.ProjectName, QStringLiteral("Office"));
        expectSameOptions(form.project(), saved);
        ASSERT_EQ(form.project().Rooms.size(), 2u);
        EXPECT_EQ(form.project().Rooms[0].Area, 24.7);

        ClickTab(form, *form.PC1, 1);
        for (int page : {1, 2, 3, 0})
            ClickTab(form, *form.PC2, page);
        ClickTab(form, *form.PC1, 2);
        ClickTab(form, *form.PC1, 0);
        EXPECT_FALSE(form.ProvIzm());
        EXPECT_TRUE(form.close());
        EXPECT_TRUE(boxes.records().isEmpty()) << MessageTexts(boxes).join('\n').toStdString();
    }
}

// The report texts typed on the reports page belong to every system at once: saving right after
// typing leaves nothing to ask about.
TEST_P(PlannerRoundTrip, ReportTextsTypedAreKeptInEverySystem)
{
    ProgramWindows windows = CreateProgramWindows(Edition::planner(), environment());
    TForm1& form = *windows.Form1;
    ShowMainWindow(form);
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::Ok);
    MakePlannerSystem(form, {QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"));
    ClickTab(form, *form.PC1, 2);
    TypeInto(form.reportsTab()->Edit26, QStringLiteral("ООО «Заказчик»"));
    EXPECT_EQ(form.project().Systems[0].CustomerText, QStringLiteral("ООО «Заказчик»"));
    dialogs_.queueAnswer(out_.filePath(QStringLiteral("Texts.ppo")));
    form.TButSave->click();
    ASSERT_TRUE(form.SaveDone);
    EXPECT_FALSE(form.ProvIzm());
}

// The change check compares with the lines the window last read or wrote, without reading the
// file again: with the file gone after opening or after saving, the project still shows no
// change, and a change made afterwards still shows.
TEST_P(PlannerRoundTrip, TheChangeCheckComparesWithWhatWasWrittenOrRead)
{
    const QString path = out_.filePath(QStringLiteral("Office.ppo"));
    const QString copy = out_.filePath(QStringLiteral("Copy.ppo"));
    makeAndSave(path);
    for (Entry entry : {Entry::CommandLine, Entry::OpenButton}) {
        SCOPED_TRACE(entryName(entry));
        MessageBoxRecorder boxes;
        ProgramWindows windows = openedBy(entry, path);
        TForm1& form = *windows.Form1;
        ASSERT_EQ(form.ProjectPath, path);
        ClickTab(form, *form.PC1, 1);
        for (int page : {1, 2, 3, 0})
            ClickTab(form, *form.PC2, page);
        ClickTab(form, *form.PC1, 0);
        const QStringList read = TextFile::readLines(path);
        ASSERT_TRUE(QFile::remove(path));
        EXPECT_FALSE(form.ProvIzm());
        form.project().Rooms[0].Area += 1;
        EXPECT_TRUE(form.ProvIzm());
        form.project().Rooms[0].Area -= 1;
        TextFile::writeLines(path, read);

        dialogs_.queueAnswer(copy);
        form.TButSave->click();
        ASSERT_TRUE(form.SaveDone);
        ASSERT_TRUE(QFile::remove(copy));
        EXPECT_FALSE(form.ProvIzm());
    }
}

// A system whose piping today's catalogue cannot compute (a series it has no rules for) opens as
// it was saved, with its lengths and items, and one message names it.
TEST_P(PlannerRoundTrip, ASystemWhosePipingCannotBeComputedOpensAsRead)
{
    const QString path = out_.filePath(QStringLiteral("Office.ppo"));
    makeAndSave(path);
    QStringList lines = TextFile::readLines(path);
    const qsizetype series = lines.indexOf(QStringLiteral("system1")) + 3;
    lines[series] = QStringLiteral("QT MAX Retro");
    TextFile::writeLines(path, lines);
    const Project file = ReadProjectFile(path, NumberFormat(separator())).project;

    for (Entry entry : {Entry::CommandLine, Entry::OpenButton}) {
        SCOPED_TRACE(entryName(entry));
        MessageBoxRecorder boxes;
        ProgramWindows windows = openedBy(entry, path);
        TForm1& form = *windows.Form1;
        ASSERT_EQ(MessageTexts(boxes).join('\n').toStdString(),
                  ProjectMessages::pipingKeptAsRead({file.Systems[0].Name.text()}).toStdString());
        EXPECT_EQ(form.ProjectName, QStringLiteral("Office"));
        ASSERT_EQ(form.project().Systems.size(), 1u);
        const TSystema &opened = form.project().Systems[0], &read = file.Systems[0];
        EXPECT_EQ(opened.Series.text(), QStringLiteral("QT MAX Retro"));
        EXPECT_EQ(opened.HLengths, read.HLengths);
        EXPECT_EQ(opened.HLiquidDia, read.HLiquidDia);
        EXPECT_EQ(opened.CellNames, read.CellNames);
        EXPECT_EQ(opened.OptCodes, read.OptCodes);
        EXPECT_EQ(opened.OptQuantities, read.OptQuantities);
        EXPECT_FALSE(form.ProvIzm());
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, PlannerRoundTrip, testing::Values(',', '.'),
                         [](const testing::TestParamInfo<char>& info) {
                             return std::string(info.param == ',' ? "comma" : "point");
                         });

// ---- the quick editions ----

class QuickRoundTrip : public QuickWindowTest {
protected:
    // A system of the edition's two units and outdoor unit, a pipe of 2,5 m, its options
    // looked at with one quantity typed, saved.
    Project makeAndSave(const QString& path)
    {
        buildSystem();
        showPage(1);
        TypeFirstPipeLength(form(), QStringLiteral("2") + separator_ + '5');
        showPage(2);
        TypeOptionQuantity(*form().optionsTab(), QStringLiteral("5"));
        showPage(0);  // leaving the page stores the list
        dialogs_.queueAnswer(path);
        form().TButSave->click();
        EXPECT_TRUE(form().SaveDone);
        return form().project();
    }

    QTemporaryDir out_;
    FileDialogRecorder dialogs_;
};

TEST_P(QuickRoundTrip, WhatWasSavedComesBackAndLookingChangesNothing)
{
    for (char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        restartWithSeparator(QLatin1Char(separator));
        const QString path = out_.filePath(QStringLiteral("Office%1%2").arg(separator == ',' ? 1 : 2).arg(GetParam().extension));
        const Project saved = makeAndSave(path);
        const QString quantities = saved.Systems[0].OptQuantities;
        ASSERT_TRUE(quantities.contains(QLatin1Char(separator))) << quantities.toStdString();

        for (Entry entry : {Entry::CommandLine, Entry::OpenButton}) {
            SCOPED_TRACE(entryName(entry));
            StartupEnvironment start = environment();
            if (entry == Entry::CommandLine)
                start.arguments = QStringList{path};
            MessageBoxRecorder boxes;
            ProgramWindows windows = CreateProgramWindows(GetParam().edition(), start);
            TForm1& opened = *windows.Form1;
            ShowMainWindow(opened);
            if (entry == Entry::OpenButton) {
                dialogs_.queueAnswer(path);
                opened.TButOpen->click();
            }
            const qsizetype asked = boxes.records().size();
            EXPECT_EQ(asked, 0) << MessageTexts(boxes).join('\n').toStdString();
            expectSameOptions(opened.project(), saved);
            EXPECT_EQ(opened.project().Systems[0].IndoorTemp, 26);

            for (int page : {1, 2, 3, 0})
                ClickTab(opened, *opened.PC2, page);
            EXPECT_FALSE(opened.ProvIzm());
            EXPECT_TRUE(opened.close());
            EXPECT_EQ(boxes.records().size(), asked) << MessageTexts(boxes, asked).join('\n').toStdString();
        }
    }
}

// The report texts typed on the reports page belong to every system at once; they stay when the
// page is entered again, and a project opened and saved without visiting the page keeps them.
TEST_P(QuickRoundTrip, ReportTextsTypedAreKeptInEverySystem)
{
    buildSystem();
    page().Button1->click();  // a second system
    showPage(3);
    TypeInto(form().reportsTab()->Edit25, QStringLiteral("Офис на Лесной"));
    TypeInto(form().reportsTab()->Edit27, QStringLiteral("Петров"));
    for (const TSystema& system : systems()) {
        EXPECT_EQ(system.ProjectText, QStringLiteral("Офис на Лесной"));
        EXPECT_EQ(system.ExecutorText, QStringLiteral("Петров"));
    }
    showPage(0);
    showPage(3);
    EXPECT_EQ(form().reportsTab()->Edit25->text(), QStringLiteral("Офис на Лесной"));
    const QString path = out_.filePath(QStringLiteral("Texts") + GetParam().extension);
    dialogs_.queueAnswer(path);
    form().TButSave->click();
    ASSERT_TRUE(form().SaveDone);
    EXPECT_FALSE(form().ProvIzm());

    // Opened from the command line and saved again, the reports page never shown.
    StartupEnvironment start = environment();
    start.arguments = QStringList{path};
    ProgramWindows windows = CreateProgramWindows(GetParam().edition(), start);
    ShowMainWindow(*windows.Form1);
    const QString again = out_.filePath(QStringLiteral("Again") + GetParam().extension);
    dialogs_.queueAnswer(again);
    windows.Form1->TButSave->click();
    const Project written = QuickProjectFile::ReadFile(again, NumberFormat()).project;
    ASSERT_EQ(written.Systems.size(), 2u);
    for (const TSystema& system : written.Systems) {
        EXPECT_EQ(system.ProjectText, QStringLiteral("Офис на Лесной"));
        EXPECT_EQ(system.ExecutorText, QStringLiteral("Петров"));
    }
}

// As in the planner: after saving and after opening, the change check needs no file.
TEST_P(QuickRoundTrip, TheChangeCheckComparesWithWhatWasWrittenOrRead)
{
    const QString path = out_.filePath(QStringLiteral("Office") + GetParam().extension);
    makeAndSave(path);
    const QStringList written = TextFile::readLines(path);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(form().ProvIzm());
    TextFile::writeLines(path, written);

    StartupEnvironment start = environment();
    start.arguments = QStringList{path};
    ProgramWindows windows = CreateProgramWindows(GetParam().edition(), start);
    TForm1& opened = *windows.Form1;
    ShowMainWindow(opened);
    ASSERT_EQ(opened.ProjectPath, path);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(opened.ProvIzm());
    opened.project().Systems[0].IndoorTemp += 1;
    EXPECT_TRUE(opened.ProvIzm());
    opened.project().Systems[0].IndoorTemp -= 1;
}

// A system whose piping today's catalogue cannot compute opens as it was saved, with one message
// naming it; the other systems are computed as usual.
TEST_P(QuickRoundTrip, ASystemWhosePipingCannotBeComputedOpensAsRead)
{
    const QString path = out_.filePath(QStringLiteral("Office") + GetParam().extension);
    makeAndSave(path);
    QStringList lines = TextFile::readLines(path);
    const qsizetype series = lines.indexOf(QStringLiteral("system1")) + 3;
    lines[series] = QStringLiteral("Retro");
    TextFile::writeLines(path, lines);
    const Project file = QuickProjectFile::ReadFile(path, NumberFormat()).project;

    StartupEnvironment start = environment();
    start.arguments = QStringList{path};
    MessageBoxRecorder boxes;
    ProgramWindows windows = CreateProgramWindows(GetParam().edition(), start);
    TForm1& opened = *windows.Form1;
    ShowMainWindow(opened);
    ASSERT_FALSE(boxes.records().isEmpty());
    EXPECT_EQ(boxes.records()[0].text, ProjectMessages::pipingKeptAsRead({file.Systems[0].Name.text()}));
    EXPECT_EQ(opened.ProjectName, QStringLiteral("Office"));
    const TSystema &system = opened.project().Systems[0], &read = file.Systems[0];
    EXPECT_EQ(system.HLengths, read.HLengths);
    EXPECT_EQ(system.CellNames, read.CellNames);
    EXPECT_EQ(system.OptQuantities, read.OptQuantities);
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickRoundTrip, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
