#include "WindowTestHelpers.h"

#include "app/TForm1.h"
#include "app/TForm5.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

void WriteOldFile(const QString& path)
{
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
}

void ExpectSameSystems(const Project& read, const Project& saved,
                       const std::function<void(const TSystema&, const TSystema&)>& more)
{
    ASSERT_EQ(read.Systems.size(), saved.Systems.size());
    for (std::size_t i = 0; i < saved.Systems.size(); ++i) {
        const TSystema &a = read.Systems[i], &b = saved.Systems[i];
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.OutdoorModel, b.OutdoorModel);
        EXPECT_EQ(a.UnitCount, b.UnitCount);
        more(a, b);
    }
}
