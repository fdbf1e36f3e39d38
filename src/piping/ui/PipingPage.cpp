#include "PipingPage.h"
#include "SchemeView.h"

#include "piping/PipeScheme.h"
#include "piping/PipingError.h"
#include "piping/PipingState.h"
#include "piping/SchemeDrawing.h"
#include "platform/Errors.h"
#include "platform/ui/EntryFields.h"
#include "platform/ui/KeyRuleValidator.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowOnScreen.h"
#include "project/Invalidation.h"
#include "selection/OptionsPage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

const QString notANumber = QStringLiteral("Значение \"%1\" не является числом.");

// A combo box that tells when its open list closes, whether a unit was chosen or the list
// dismissed. The platform also asks a closed list to close (the combo hidden, the window
// deactivated): that tells nothing.
class ClosingComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> closedUp;

    void hidePopup() override
    {
        const bool open = view()->isVisible();
        QComboBox::hidePopup();
        if (open && closedUp)
            closedUp();
    }
};

}  // namespace

PipingPage::PipingPage(QWidget& page, QScrollArea& scrollBox, QTimer& pic, const PipingPageContext& context)
    : ScrollBox1(&scrollBox),
      Pic(&pic),
      page_(page),
      project_(context.project),
      selection_(context.selection),
      catalogue_(context.catalogue),
      piping_(context.piping),
      edition_(context.edition),
      numbers_(context.numbers),
      pageShown_(context.pageShown)
{
    ScrollBox1->setBackgroundRole(QPalette::Base);
    Image2 = new SchemeView;
    Image2->setObjectName(QStringLiteral("Image2"));
    ScrollBox1->setWidget(Image2);
    ScrollBox1->setWidgetResizable(false);
    CheckBox2 = new QCheckBox(QStringLiteral("Масштаб 50%"), &page);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(700, 6, 140, 20);
    // The unit chooser and the length panels stand on the scheme itself, so that they scroll with
    // the unit box or pipe they belong to, and are hidden with it when it leaves the view.
    auto* chooser = new ClosingComboBox(Image2);
    chooser->closedUp = [this] { ComboBox7CloseUp(); };
    ComboBox7 = chooser;
    ComboBox7->setObjectName(QStringLiteral("ComboBox7"));
    QFont bold = ComboBox7->font();
    bold.setBold(true);
    ComboBox7->setFont(bold);
    ComboBox7->hide();
    const int segment = LengthWholeDigits(LengthCell::Horizontal), mainLine = LengthWholeDigits(LengthCell::Main);
    Panel3 = lengthPanel("Panel3", MaskEdit1, "MaskEdit1", BitBtn1, "BitBtn1", segment);
    Panel4 = lengthPanel("Panel4", MaskEdit2, "MaskEdit2", BitBtn2, "BitBtn2", segment);
    Panel5 = lengthPanel("Panel5", MaskEdit3, "MaskEdit3", BitBtn3, "BitBtn3", mainLine);

    connect(Pic, &QTimer::timeout, this, &PipingPage::PicTimer);
    connect(CheckBox2, &QCheckBox::clicked, this, &PipingPage::CheckBox2Click);
    connect(ComboBox7, &QComboBox::activated, this, &PipingPage::ComboBox7Change);
    connect(BitBtn1, &QPushButton::clicked, this, &PipingPage::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &PipingPage::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &PipingPage::BitBtn3Click);
    Image2->installEventFilter(this);
    ScrollBox1->viewport()->installEventFilter(this);
    page_.setMouseTracking(true);
    page_.installEventFilter(this);
}

