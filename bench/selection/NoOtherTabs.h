#pragma once

#include "NoProgressWindow.h"
#include "selection/ui/SelectionLinks.h"

#include <QString>

// The rest of the main window for a unit page measured on its own: it answers which pages are in
// front and does nothing else.
class NoOtherTabs : public SelectionLinks {
public:
    explicit NoOtherTabs(int mainPage) : mainPage_(mainPage) {}

    int mainPage() const override { return mainPage_; }
    int selectionPage() const override { return 0; }
    void showSelectionPage(int) override {}
    void showRoomRow(int) override {}
    void setUpInformationPage() override {}
    void setUpOptionsPage() override {}
    void startPic() override {}
    void clearScheme() override {}
    void AvtoSaveOp(int) override {}
    void openModelPage(bool, const QString&) override {}
    void showReportFields(const QString&, const QString&, const QString&, const QString&) override {}
    ProgressDisplay& progress() override { return progress_; }

private:
    NoProgressWindow progress_;
    int mainPage_;
};
