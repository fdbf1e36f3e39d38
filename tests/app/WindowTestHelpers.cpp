/*
 * Helpers that drive the main window the way a user does, through real clicks and key events:
 * showing it, typing into fields, switching tabs, filling option quantities and setting pipe
 * lengths. They also provide shared checks that compare two projects' systems and units, and that
 * confirm the window takes input again afterwards. ShowMainWindow has to run before the typing
 * helpers, because keys only reach a window that is active and has the focus. The scenario helpers
 * record their own message boxes and end each case with ExpectWindowUsable.
 */
#include "WindowTestHelpers.h"

#include "app/TForm1.h"
#include "app/TForm5.h"
#include "app/messages.h"
#include "StandInDesktopOpener.h"
#include "documents/ui/ReportsTab.h"
#include "TestPaths.h"
#include "piping/SchemeLayout.h"
#include "piping/ui/PipingPage.h"
#include "piping/ui/SchemeView.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "selection/ui/OptionsTab.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

// Passing `from` skips boxes recorded before a step; a `from` at or past the end gives an empty
// list.
QStringList MessageTexts(const MessageBoxRecorder& boxes, qsizetype from)
{
    QStringList texts;
    for (qsizetype k = from; k < boxes.records().size(); ++k)
        texts << boxes.records()[k].text;
    return texts;
}

void ShowMainWindow(TForm1& form)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Both timers must have stopped, so that their work cannot land in the middle of the test's
    // later input.
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.Timer2->isActive() && !form.DelBut->isActive(); }));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void ExpectWindowUsable(TForm1& form)
{
    EXPECT_TRUE(form.isEnabled());
    ASSERT_NE(form.progressWindow(), nullptr);
    EXPECT_FALSE(form.progressWindow()->isVisible());
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    // Selecting everything and pressing Backspace empties the field through a key event, as a user
    // would, rather than by setting its text.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (QChar c : text) {
        // Each character goes as a press and release that carry only its text, with no key code,
        // so Cyrillic letters arrive just as Latin ones do.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

void EnterInto(QLineEdit* edit, const QString& text)
{
    TypeInto(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void WriteOldFile(const QString& path)
{
    QFile old(path);
    // An ASSERT here only leaves this helper; the calling test goes on with the file unwritten.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
}

void ExpectSameSystems(const Project& read, const Project& saved,
                       const std::function<void(const TSystema&, const TSystema&)>& more)
{
    // The sizes are asserted first so that the loop never indexes past the shorter list.
    ASSERT_EQ(read.Systems.size(), saved.Systems.size());
    for (std::size_t i = 0; i < saved.Systems.size(); ++i) {
        SCOPED_TRACE(i);
        const TSystema &a = read.Systems[i], &b = saved.Systems[i];
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.OutdoorModel, b.OutdoorModel);
        EXPECT_EQ(a.UnitCount, b.UnitCount);
        // Runs after the common fields for each pair, e.g. ExpectSameUnits, which compares slots
        // and blocks.
        more(a, b);
    }
}

void ExpectSameUnits(const TSystema& a, const TSystema& b)
{
    ASSERT_EQ(a.Slots.size(), b.Slots.size());
    for (std::size_t j = 0; j < b.Slots.size(); ++j) {
        EXPECT_EQ(a.Slots[j].Room, b.Slots[j].Room);
        // Checked per slot before the inner loop reads both block lists by the same index.
        ASSERT_EQ(a.Slots[j].Blocks.size(), b.Slots[j].Blocks.size());
        for (std::size_t m = 0; m < b.Slots[j].Blocks.size(); ++m)
            EXPECT_EQ(a.Slots[j].Blocks[m].Mod, b.Slots[j].Blocks[m].Mod);
    }
    ASSERT_EQ(a.Blocks.size(), b.Blocks.size());
    for (std::size_t m = 0; m < b.Blocks.size(); ++m) {
        EXPECT_EQ(a.Blocks[m].Mod, b.Blocks[m].Mod);
        EXPECT_EQ(a.Blocks[m].PlaceName, b.Blocks[m].PlaceName);
    }
}

void ClickTab(TForm1& form, QTabWidget& tabs, int index)
{
    // A page switch that takes a while shows the progress window, which gives the activation
    // back to the main window when it hides: the next keys wait for it, as a user's would.
    const bool active = form.isActiveWindow();
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    // Fails if a page-change guard kept the old page.
    ASSERT_EQ(tabs.currentIndex(), index);
    if (active) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    if (tabs.currentWidget() == form.TS23) {
        ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.Pic->isActive(); }));
    }
}

namespace {

void typeQuantityInRow(QTableWidget& grid, int row, const QString& quantity)
{
    // Column 4 holds the quantity; editItem opens the grid's line-edit editor, which findChild
    // then reaches.
    grid.setCurrentCell(row, 4);
    grid.editItem(grid.item(row, 4));
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, quantity);
    QTest::keyClick(editor, Qt::Key_Return);
    // The cell must show the typed text, proving that Return committed the edit.
    ASSERT_EQ(grid.item(row, 4)->text(), quantity);
}

}  // namespace