// A hidden panel with "Длина, м", an edit of up to `digits` whole digits and one decimal, and OK.
QFrame* PipingPage::lengthPanel(const char* name, QLineEdit*& edit, const char* editName, QPushButton*& ok,
                                const char* okName, int digits)
{
    auto* panel = new QFrame(Image2);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    auto* caption = new QLabel(QStringLiteral("Длина, м"), panel);
    caption->setGeometry(4, 10, std::max(50, caption->sizeHint().width()), 18);
    // The edit and OK follow the caption, which is as wide as its text.
    const int editLeft = caption->geometry().right() + 3;
    panel->resize(editLeft + 105, 38);
    edit = new QLineEdit(panel);
    edit->setObjectName(QLatin1String(editName));
    edit->setGeometry(editLeft, 8, 50, 22);
    new KeyRuleValidator(*edit, [digits, separator = numbers_.decimalSeparator()](QChar key, const QString& text) {
        return LengthEntryKey(key, text, digits, separator);
    });
    edit->installEventFilter(this);
    WatchShownText(*edit);
    ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QLatin1String(okName));
    ok->setGeometry(editLeft + 54, 6, 46, 26);
    ok->installEventFilter(this);
    connect(edit, &QLineEdit::returnPressed, ok, &QPushButton::click);
    panel->hide();
    return panel;
}

TSystema* PipingPage::currentSystem()
{
    const int s = selection_.CurSys;
    return s >= 0 && std::size_t(s) < project_.Systems.size() ? &project_.Systems[std::size_t(s)] : nullptr;
}

const TSystema* PipingPage::currentSystem() const
{
    const int s = selection_.CurSys;
    return s >= 0 && std::size_t(s) < project_.Systems.size() ? &project_.Systems[std::size_t(s)] : nullptr;
}

bool PipingPage::currentSystemHasScheme() const
{
    const TSystema* system = currentSystem();
    return system && !system->OutdoorModel.isEmpty() && system->UnitCount > 0;
}

// The tick does nothing until the page shows a system with units; then it draws once.
void PipingPage::PicTimer()
{
    const TSystema* system = currentSystem();
    if (!system || system->UnitCount == 0 || !pageShown_())
        return;
    Pic->stop();
    drawScheme();
}

// Only a system with units and an outdoor unit has its matrices prepared for the computation.
void PipingPage::drawScheme()
{
    TSystema* system = currentSystem();
    if (!system || !currentSystemHasScheme())
        return;
    Pic->stop();  // a redraw asked for before this one would only draw the same scheme again
    try {
        ResetSchemeNodes(*system);
        BuildPipeScheme(project_, selection_, catalogue_, piping_, system->UnitCount, piping_.SchemeScale);
    } catch (const UserError& error) {
        clearScheme();
        reportFailure(error);
        return;
    }
    ScreenScheme scheme(project_, selection_.CurSys, piping_.JointNames, piping_.SchemeScale, edition_, numbers_);
    layout_ = scheme.layout();
    Image2->setScheme(std::move(scheme));
    picture_ = QImage();
    if (shownSystem_ != selection_.CurSys) {
        shownSystem_ = selection_.CurSys;
        returnToPlace(*system);
    }
    // The option list follows the scheme an edit changed; an option the catalogue cannot price
    // leaves the list as it was, to be tried again with the next computation.
    try {
        RefreshPipingItems(catalogue_, project_, selection_.CurSys, piping_.SchemeCodes, piping_.SchemeQuantities,
                           numbers_);
        lastFailure_.clear();
    } catch (const UserError& error) {
        reportFailure(error);
    }
}

// A failure is shown once; the same failure again shows nothing until the scheme changes.
void PipingPage::reportFailure(const UserError& error)
{
    if (error.message() != lastFailure_)
        ShowError(error.message(), &page_);
    lastFailure_ = error.message();
}

// The part of the scheme in view, kept for the system shown when another page or system takes
// the page's place; the scheme laid out in another way since (other rows or connections) comes
// back at its top.
void PipingPage::keepPlace()
{
    const TSystema* shown = shownSystem_ >= 0 && std::size_t(shownSystem_) < project_.Systems.size()
                                ? &project_.Systems[std::size_t(shownSystem_)]
                                : nullptr;
    if (!shown || Image2->scheme().isNull())
        return;
    const QPoint scrolled(ScrollBox1->horizontalScrollBar()->value(), ScrollBox1->verticalScrollBar()->value());
    places_[shownSystem_] = {shown->Name.text(), shown->RowSlot, shown->RowUnit, shown->Links, scrolled};
}

