/*
 * Checks two appearance rules of the programs. Once Qt's Russian translations are installed, a
 * question box and a non-native save dialog must show no English button or label text. The clock's
 * time format must drop the zone field and keep the rest. Texts are stripped of accelerator
 * ampersands before they are compared.
 */
#include "app/ProgramAppearance.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drops every '&' so mnemonic markers such as "&Yes" play no part in a comparison; the copy taken
// by value is what gets changed.
QString withoutAccelerator(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Qt's own dialogs speak Russian once the programs' start-up has loaded Qt's translations: the
// question boxes and the file dialogs.
TEST(ProgramAppearance, QtsOwnDialogsSpeakRussian)
{
    QTranslator* russian = InstallQtRussianTexts();
    ASSERT_NE(russian, nullptr) << "Qt's Russian translations are not installed";

    const std::unique_ptr<QMessageBox> box =
        createMessageBox(MessageKind::Warning, QStringLiteral("Сохранить изменения?"), MessageButtons::YesNoCancel, nullptr);
    QStringList buttons;
    for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        buttons << withoutAccelerator(box->button(button)->text());
    EXPECT_EQ(buttons, QStringList({"Да", "Нет", "Отмена"}));

    QFileDialog dialog;
    // Only the non-native dialog is built from Qt widgets, which findChild can reach by their
    // object names.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList english = {"Look in:", "File name:", "Files of type:", "Save", "Cancel"};
    QStringList shown;
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
        shown << withoutAccelerator(dialog.findChild<QLabel*>(QLatin1String(name))->text());
    for (QPushButton* button : dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
        shown << withoutAccelerator(button->text());
    // Compares against the English texts rather than exact Russian ones, so any translation passes
    // as long as no text stays English.
    for (const QString& text : shown)
        EXPECT_FALSE(english.contains(text)) << text.toStdString();

    // Takes the translator out again so later tests in the same process do not run with Russian
    // texts.
    QCoreApplication::removeTranslator(russian);
    delete russian;
}

// The clock shows the locale's long time without the time zone.
TEST(ProgramAppearance, TheClockLeavesOutTheTimeZone)
{
    // The zone token 't', in any count and at either end, goes together with the space beside it;
    // quoted text and AP stay, and a format without 't' comes back unchanged.
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm:ss AP t", "h:mm:ss AP"},
        {"t HH:mm:ss", "HH:mm:ss"},
        {"HH:mm:ss tttt", "HH:mm:ss"},
        {"HH 'at' mm t", "HH 'at' mm"},
        {"H:mm:ss", "H:mm:ss"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeFormatWithoutZone(QString::fromLatin1(c.format)), QString::fromLatin1(c.expected)) << c.format;
    EXPECT_EQ(LongTimeText(QLocale::c(), QTime(20, 11, 29)), "20:11:29");
    // The Russian long format pads the hour, so 9:05:07 reads "09:05:07".
    EXPECT_EQ(LongTimeText(QLocale(QLocale::Russian, QLocale::Russia), QTime(9, 5, 7)), "09:05:07");
}

}  // namespace
