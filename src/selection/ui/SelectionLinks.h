#pragma once

#include <QString>

class ProgressDisplay;

// What the selection tab asks of the rest of the main window: the heat-gain tab (the room
// row of the current slot), the information and options pages, the piping page's redraw
// timer, the options saved as the default list, the reports tab's fields, help and the
// progress window. The main window implements it by forwarding each call to the tab or the
// window that owns the operation.
class SelectionLinks {
public:
    virtual ~SelectionLinks() = default;

    // Which pages are in front: the main page control's page and the selection's own.
    virtual int mainPage() const = 0;       // 0 heat gains, 1 selection, 2 reports
    virtual int selectionPage() const = 0;  // 0 units, 1 information, 2 scheme, 3 options
    virtual void showSelectionPage(int page) = 0;

    // The heat-gain tab shows room row `row` (room index + 1) in its editor.
    virtual void showRoomRow(int row) = 0;
    // The information page (TS22) and the options page (TS24) are set up as they are entered.
    virtual void setUpInformationPage() = 0;
    virtual void setUpOptionsPage() = 0;
    // The piping page draws the current system's scheme (its redraw timer Pic); clearScheme
    // leaves it showing none until then.
    virtual void startPic() = 0;
    virtual void clearScheme() = 0;
    // The options of system `system` saved as its default list, when it has none.
    virtual void AvtoSaveOp(int system) = 0;
    // The information page of a model, an outdoor one (VRVoutS) or an indoor one (VRVinS).
    virtual void openModelPage(bool outdoor, const QString& model) = 0;
    // The reports tab's date and the current system's report texts.
    virtual void showReportFields(const QString& date, const QString& project, const QString& customer,
                                  const QString& executor) = 0;

    // The progress window of long operations ("Подождите, пожалуйста."), used through a
    // ProgressScope: the main window takes no input while an operation runs; an operation begun
    // inside another leaves the outer one's window alone.
    virtual ProgressDisplay& progress() = 0;
};
