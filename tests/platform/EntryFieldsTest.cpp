#include "platform/ui/EntryFields.h"

#include "platform/ui/KeyRuleValidator.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Two fields of a window: the one entered and the one the focus goes to.
class EntryFields : public testing::Test {
protected:
    void SetUp() override
    {
        field_.move(0, 0);
        other_.move(0, 40);
        // A separator key becomes ',' as the programs' number fields make it.
        new KeyRuleValidator(field_, [](QChar key, const QString&) {
            return key == QLatin1Char('.') ? std::optional(QLatin1Char(',')) : std::optional(key);
        });
        ConnectEntry(field_, [this] { entered_ << field_.text(); });
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        field_.setText(QStringLiteral("6"));
    }

    void type(const char* keys)
    {
        field_.setFocus();
        field_.selectAll();
        QTest::keyClicks(&field_, QString::fromLatin1(keys));
    }

    void leave() { other_.setFocus(); }

    QWidget window_;
    QLineEdit field_{&window_};
    QLineEdit other_{&window_};
    QStringList entered_;
};

TEST_F(EntryFields, AFieldLeftWithTheTextItShowedEntersNothing)
{
    field_.setFocus();
    leave();
    type("6");
    leave();
    type("7");
    QTest::keyClick(&field_, Qt::Key_Backspace);
    QTest::keyClicks(&field_, QStringLiteral("6"));
    leave();
    EXPECT_TRUE(entered_.isEmpty()) << entered_.join(' ').toStdString();
}

TEST_F(EntryFields, ATypedTextIsEnteredOnceAndEnterAlways)
{
    type("7.5");
    leave();
    EXPECT_EQ(entered_, QStringList{QStringLiteral("7,5")});
    field_.setFocus();
    leave();  // what was entered is what the field shows now
    EXPECT_EQ(entered_.size(), 1);
    field_.setFocus();
    QTest::keyClick(&field_, Qt::Key_Return);
    EXPECT_EQ(entered_.size(), 2);
    leave();
    EXPECT_EQ(entered_.size(), 2);
    // The program's own text is what the field shows.
    field_.setText(QStringLiteral("8"));
    field_.setFocus();
    leave();
    EXPECT_EQ(entered_.size(), 2);
    type("7,5");
    leave();
    EXPECT_EQ(entered_.size(), 3);
}

}  // namespace
