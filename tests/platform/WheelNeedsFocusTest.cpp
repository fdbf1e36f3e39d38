#include "platform/ui/WheelNeedsFocus.h"

#include "WheelTurn.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QComboBox* listOfFive(QWidget* parent, bool editable = false)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(editable);
    combo->addItems({"1", "2", "3", "4", "5"});
    combo->setCurrentIndex(2);
    return combo;
}

// A page taller than its scroll area with the kinds of control the wheel steps: lists (one
// that takes typing too), spin boxes, and a list in a cell of a grid that scrolls on its own.
class WheelPage : public testing::Test {
protected:
    void SetUp() override
    {
        area_.resize(400, 300);
        auto* content = new QWidget;
        content->resize(380, 2000);
        place(listOfFive(content), 10);
        place(listOfFive(content, true), 40);
        auto* spin = new QSpinBox(content);
        spin->setValue(50);
        place(spin, 70);
        auto* real = new QDoubleSpinBox(content);
        real->setValue(5.5);
        place(real, 100);
        grid_ = new QTableWidget(40, 1, content);
        grid_->setGeometry(10, 130, 200, 120);
        grid_->setCellWidget(0, 0, listOfFive(nullptr));
        field_ = new QLineEdit(content);
        place(field_, 260);
        area_.setWidget(content);
        area_.show();
        area_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area_));
    }

    void place(QWidget* control, int top) { control->setGeometry(10, top, 150, 24); }

    // Every control the wheel steps, with the scroll bar of what lies under it.
    std::vector<std::pair<QWidget*, QScrollBar*>> controls()
    {
        std::vector<std::pair<QWidget*, QScrollBar*>> all;
        for (QWidget* control : area_.widget()->findChildren<QWidget*>()) {
            if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QAbstractSpinBox*>(control))
                continue;
            const bool inGrid = grid_->isAncestorOf(control);
            all.emplace_back(control, (inGrid ? static_cast<QAbstractScrollArea*>(grid_) : &area_)->verticalScrollBar());
        }
        return all;
    }

    static QString value(QWidget* control)
    {
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return combo->currentText();
        return static_cast<QAbstractSpinBox*>(control)->text();
    }

    WheelNeedsFocus rule_;
    QScrollArea area_;
    QTableWidget* grid_ = nullptr;
    QLineEdit* field_ = nullptr;
};

// Over a control without the focus the wheel scrolls the page (or the grid the control sits in)
// and leaves the value; with the focus it steps the value and the page stays.
TEST_F(WheelPage, OnlyAFocusedControlTakesTheWheel)
{
    const auto all = controls();
    ASSERT_EQ(all.size(), 5u);
    for (auto [control, scrolled] : all) {
        SCOPED_TRACE(control->metaObject()->className());
        area_.ensureWidgetVisible(control);
        field_->setFocus();
        const QString before = value(control);
        const int position = scrolled->value();
        TurnWheelOver(*control, -1);
        EXPECT_EQ(value(control), before);
        EXPECT_GT(scrolled->value(), position) << "the wheel did not reach what lies under the control";
        EXPECT_FALSE(control->hasFocus());

        area_.ensureWidgetVisible(control);
        control->setFocus();
        const int focusedPosition = scrolled->value();
        TurnWheelOver(*control, -1);
        EXPECT_NE(value(control), before);
        EXPECT_EQ(scrolled->value(), focusedPosition);
    }
}

// A control made after the rule (a page built on first need, a cell's editor) follows it too.
TEST_F(WheelPage, AControlMadeLaterFollowsTheRule)
{
    QComboBox* late = listOfFive(area_.widget());
    place(late, 300);
    late->show();
    area_.ensureWidgetVisible(late);
    field_->setFocus();
    const int position = area_.verticalScrollBar()->value();
    TurnWheelOver(*late, 1);
    EXPECT_EQ(late->currentIndex(), 2);
    EXPECT_LT(area_.verticalScrollBar()->value(), position);
}

}  // namespace
