/*
 * Builds the reports-tab fixture and its helpers. BalancedSystem fills a system within fixed
 * limits. The constructor wires the tab to the project, the edition's catalogue, the viewer and
 * the recording links. press and pressAnswering return only the message texts shown during that
 * one press.
 */
#include "ReportsTabFixture.h"

#include "WindowTestHelpers.h"

#include <QFile>
#include <QPushButton>

TSystema BalancedSystem(const QString& name, const QString& outdoorModel, int indexSum, const QString& optionCodes)
{
    TSystema s;
    s.Name = name;
    s.OutdoorModel = outdoorModel;
    s.ModuleCount = 1;
    s.MinUnits = 1;
    s.MaxUnits = 10;
    s.MinIndexSum = 10;
    s.MaxIndexSum = 100;
    s.IndexSum = indexSum;
    s.UnitCount = 2;
    s.OptCodes = optionCodes;
    s.OptQuantities = QStringLiteral("1,5;1");
    return s;
}

ReportsTabFixture::ReportsTabFixture(const Edition& edition, const DistributorContacts& distributor)
    : folder_(edition),
      catalogue_(folder_.path(edition.catalogueFile), NumberFormat()),
      viewer_(folder_.documents, folder_.environment().cacheDir),
      tab_(page_,
           ReportsTabContext{project_, catalogue_, edition.id, NumberFormat(), folder_.programDir(), viewer_,
                             distributor},
           links_)
{
    // links_.progressWindow watches page_, the widget the tab is built on.
    links_.progressWindow.watch(page_);
    boxes_.setDefaultAnswer(MessageAnswer::Ok);
}

QStringList ReportsTabFixture::press(QPushButton* button)
{
    // Counting the records before the click lets MessageTexts return only the boxes this press
    // showed.
    const auto before = boxes_.records().size();
    button->click();
    return MessageTexts(boxes_, before);
}

QStringList ReportsTabFixture::pressAnswering(QPushButton* button, const std::optional<QString>& chosen)
{
    dialogs_.queueAnswer(chosen);
    return press(button);
}

void ReportsTabFixture::expectReplacedOnlyOnYes(QPushButton* button, const QString& path)
{
    WriteOldFile(path);
    boxes_.queueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(pressAnswering(button, path),
              QStringList{QStringLiteral("Файл с таким именем существует.\r      Перезаписать файл?")});
    // Cancel must leave the old file at the 3 bytes the check expects.
    EXPECT_EQ(QFile(path).size(), 3);
    boxes_.queueAnswer(MessageAnswer::Yes);
    // On Yes the only box is the overwrite question, and the new file is then shown.
    EXPECT_EQ(pressAnswering(button, path).size(), 1);
    EXPECT_EQ(shown(), QStringList{path});
}