void TypeOptionQuantity(OptionsTab& options, const QString& quantity, QString* code)
{
    QTableWidget& grid = *options.StringGrid3;
    int row = 0;
    // Skips rows whose quantity cell is missing or read-only; if rows 0 and 1 are read-only and
    // row 2 is editable, row 2 is used.
    while (row < grid.rowCount() && !(grid.item(row, 4) && (grid.item(row, 4)->flags() & Qt::ItemIsEditable)))
        ++row;
    ASSERT_LT(row, grid.rowCount()) << "no quantity to type";
    typeQuantityInRow(grid, row, quantity);
    if (code)
        *code = grid.item(row, 6)->text();
}

void TypeOptionQuantityOf(OptionsTab& options, const QString& code, const QString& quantity)
{
    QTableWidget& grid = *options.StringGrid3;
    int row = 0;
    // The first row whose code matches wins if codes repeat.
    while (row < grid.rowCount() && !(grid.item(row, 6) && grid.item(row, 6)->text() == code))
        ++row;
    ASSERT_LT(row, grid.rowCount()) << "no option " << code.toStdString();
    typeQuantityInRow(grid, row, quantity);
}

QLineEdit* OpenFirstPipeLength(TForm1& form)
{
    PipingPage& page = *form.pipingPage();
    const SchemeLayout& layout = page.layout();
    // The press point is computed from the page's own layout for row 0, so it follows the scheme's
    // geometry rather than fixed pixels.
    QTest::mouseClick(page.Image2, Qt::LeftButton, {}, QPoint(layout.columnX(layout.P) + layout.C / 2, layout.y(0)));
    return page.Panel3->isVisible() ? page.MaskEdit1 : nullptr;
}

void TypeFirstPipeLength(TForm1& form, const QString& length)
{
    PipingPage& page = *form.pipingPage();
    ASSERT_NE(OpenFirstPipeLength(form), nullptr);
    // The length is set directly, not typed; BitBtn1 confirms, and the panel must then close.
    page.MaskEdit1->setText(length);
    page.BitBtn1->click();
    ASSERT_FALSE(page.Panel3->isVisible());
}

void ExpectAFailingDesktopOpenerNamed(TForm1& form)
{
    struct Case {
        const char* name;
        const char* script;
        const char* interpreter;
        // Whether the case expects the user to be told through a message box.
        bool told;
    };
    QTemporaryDir out;
    for (const Case& c : {Case{"no application", "exit 3", "/bin/sh", true}, Case{"opened", "exit 0", "/bin/sh", false},
                          Case{"cannot start", "exit 0", "/no/such/shell", true}}) {
        SCOPED_TRACE(c.name);
        const StandInDesktopOpener standIn(c.script, c.interpreter);
        MessageBoxRecorder boxes;
        FileDialogRecorder dialogs;
        // Each case writes to its own path, queued before the click so the save dialog answers
        // with it; the document gets ".docx" appended.
        const QString path = out.filePath(QString::fromLatin1(c.name));
        dialogs.queueAnswer(path);
        form.reportsTab()->Button2->click();
        if (c.told) {
            // Told cases wait up to 5 s for a box; the quiet case waits for the opener to receive
            // its arguments, then 100 ms more so that a late box would still be recorded.
            EXPECT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.records().isEmpty(); }, 5000));
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&standIn] { return !standIn.arguments().isEmpty(); }, 5000));
            QTest::qWait(100);
        }
        const QString document = path + QStringLiteral(".docx");
        EXPECT_EQ(MessageTexts(boxes), c.told ? QStringList{AppMessages::documentNotOpened(document)} : QStringList());
        EXPECT_GT(QFile(document).size(), 0);
        ExpectWindowUsable(form);
    }
}

void ExpectOtherProgramsFileRefused(TForm1& form, FileDialogRecorder& dialogs, const QString& fixture,
                                    const QString& folder, const QString& program)
{
    // QFile::copy does not overwrite, so the folder must not already hold a file of that name.
    const QString path = QDir(folder).filePath(QFileInfo(fixture).fileName());
    ASSERT_TRUE(QFile::copy(TestPaths::fixture(fixture), path));
    // Snapshot of the project, name and caption, which both refused opens must leave unchanged.
    const Project before = form.project();
    const QString name = form.ProjectName, caption = form.windowTitle();
    for (bool withButton : {true, false}) {
        SCOPED_TRACE(withButton ? "Open button" : "command line");
        // A fresh recorder per route, so each route expects exactly one message.
        MessageBoxRecorder boxes;
        if (withButton) {
            dialogs.queueAnswer(path);
            form.TButOpen->click();
        } else {
            form.TOpen(path);
        }
        EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::projectOfOtherProgram(path, program)});
        EXPECT_EQ(form.project().Rooms, before.Rooms);
        ExpectSameSystems(form.project(), before, ExpectSameUnits);
        EXPECT_EQ(form.ProjectName, name);
        EXPECT_EQ(form.windowTitle(), caption);
        ExpectWindowUsable(form);
    }
}
