// The planner builds its selection pages and its reports tab when they are first shown or first
// needed, not at the start. Built late, a page shows what it would have shown had it been built
// at the start: the same controls, shown or hidden alike, holding the same project.
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "TemporaryHome.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// What a control shows: the text of a label or an edit, the rows of a grid, the nodes of a tree.
QString shownContent(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text();
    QStringList cells;
    if (const auto* grid = qobject_cast<const QTableWidget*>(&control)) {
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                cells << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
    }
    if (const auto* tree = qobject_cast<const QTreeWidget*>(&control)) {
        for (QTreeWidgetItemIterator node(const_cast<QTreeWidget*>(tree)); *node; ++node)
            cells << (*node)->text(0);
    }
    return cells.join(QLatin1Char('|'));
}

// Every control shown on the main window's pages: its kind, name, place and what it shows.
QStringList shownControls(const TForm1& form)
{
    QStringList shown;
    for (const QWidget* control : form.PC1->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        const QRect place = control->geometry();
        shown << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                     .arg(QLatin1String(control->metaObject()->className()), control->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(shownContent(*control));
    }
    shown.sort();
    return shown;
}

// Brings every page and sub-page to front as the user does and notes what each shows, one line
// per control; the window stays usable throughout.
std::string seenOnEveryPage(TForm1& form)
{
    QStringList seen;
    for (int page : {1, 2, 0}) {
        ClickTab(form, *form.PC1, page);
        const int subPages = form.PC1->currentWidget() == form.TS2 ? form.PC2->count() : 1;
        for (int sub = 1; sub <= subPages; ++sub) {
            if (subPages > 1)
                ClickTab(form, *form.PC2, sub % subPages);
            seen << QStringLiteral("page %1.%2").arg(page).arg(sub % subPages) << shownControls(form);
            ExpectWindowUsable(form);
        }
    }
    return seen.join(QLatin1Char('\n')).toStdString();
}

// When the planner's pages are built: before the window shows, at their first need (the user
// goes to them before the window builds them itself), or a moment after the window shows.
enum class Built { AtTheStart, OnFirstNeed, WhileTheUserLooks };

class PagesOnFirstNeed : public ::testing::Test {
protected:
    // A planner started in `environment`, its pages built as `built` says; `job` runs in the
    // shown window, then every page is visited.
    std::string seenAfter(StartupEnvironment environment, Built built, const std::function<void(TForm1&)>& job)
    {
        environment.pagesBuiltAfter = built == Built::WhileTheUserLooks ? std::chrono::milliseconds(10)
                                                                         : std::chrono::hours(1);
        ProgramWindows windows = CreateProgramWindows(Edition::planner(), environment);
        TForm1& form = *windows.Form1;
        if (built == Built::AtTheStart) {
            EXPECT_NE(form.selectionTab(), nullptr);
            EXPECT_NE(form.reportsTab(), nullptr);
        }
        ShowMainWindow(form);
        job(form);
        return seenOnEveryPage(form);
    }

    TemporaryHome home_;
    ProgramFolder folder_{Edition::planner()};
    MessageBoxRecorder boxes_;
};

// Pages first built as the user brings them to front (controls made on a page already shown)
// show the same as pages built before the window showed.
TEST_F(PagesOnFirstNeed, PagesBuiltWhenFirstShownShowWhatPagesBuiltAtTheStartShow)
{
    boxes_.setDefaultAnswer(MessageAnswer::Ok);
    QString system;
    const auto makeSystem = [&system](TForm1& form) {
        MakePlannerSystem(form, {QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"));
        ASSERT_EQ(form.project().Systems.size(), 1u);
        system = form.project().Systems[0].Name.text();
    };
    const std::string atTheStart = seenAfter(folder_.environment(), Built::AtTheStart, makeSystem);
    const std::string onFirstShow = seenAfter(folder_.environment(), Built::OnFirstNeed, makeSystem);
    EXPECT_EQ(onFirstShow, atTheStart);
    EXPECT_NE(atTheStart.find(system.toStdString()), std::string::npos) << system.toStdString();
}

// Left alone a moment after the window shows, the planner builds the pages not shown yet; they
// show then what pages built at the start show.
TEST_F(PagesOnFirstNeed, PagesBuiltWhileTheUserLooksShowWhatPagesBuiltAtTheStartShow)
{
    boxes_.setDefaultAnswer(MessageAnswer::Ok);
    const auto waitForThePages = [](TForm1& form) {
        ASSERT_TRUE(QTest::qWaitFor([&form] { return form.NiceGrid1 != nullptr; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.reportsPage->findChildren<QWidget*>().isEmpty(); }, 5000));
        MakePlannerSystem(form, {QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"));
    };
    const std::string atTheStart = seenAfter(folder_.environment(), Built::AtTheStart, waitForThePages);
    const std::string whileLooking = seenAfter(folder_.environment(), Built::WhileTheUserLooks, waitForThePages);
    EXPECT_EQ(whileLooking, atTheStart);
}

// A project named on the command line opens before any page but the heat-gain tab was shown:
// every page then shows it as pages built at the start do.
TEST_F(PagesOnFirstNeed, AProjectOpenedAtTheStartShowsOnEveryPageVisitedLater)
{
    boxes_.setDefaultAnswer(MessageAnswer::Ok);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("Office.ppo"));
    {
        FileDialogRecorder dialogs;
        ProgramWindows maker = CreateProgramWindows(Edition::planner(), folder_.environment());
        ShowMainWindow(*maker.Form1);
        MakePlannerSystem(*maker.Form1, {QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"));
        dialogs.queueAnswer(path);
        maker.Form1->TButSave->click();
        ASSERT_TRUE(QFile::exists(path));
    }
    StartupEnvironment withProject = folder_.environment();
    withProject.arguments = QStringList{path};
    QString system;
    const auto opened = [&system](TForm1& form) {
        ASSERT_EQ(form.project().Systems.size(), 1u);
        system = form.project().Systems[0].Name.text();
    };
    const std::string atTheStart = seenAfter(withProject, Built::AtTheStart, opened);
    const std::string onFirstNeed = seenAfter(withProject, Built::OnFirstNeed, opened);
    EXPECT_EQ(onFirstNeed, atTheStart);
    EXPECT_NE(atTheStart.find(system.toStdString()), std::string::npos) << system.toStdString();
}

}  // namespace
