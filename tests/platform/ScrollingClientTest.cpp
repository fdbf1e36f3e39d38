#include "platform/ui/ScrollingClient.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window whose client is three times as high as its view: a field at the top, one in the
// middle, out of view, and a page control of two pages at the top.
class SmallWindow : public testing::Test {
protected:
    void SetUp() override
    {
        auto* content = new QWidget;
        content->setMinimumSize(300, 900);
        top_ = field(content, 10);
        middle_ = field(content, 450);
        pages_ = new QTabWidget(content);
        pages_->setGeometry(150, 10, 140, 100);
        pages_->addTab(new QWidget, QStringLiteral("1"));
        pages_->addTab(new QWidget, QStringLiteral("2"));
        client_ = new ScrollingClient(content, &window_);
        client_->followPages({pages_}, [this] { return pages_->currentWidget(); });
        window_.resize(320, 300);
        client_->resize(320, 300);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    static QLineEdit* field(QWidget* content, int top)
    {
        auto* edit = new QLineEdit(content);
        edit->setGeometry(10, top, 100, 24);
        return edit;
    }

    QWidget window_;
    ScrollingClient* client_ = nullptr;
    QLineEdit *top_ = nullptr, *middle_ = nullptr;
    QTabWidget* pages_ = nullptr;
};

// Focus the program moves on (a field hidden or disabled while it has it, a field given it)
// leaves the client where it is.
TEST_F(SmallWindow, FocusHandedOverLeavesTheClient)
{
    const std::pair<const char*, std::function<void(QLineEdit&)>> handOvers[] = {
        {"hidden", [](QLineEdit& edit) { edit.hide(); }},
        {"disabled", [](QLineEdit& edit) { edit.setEnabled(false); }},
        {"given", [this](QLineEdit&) { middle_->setFocus(); }},
    };
    for (const auto& [name, handOver] : handOvers) {
        SCOPED_TRACE(name);
        top_->show();
        top_->setEnabled(true);
        top_->setFocus();
        client_->setPosition({0, 0});
        handOver(*top_);
        QCoreApplication::processEvents();
        EXPECT_EQ(client_->position(), QPoint(0, 0));
    }
}

// Tab to the field out of view brings it to the view's bottom edge, Shift+Tab back to the top
// one; each page then shows from where it was left.
TEST_F(SmallWindow, TabBringsAControlInAsFarAsItNeeds)
{
    top_->setFocus();
    QTest::keyClick(top_, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), middle_);
    const int view = client_->viewport()->height();
    EXPECT_EQ(client_->position(), QPoint(0, 450 + 24 - view));
    QTest::keyClick(middle_, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), top_);
    EXPECT_EQ(client_->position(), QPoint(0, 10));

    pages_->setCurrentIndex(1);
    EXPECT_EQ(client_->position(), QPoint(0, 0));
    client_->setPosition({0, 70});
    pages_->setCurrentIndex(0);
    EXPECT_EQ(client_->position(), QPoint(0, 10));
    pages_->setCurrentIndex(1);
    EXPECT_EQ(client_->position(), QPoint(0, 70));
}

}  // namespace
