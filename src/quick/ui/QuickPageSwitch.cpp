/*
 * Reacts to the quick editions' main page control changing page. It prepares the scheme and
 * reports pages here, hands the units page to QuickSelectionTab and the options page to
 * SelectionLinks. Every step works on the Project, Selection, Catalogue and PipingState the
 * context refers to, so what each page shows follows selection_.CurSys. The units, scheme and
 * reports handlers run through RunGuarded on the scheme page.
 */
#include "QuickPageSwitch.h"

#include "QuickSelectionTab.h"
#include "piping/PipeScheme.h"
#include "piping/PipingState.h"
#include "quick/QuickPageSetUp.h"
#include "quick/messages.h"
#include "selection/SchemeMatrices.h"
#include "selection/SystemRecords.h"
#include "selection/ui/HandlerGuard.h"
#include "selection/ui/SelectionLinks.h"

#include <QDate>
#include <QLabel>

QuickPageSwitch::QuickPageSwitch(QWidget& schemePage, QuickSelectionTab& unitsTab,
                                 const QuickPageSwitchContext& context)
    : schemePage_(schemePage),
      unitsTab_(unitsTab),
      project_(context.project),
      selection_(context.selection),
      catalogue_(context.catalogue),
      piping_(context.piping),
      links_(context.links),
      numbers_(context.numbers)
{
    // Both labels are parented to the scheme page, which owns and deletes them; Label46 holds the
    // caption that enterSchemePage writes.
    auto* title = new QLabel(QuickMessages::SchemeTitle, &schemePage);
    title->setObjectName(QStringLiteral("Label45"));
    title->setGeometry(8, 6, 70, 20);
    Label46 = new QLabel(&schemePage);
    Label46->setObjectName(QStringLiteral("Label46"));
    Label46->setGeometry(80, 6, 600, 20);
}

void QuickPageSwitch::PC2Change(int page)
{
    switch (page) {
    case 0:
        guarded([this] { unitsTab_.enterPage(); });
        break;
    case 1:
        guarded([this] { enterSchemePage(); });
        break;
    case 2:
        links_.setUpOptionsPage();
        break;
    case 3:
        guarded([this] { enterReportsPage(); });
        break;
    default:
        break;
    }
}

// The system named, and its scheme laid out (anew when marked) and computed; the redraw timer
// draws it once the page shows. Nothing of the scheme shown before stays.
void QuickPageSwitch::enterSchemePage()
{
    // Cleared first, so a system without a scheme shows no leftover drawing.
    links_.clearScheme();
    const SchemePageState state = SchemePageStateOf(project_, selection_.CurSys);
    Label46->setText(state.caption);
    // Without a scheme, only the caption is shown, and it then says what is missing.
    if (!state.hasScheme)
        return;
    TSystema& system = project_.Systems[std::size_t(selection_.CurSys)];
    SetUpSchemeMatrices(system, SchemeSetUpMode::SchemePage, selection_.SchemeDirty);
    // The scheme is computed for the system's unit count at the piping page's current scale.
    BuildPipeScheme(project_, selection_, catalogue_, piping_, system.UnitCount, piping_.SchemeScale);
    links_.startPic();
}

// Today's date and the current system's report texts, then every system ready for the reports.
void QuickPageSwitch::enterReportsPage()
{
    const QDate today = QDate::currentDate();
    const int s = selection_.CurSys;
    // An out-of-range CurSys, such as -1 with no systems, gives empty project, customer and
    // executor texts instead of a lookup.
    const TSystema* current = s >= 0 && std::size_t(s) < project_.Systems.size() ? &project_.Systems[std::size_t(s)]
                                                                                 : nullptr;
    links_.showReportFields(ReportDateText(today.year(), today.month(), today.day()),
                            current ? current->ProjectText : QString(), current ? current->CustomerText : QString(),
                            current ? current->ExecutorText : QString());
    // Runs after the fields are shown and prepares every system, not only the current one.
    PrepareQuickReports(catalogue_, project_, selection_, piping_, numbers_);
}

void QuickPageSwitch::guarded(const std::function<void()>& handler)
{
    RunGuarded(schemePage_, handler);
}
