#pragma once

#include "platform/NumberFormat.h"
#include "project/Project.h"
#include "project/Selection.h"

#include <QObject>

#include <functional>

class Catalogue;
struct PipingState;
class QLabel;
class QWidget;
class QuickSelectionTab;
class SelectionLinks;

// What the page switch of the quick editions works on, owned by the main window.
struct QuickPageSwitchContext {
    Project& project;
    Selection& selection;
    Catalogue& catalogue;
    PipingState& piping;
    SelectionLinks& links;
    NumberFormat numbers;
};

// The quick editions' main page control (PC2) changing its page: the unit page shows the current
// system (or makes the first one); the scheme page ("Схема трубопровода") names the system beside
// "СИСТЕМА:" and, when the system has units and an outdoor unit, sets its scheme up, computes it
// and starts the redraw timer, or says what is missing; the options page is built by the shared
// options tab; the reports page gets its date and texts and every system its scheme and default
// option list. It owns the scheme page's caption (Label45, Label46); the scheme itself is the
// shared piping page's.
class QuickPageSwitch : public QObject {
    Q_OBJECT
public:
    QuickPageSwitch(QWidget& schemePage, QuickSelectionTab& unitsTab, const QuickPageSwitchContext& context);

    // OnChange of PC2: 0 units, 1 scheme, 2 options, 3 reports.
    void PC2Change(int page);

    QLabel* Label46 = nullptr;

private:
    void enterSchemePage();
    void enterReportsPage();
    void guarded(const std::function<void()>& handler);

    QWidget& schemePage_;
    QuickSelectionTab& unitsTab_;
    Project& project_;
    Selection& selection_;
    Catalogue& catalogue_;
    PipingState& piping_;
    SelectionLinks& links_;
    NumberFormat numbers_;
};