void PipingPage::returnToPlace(const TSystema& system)
{
    const auto kept = places_.find(shownSystem_);
    if (kept == places_.end())
        return;
    const SchemePlace& place = kept->second;
    if (place.name != system.Name.text() || place.rows != system.RowSlot || place.units != system.RowUnit
        || place.links != system.Links)
        return;
    ScrollBox1->horizontalScrollBar()->setValue(place.scrolled.x());
    ScrollBox1->verticalScrollBar()->setValue(place.scrolled.y());
}

void PipingPage::clearScheme()
{
    keepPlace();
    shownSystem_ = -1;
    Image2->setScheme(ScreenScheme());
    picture_ = QImage();
    layout_ = SchemeLayout();
    for (QWidget* shown : std::initializer_list<QWidget*>{Panel3, Panel4, Panel5, ComboBox7})
        shown->hide();
}

const QImage& PipingPage::picture() const
{
    const ScreenScheme& scheme = Image2->scheme();
    if (picture_.isNull() && !scheme.isNull())
        picture_ = scheme.picture(QRect(QPoint(0, 0), scheme.size()));
    return picture_;
}

// The pixels around the press point, all the hit-test looks at.
SchemePixels PipingPage::pixelsAround(QPoint at) const
{
    const ScreenScheme& scheme = Image2->scheme();
    const QRect near = QRect(at - QPoint(24, 24), QSize(49, 49)).intersected(QRect(QPoint(0, 0), scheme.size()));
    return {scheme.picture(near), near.topLeft()};
}

void PipingPage::CheckBox2Click()
{
    const TSystema* system = currentSystem();
    const bool outdoorNeeded = edition_ == EditionId::Planner;
    if (!system || system->UnitCount == 0 || (outdoorNeeded && system->OutdoorModel.isEmpty())) {
        CheckBox2->setChecked(false);
        return;
    }
    piping_.SchemeScale = CheckBox2->isChecked() ? 2 : 1;
    drawScheme();
}

// An edit that changed the scheme (`before` is the system as it was) is computed and drawn at
// once, and the option list's kits and total with it; the quantities the dealer typed stay. An
// edit that changed nothing changes nothing.
void PipingPage::edited(const TSystema& before)
{
    TSystema* system = currentSystem();
    if (!system || SchemeShapedAlike(before, *system))
        return;
    OnPipingEdited(before, *system, selection_);
    lastFailure_.clear();
    drawScheme();
}

// A press on the scheme: a branch point, a unit box, a pipe or the main line.
void PipingPage::Image2MouseDown(QPoint at)
{
    TSystema* system = currentSystem();
    if (!system || system->UnitCount == 0 || Image2->scheme().isNull())
        return;
    const SchemeHit hit = HitTestScheme(*system, layout_, pixelsAround(at), at);
    const bool several = system->UnitCount > 1;
    const bool length = hit.kind == SchemeHit::Kind::Length;
    const bool main = length && hit.target.cell == LengthCell::Main;
    if (!length || main || hit.verticalPiece)
        Panel3->hide();
    if (!length || main || !hit.verticalPiece)
        Panel4->hide();
    if (!main)
        Panel5->hide();
    if (hit.kind != SchemeHit::Kind::UnitBox && ComboBox7->isVisible()) {
        ComboBox7->hide();
        Pic->start();
    }
    if (hit.kind == SchemeHit::Kind::BranchPoint && several) {
        moveBranch(hit.row, hit.column);
    } else if (hit.kind == SchemeHit::Kind::UnitBox && several) {
        openUnitChooser(hit.row);
    } else if (main) {
        showPanel(Panel5, MaskEdit3, at + QPoint(0, 5), LengthOf(*system, hit.target), false);
    } else if (length && hit.verticalPiece) {
        target4_ = hit.target;
        showPanel(Panel4, MaskEdit2, at + QPoint(5, 0), LengthOf(*system, hit.target), true);
    } else if (length) {
        target3_ = hit.target;
        showPanel(Panel3, MaskEdit1, at + QPoint(0, 5), LengthOf(*system, hit.target), true);
    }
}

