#pragma once

class ProgressDisplay;

// What the heat-gain tab asks of the rest of the main window: which page is in front, the
// selection tab's operations that a changed room sets off, the report button, help and the
// progress window. The main window implements it by forwarding each call to the tab or the
// window that owns the operation.
class HeatGainLinks {
public:
    virtual ~HeatGainLinks() = default;

    // The heat-gain tab is the page in front.
    virtual bool heatGainPageShown() const = 0;
    // The selection tab is in front with its page "Выбор блоков".
    virtual bool unitsPageShown() const = 0;

    // The selection tab: its "рассчитывать систему" box, the room verdicts of the current
    // system, the outdoor-unit capacities (and Timer3, which follows them), the systems tree,
    // the indoor-unit candidates, the information panel and the loads column of its rooms list.
    virtual bool CheckBox1Checked() const = 0;
    virtual void CzvPom() = 0;
    virtual void VneshCvt() = 0;
    virtual void startTimer3() = 0;
    virtual void ShowTree(int system) = 0;
    virtual void ShowTabl(int system, int slot, int unit) = 0;
    virtual void OtbrSys() = 0;
    virtual void showRoomLoads() = 0;

    // The heat-load report of every room (the tab's "Отчет").
    virtual void OtchCl() = 0;
    // Help on the heat-gain tab (the tab's "Инструкция").
    virtual void doHelp() = 0;

    // The progress window of long operations, used through a ProgressScope: the main window
    // takes no input while an operation runs.
    virtual ProgressDisplay& progress() = 0;
};
