// The text fields whose texts go into the project file, through the main window of every program:
// a character the file cannot hold (an emoji) is refused as it is typed or pasted, with a message
// that names it, and a line break pasted into a one-line text becomes a blank, so that what the
// window shows is what the file keeps: after Save and Open nothing counts as changed.
#include "PlannerProject.h"
#include "QtPrinters.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "documents/ui/ReportsTab.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/messages.h"
#include "platform/ui/FileDialogs.h"
#include "selection/ui/GridCells.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/ui/SelectionTab.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// A text field as the user reaches it: `open` brings its edit up (the tree's or the grid's
// editor) and gives it; `kept` is the text the project holds for it.
struct TextField {
    const char* name;
    std::function<QLineEdit*()> open;
    std::function<QString()> kept;
};

void typeKey(QLineEdit* edit, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &release);
}

void pasteInto(QLineEdit* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Into every field: a name typed, an emoji typed and one pasted, a word with a letter the file
// has no byte for and one with a tab pasted (all refused, each with a message naming the
// character), then a text of two lines pasted, which arrives as one; Enter. The field and the
// project hold the one line.
void typeTexts(const MessageBoxRecorder& boxes, std::initializer_list<TextField> fields)
{
    for (const TextField& field : fields) {
        SCOPED_TRACE(field.name);
        QLineEdit* edit = field.open();
        ASSERT_NE(edit, nullptr);
        TypeInto(edit, QStringLiteral("Зал"));
        const auto before = boxes.records().size();
        typeKey(edit, emoji);
        pasteInto(edit, QStringLiteral("A") + emoji);
        pasteInto(edit, QStringLiteral("Café"));
        pasteInto(edit, QStringLiteral("a\tb"));
        EXPECT_EQ(edit->text(), QStringLiteral("Зал"));
        QCoreApplication::processEvents();
        EXPECT_EQ(MessageTexts(boxes, before),
                  QStringList({PlatformMessages::characterNotSaved(0x1F600), PlatformMessages::characterNotSaved(0x1F600),
                               PlatformMessages::characterNotSaved(U'é'), PlatformMessages::characterNotSaved(U'\t')}));
        for (qsizetype k = before; k < boxes.records().size(); ++k)
            EXPECT_EQ(boxes.records()[k].kind, MessageKind::Information);
        pasteInto(edit, QStringLiteral("\r\n2\nэтаж"));
        EXPECT_EQ(edit->text(), QStringLiteral("Зал 2 этаж"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_EQ(field.kept(), QStringLiteral("Зал 2 этаж"));
    }
}

void expectKept(std::initializer_list<TextField> fields)
{
    for (const TextField& field : fields)
        EXPECT_EQ(field.kept(), QStringLiteral("Зал 2 этаж")) << field.name;
}

// The editor of the systems tree's system node, opened as a double click does.
QLineEdit* systemNameEditor(QTreeWidget& tree)
{
    QTreeWidgetItem* root = tree.topLevelItem(0);
    if (!root)
        return nullptr;
    tree.setCurrentItem(root);
    tree.editItem(root);
    return qobject_cast<QLineEdit*>(tree.indexWidget(tree.model()->index(0, 0)));
}

// Save under a name, then Open it again: neither the Open nor closing the window asks about
// changes.
void saveOpenAndClose(TForm1& form, FileDialogRecorder& dialogs, const MessageBoxRecorder& boxes,
                      const QString& path, const std::function<void()> expectTexts)
{
    dialogs.queueAnswer(path);
    form.TButSave->click();
    ASSERT_EQ(form.ProjectName, QStringLiteral("Офис"));
    const auto before = boxes.records().size();
    dialogs.queueAnswer(path);
    form.TButOpen->click();
    QTest::qWait(30);
    ExpectWindowUsable(form);
    expectTexts();
    EXPECT_TRUE(form.close());
    EXPECT_EQ(boxes.records().size(), before) << MessageTexts(boxes, before).join('\n').toStdString();
}

// A system's name typed and pasted into the tree longer than the 20 characters a system keeps:
// the editor stops there, so the tree, the systems list and the record show one name.
void renameSystemAtLength(QTreeWidget& tree, const QComboBox& systems, const TSystema& system,
                          const std::function<void(const QString&)> expectShownElsewhere)
{
    const QString name = QStringLiteral("Система кондиционирования 3 этажа");
    for (bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        QLineEdit* edit = systemNameEditor(tree);
        ASSERT_NE(edit, nullptr);
        if (pasted) {
            edit->selectAll();
            pasteInto(edit, name.right(26));
        } else {
            TypeInto(edit, name);
        }
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::qWait(20);
        const QString kept = (pasted ? name.right(26) : name).left(20);
        EXPECT_EQ(system.Name.text(), kept);
        EXPECT_EQ(tree.topLevelItem(0)->text(0), kept);
        EXPECT_EQ(systems.currentText(), kept);
        expectShownElsewhere(kept);
    }
}

class PlannerSavedTexts : public PlannerWindowTest {
protected:
    PlannerSavedTexts() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28")) {}

    QTemporaryDir out_;
    FileDialogRecorder dialogs_;
};

TEST_F(PlannerSavedTexts, TextsTheFileCannotHoldAreRefusedAndLineBreaksBecomeBlanks)
{
    TForm1& window = form();
    const TextField systemName{"system name", [&] { return systemNameEditor(*window.selectionTab()->Tr); },
                               [&] { return window.project().Systems[0].Name.text(); }};
    const TextField roomName{"room name",
                             [&]() -> QLineEdit* {
                                 QTableWidget& grid = *window.heatGainTab()->SPom;
                                 grid.setCurrentCell(0, 2);
                                 grid.editItem(grid.item(0, 2));
                                 return qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(0, 2)));
                             },
                             [&] { return window.project().Rooms[0].Name.text(); }};
    const TextField project{"project", [&] { return window.reportsTab()->Edit25; },
                            [&] { return window.project().Systems[0].ProjectText; }};
    ClickTab(window, *window.PC1, 1);
    // The page puts the focus on its models a moment after it shows; an editor opened before
    // that would lose the focus, and its text, as the user's would.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.selectionTab()->Timer3->isActive(); }));
    typeTexts(boxes_, {systemName});
    ClickTab(window, *window.PC1, 0);
    typeTexts(boxes_, {roomName});
    ClickTab(window, *window.PC1, 2);
    typeTexts(boxes_, {project});
    saveOpenAndClose(window, dialogs_, boxes_, out_.filePath(QStringLiteral("Офис.ppo")),
                     [&] { expectKept({systemName, roomName, project}); });
}

TEST_F(PlannerSavedTexts, ASystemsNameIsKeptToTheTwentyCharactersASystemKeeps)
{
    SelectionTab& tab = *form().selectionTab();
    ClickTab(form(), *form().PC1, 1);
    renameSystemAtLength(*tab.Tr, *tab.ComboBox1, form().project().Systems[0], [&](const QString& kept) {
        EXPECT_EQ(GridCell(*tab.StringGrid1, 0, 1), kept);  // the rooms list
    });
}

class QuickSavedTexts : public QuickWindowTest {
protected:
    QTemporaryDir out_;
    FileDialogRecorder dialogs_;
};

TEST_P(QuickSavedTexts, TextsTheFileCannotHoldAreRefusedAndLineBreaksBecomeBlanks)
{
    buildSystem();
    TForm1& window = form();
    QuickSelectionTab& tab = page();
    const TextField systemName{"system name", [&] { return systemNameEditor(*tab.Tr); },
                               [&] { return window.project().Systems[0].Name.text(); }};
    const TextField place{"place",
                          [&] {
                              tab.selectNode(window.project().Systems[0].Blocks[0].TreeNode);
                              return tab.Edit7a;
                          },
                          [&] { return window.project().Systems[0].Blocks[0].PlaceName.text(); }};
    const TextField project{"project", [&] { return window.reportsTab()->Edit25; },
                            [&] { return window.project().Systems[0].ProjectText; }};
    typeTexts(boxes_, {systemName, place});
    showPage(3);
    typeTexts(boxes_, {project});
    saveOpenAndClose(window, dialogs_, boxes_,
                     out_.filePath(QStringLiteral("Офис") + QString::fromLatin1(GetParam().extension)),
                     [&] { expectKept({systemName, place, project}); });
}

TEST_P(QuickSavedTexts, ASystemsNameIsKeptToTheTwentyCharactersASystemKeeps)
{
    renameSystemAtLength(*page().Tr, *page().ComboBox1, systems()[0], [](const QString&) {});
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickSavedTexts, ::testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