// A row's pipe turned up into another branch column; when the layout that follows would drop a
// length the user typed, only after the user said yes.
void PipingPage::moveBranch(int row, int column)
{
    TSystema* system = currentSystem();
    const TSystema before = *system;
    TSystema moved = before;
    TurnRowUpInto(moved, row, column);
    if (SchemeShapedAlike(before, moved))
        return;
    const std::optional<TSystema> laidOut = ComputedCopy(moved, catalogue_, numbers_);
    if (laidOut && !OnBranchMoved(before, *laidOut, selection_))
        return;
    *system = std::move(moved);
    edited(before);
}

// The panel at the press point on the scheme, with the cell's value selected, so that what is
// typed replaces it.
void PipingPage::showPanel(QFrame* panel, QLineEdit* edit, QPoint at, double value, bool showZero)
{
    edit->clear();
    if (showZero || value != 0)
        edit->setText(numbers_.toText(value));
    panel->move(at);
    KeepInView(*panel);
    panel->show();
    panel->raise();
    edit->setFocus();
    edit->selectAll();
}

// The unit chooser over the unit box of `row`, open, one item per row.
void PipingPage::openUnitChooser(int row)
{
    chooserRow_ = row;
    ComboBox7->clear();
    ComboBox7->setGeometry(layout_.unitX() + 1, layout_.top(row) + 1, layout_.L - 2, layout_.H - 2);
    ComboBox7->addItems(UnitChoices(project_, selection_.CurSys, edition_));
    ComboBox7->setCurrentIndex(row);
    ComboBox7->show();
    ComboBox7->raise();
    ComboBox7->view()->setMinimumWidth(250);
    ComboBox7->showPopup();
}

// The chosen unit goes into the row the chooser stands over.
void PipingPage::ComboBox7Change(int chosen)
{
    TSystema* system = currentSystem();
    if (!system)
        return;
    const TSystema before = *system;
    if (chooserRow_ >= 0 && chosen >= 0)
        MoveUnitToRow(*system, chosen, chooserRow_);
    ComboBox7->hide();
    ResetSchemeNodes(*system);
    edited(before);
    Pic->start();
}

void PipingPage::ComboBox7CloseUp()
{
    ComboBox7->hide();
    if (TSystema* system = currentSystem())
        ResetSchemeNodes(*system);
    Pic->start();
}

void PipingPage::BitBtn1Click()
{
    storeLength(Panel3, MaskEdit1, target3_);
}

void PipingPage::BitBtn2Click()
{
    storeLength(Panel4, MaskEdit2, target4_);
}

void PipingPage::BitBtn3Click()
{
    storeLength(Panel5, MaskEdit3, LengthTarget{LengthCell::Main, 0, 0});
}

// The focus left a length panel (its edit or OK) for a control outside the scheme, or for none
// (a page switch, Save, closing: TakeTypedValue): a length typed there is entered as OK enters
// it. A message box, another window or a press on the scheme (which hides the panel) takes
// nothing.
void PipingPage::panelLeft(QWidget& control, const QFocusEvent& event)
{
    auto* panel = qobject_cast<QFrame*>(control.parentWidget());
    const Qt::FocusReason reason = event.reason();
    if (!panel || !panel->isVisible() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    const QWidget* now = QApplication::focusWidget();
    if (now && (now->window() != page_.window() || ScrollBox1->isAncestorOf(now)))
        return;
    if (panel == Panel3 && ChangedFromShown(*MaskEdit1))
        BitBtn1Click();
    else if (panel == Panel4 && ChangedFromShown(*MaskEdit2))
        BitBtn2Click();
    else if (panel == Panel5 && ChangedFromShown(*MaskEdit3))
        BitBtn3Click();
}

// A length entered: kept when the outdoor unit's limits allow it, else taken back with the
// message; an entry that is no number keeps the panel open. The same length again, or one taken
// back, changes nothing.
void PipingPage::storeLength(QFrame* panel, QLineEdit* edit, const LengthTarget& target)
{
    TSystema* system = currentSystem();
    if (!system)
        return;
    const std::optional<double> length = ReadLengthEntry(edit->text(), numbers_);
    if (!length) {
        ShowError(notANumber.arg(edit->text()), &page_);
        return;
    }
    const TSystema before = *system;
    if (const std::optional<QString> refusal = StoreLength(*system, target, *length, edition_))
        ShowInformation(*refusal, &page_);
    closeLengthPanel(*panel);
    edited(before);
}

// The panel goes and the focus goes back to the scheme the panel was opened on, also when a
// message box has taken the window's activation meanwhile: the window's first control ("Новый")
// would take it otherwise, and Space would start a new project.
void PipingPage::closeLengthPanel(QWidget& panel)
{
    panel.hide();
    ScrollBox1->setFocus();
    Pic->start();
}

void PipingPage::hideLengthPanels()
{
    for (QFrame* panel : {Panel3, Panel4})
        if (panel->isVisible()) {
            panel->hide();
            Pic->start();
        }
}

// A mouse wheel's notch (an angle of 120) scrolls the scheme by 50 pixels, up and down or, turned
// sideways, left and right; the smaller steps of a touchpad scroll it in proportion, so that a
// stream of them moves it as far as their sum: the angle not yet scrolled as whole pixels goes
// with the next step.
void PipingPage::scrollByWheel(QPoint angle)
{
    constexpr int notch = 120, pixels = 50;
    const auto cut = [](QPoint p, int by) { return QPoint(p.x() / by, p.y() / by); };  // toward zero
    wheelAngle_ += angle;
    const QPoint due = cut(wheelAngle_ * pixels, notch);
    const QPoint step = due - wheelMoved_;
    const QPoint notches = cut(wheelAngle_, notch);
    wheelAngle_ -= notches * notch;
    wheelMoved_ = due - notches * pixels;
    for (auto [bar, by] : {std::pair{ScrollBox1->horizontalScrollBar(), step.x()},
                           std::pair{ScrollBox1->verticalScrollBar(), step.y()}})
        bar->setValue(bar->value() - by);
}

// Presses on the picture; the wheel scrolls the scheme; moving over the page outside the scroll
// box hides the segment panels; Escape in a length panel hides it.
bool PipingPage::eventFilter(QObject* watched, QEvent* event)
{
    // The second press of a double-click arrives as a double-click, which would give the focus to
    // the scroll box, away from the length panel the press opens: it is a press like the first.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == Image2 && press) {
        // A press on a panel or the chooser that they pass on is theirs, not one on the scheme.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (const QWidget* over : std::initializer_list<const QWidget*>{Panel3, Panel4, Panel5, ComboBox7})
            if (over->isVisible() && over->geometry().contains(at))
                return true;
        ScrollBox1->setFocus();
        Image2MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Wheel) {
        scrollByWheel(static_cast<QWheelEvent*>(event)->angleDelta());
        return true;
    }
    if (watched == &page_ && event->type() == QEvent::MouseMove)
        hideLengthPanels();
    const QObject* panelControls[] = {MaskEdit1, BitBtn1, MaskEdit2, BitBtn2, MaskEdit3, BitBtn3};
    if (event->type() == QEvent::FocusOut && std::ranges::find(panelControls, watched) != std::end(panelControls))
        panelLeft(*static_cast<QWidget*>(watched), *static_cast<QFocusEvent*>(event));
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && (watched == MaskEdit1 || watched == MaskEdit2 || watched == MaskEdit3)) {
        closeLengthPanel(*static_cast<QWidget*>(watched)->parentWidget());  // the length stays
        return true;
    }
    return false;
}
