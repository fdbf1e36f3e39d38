// The condition edits of the system panel: their key filters, the 10 ms timers that store the
// humidity and the required capacity, and the temperatures stored when their edit is left.
#include "QuickSelectionTab.h"

#include "platform/ui/EntryFields.h"
#include "platform/ui/KeyRuleValidator.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PressedLook.h"
#include "platform/ui/SavedTextEdits.h"
#include "quick/ConditionEntry.h"
#include "quick/QuickSystems.h"
#include "quick/messages.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// The character a key press stands for in the filters: Backspace '\b', Enter '\r', else its
// text; empty for keys that type nothing (arrows, Delete, Tab), which the edits take as they are.
QChar typedChar(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace)
        return QLatin1Char('\b');
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return QLatin1Char('\r');
    const QString text = key.text();
    return text.size() == 1 && text[0].isPrint() ? text[0] : QChar();
}

// The focus went to another control of the window; a message box, a menu or another window
// taking the focus leaves the edit where it is.
bool leavesTheEdit(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

// Runs an edit's key filter before the edit sees the key, and its handlers for leaving the edit
// and releasing a key. Owned by the page, so that it goes with the page before the edits do.
class EditKeys : public QObject {
public:
    using Filter = std::function<KeyResult(QChar key, const QString& text)>;

    EditKeys(QObject* page, QLineEdit& edit, Filter filter, QChar separator)
        : QObject(page), edit_(edit), filter_(std::move(filter)), separator_(separator)
    {
        edit.installEventFilter(this);
        if (!filter_)
            return;
        // Pasted or dropped text is taken as if typed key by key, and is stored as typed keys are.
        // The validator belongs to the edit, which outlives this object: it keeps copies.
        new KeyRuleValidator(edit, [filter = filter_, separator](QChar key, const QString& text) {
            switch (filter(key, text).verdict) {
            case KeyVerdict::Pass: return std::optional(key);
            case KeyVerdict::InsertSeparator: return std::optional(separator);
            case KeyVerdict::Drop: break;
            }
            return std::optional<QChar>();
        });
        connect(&edit, &QLineEdit::textEdited, this, [this] {
            if (startTimer && !insertingSeparator_)
                startTimer();
        });
    }

    std::function<void()> startTimer;  // the value is stored a moment later
    std::function<void(Qt::FocusReason)> left;  // the edit lost the focus, for this reason
    std::function<void()> released;    // a key was released
    std::function<bool()> takesKeys;   // whether the edit takes any typed key now

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && left && leavesTheEdit(static_cast<QFocusEvent&>(*event)))
            left(static_cast<QFocusEvent&>(*event).reason());
        if (event->type() == QEvent::KeyRelease && released)
            released();
        if (event->type() != QEvent::KeyPress)
            return false;
        return keyPressed(static_cast<QKeyEvent&>(*event));
    }

private:
    bool keyPressed(const QKeyEvent& key)
    {
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;  // shortcuts (paste among them) are the edit's; its validator checks the text
        if (key.key() == Qt::Key_Delete) {
            if (startTimer)
                startTimer();
            return false;
        }
        const QChar typed = typedChar(key);
        if (typed.isNull())
            return false;
        if (takesKeys)
            return !takesKeys();
        if (!filter_)
            return false;
        const KeyResult result = filter_(typed, edit_.text());
        if (result.startsTimer && startTimer)
            startTimer();
        if (result.verdict == KeyVerdict::InsertSeparator) {
            insertingSeparator_ = true;
            edit_.insert(QString(separator_));
            insertingSeparator_ = false;
        }
        return result.verdict != KeyVerdict::Pass;
    }

    QLineEdit& edit_;
    Filter filter_;
    QChar separator_;
    // While a typed separator key puts the separator in: whether that key starts the timer is its
    // own verdict's to say; any other change, a paste whatever it puts in, starts it.
    bool insertingSeparator_ = false;
};

}  // namespace

void QuickSelectionTab::wireConditionEdits()
{
    const QChar separator = numbers_.decimalSeparator();
    auto temperature = [separator](QChar key, const QString& text) { return TemperatureKey(key, text, separator); };
    auto* indoor = new EditKeys(this, *Edit5, temperature, separator);
    indoor->left = [this](Qt::FocusReason) { guarded([this] { Edit5Exit(); }); };
    auto* outdoor = new EditKeys(this, *Edit4, temperature, separator);
    outdoor->left = [this](Qt::FocusReason reason) {
        guarded([this, reason] { Edit4Exit(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason); });
    };
    // Enter leaves the outdoor temperature as Tab does.
    connect(Edit4, &QLineEdit::returnPressed, this, [this] { Edit3->setFocus(Qt::TabFocusReason); });
    auto* humidity = new EditKeys(this, *Edit17, HumidityKey, separator);
    humidity->startTimer = [this] { VlazEd->start(); };
    humidity->left = [this](Qt::FocusReason) { guarded([this] { Edit17Exit(); }); };
    auto* required = new EditKeys(
        this, *Edit2, [separator](QChar key, const QString& text) { return RequiredCapKey(key, text, separator); }, separator);
    required->startTimer = [this] { QpEd->start(); };
    // A field left before its short timer has run takes what was typed first.
    required->left = [this](Qt::FocusReason) {
        if (QpEd->isActive())
            guarded([this] { QpEdTimer(); });
    };
    // The edits take no more than what is read of them or kept, typed or pasted, so what the
    // user sees is what the system holds.
    for (QLineEdit* edit : {Edit5, Edit4, Edit17, Edit2})
        edit->setMaxLength(ConditionTextWidth);
    Edit7a->setMaxLength(PlaceNameWidth);
    KeepToSavedText(*Edit7a);  // the place name goes into the project file
    auto* place = new EditKeys(this, *Edit7a, {}, separator);
    place->takesKeys = [this] {
        const TSystema* system = currentSystem();
        const int unit = selection_.CurBlock;
        const bool selected = system && unit >= 0 && std::size_t(unit) < system->Blocks.size();
        return PlaceNameTakesKeys(selected, selected ? system->Blocks[std::size_t(unit)].PlaceName.text() : QString());
    };
    place->released = [this] { guarded([this] { Edit7aKeyUp(); }); };
    connect(VlazEd, &QTimer::timeout, this, [this] { guarded([this] { VlazEdTimer(); }); });
    connect(QpEd, &QTimer::timeout, this, [this] { guarded([this] { QpEdTimer(); }); });
    connect(TrEd, &QTimer::timeout, this, [this] { guarded([this] { TrEdTimer(); }); });
    connect(TsEd, &QTimer::timeout, this, [this] { guarded([this] { TsEdTimer(); }); });
}

void QuickSelectionTab::showTemperature(QLineEdit& edit, double value)
{
    edit.setText(numbers_.toText(value));
}

// A temperature edit left: its value stored when in range; otherwise (an empty edit too) the
// stored value shown again and the range message a moment later. Then the candidates, the
// operability and the outdoor list follow the system's conditions.
void QuickSelectionTab::leaveTemperature(QLineEdit& edit, double& field, double lowest, double highest,
                                         QTimer& rangeTimer, bool indoor)
{
    const ConditionText read = ReadConditionText(edit.text(), true);
    if (read.rewritten)
        edit.setText(read.text);
    if (EnterTemperature(field, read.text, lowest, highest, numbers_) == TemperatureEntry::Refused) {
        showTemperature(edit, field);
        rangeTimer.start();
    }
    TSystema& system = *currentSystem();
    if (indoor)
        UpdateIndoorEnthalpy(system);
    ShowTabl(selection_.CurSys, selection_.CurBlock);
    RasSys();
    VneshCvt();
}

// The condition fields store only what was typed into them, into the system the panel was filled
// from (PanelSource): leaving a field that still shows a deleted or another system stores nothing.
void QuickSelectionTab::Edit5Exit()
{
    if (panel_.typedFor(*Edit5, selection_.CurSys))
        indoorTemperatureLeft();
}

// Left with Tab or Enter (`movesOn`), the focus goes on to "Рассчитать"; left with a click, it
// stays where the user clicked, so that what is typed next goes there.
void QuickSelectionTab::Edit4Exit(bool movesOn)
{
    TSystema* system = currentSystem();
    if (!system)
        return;
    if (panel_.typedFor(*Edit4, selection_.CurSys)) {
        leaveTemperature(*Edit4, system->OutdoorTemp, OutdoorTempMin, OutdoorTempMax, *TsEd, false);
        MarkShown(*Edit4);
    }
    if (movesOn)
        Edit3->setFocus();
}

// Leaving the humidity checks the indoor temperature again with the new humidity.
void QuickSelectionTab::Edit17Exit()
{
    if (VlazEd->isActive())
        VlazEdTimer();  // the humidity typed just before leaving is taken first
    if (!panel_.typedFor(*Edit17, selection_.CurSys))
        return;
    MarkShown(*Edit17);
    indoorTemperatureLeft();
}

void QuickSelectionTab::indoorTemperatureLeft()
{
    if (TSystema* system = currentSystem())
        leaveTemperature(*Edit5, system->IndoorTemp, IndoorTempMin, IndoorTempMax, *TrEd, true);
    MarkShown(*Edit5);
}

void QuickSelectionTab::VlazEdTimer()
{
    VlazEd->stop();
    TSystema* system = currentSystem();
    if (!system || !panel_.typedFor(*Edit17, selection_.CurSys))
        return;
    const ConditionText read = ReadConditionText(Edit17->text(), true);
    if (read.rewritten)
        Edit17->setText(read.text);
    system->HumidityPct = HumidityFromText(read.text);
    UpdateIndoorEnthalpy(*system);
    VneshCvt();
}

void QuickSelectionTab::QpEdTimer()
{
    QpEd->stop();
    TSystema* system = currentSystem();
    if (!system)
        return;
    const int unit = selection_.CurBlock;
    if (unit >= 0 && std::size_t(unit) < system->Blocks.size() && panel_.typedFor(*Edit2, selection_.CurSys, unit))
        system->Blocks[std::size_t(unit)].RequiredCap = typedRequirement().value_or(0);
    ShowTabl(selection_.CurSys, selection_.CurBlock);
}

void QuickSelectionTab::TrEdTimer()
{
    TrEd->stop();
    ShowInformation(QuickMessages::IndoorTempRange, &unitsPage_);
    RaiseLook(*Edit3);
}

void QuickSelectionTab::TsEdTimer()
{
    TsEd->stop();
    ShowInformation(QuickMessages::OutdoorTempRange, &unitsPage_);
    RaiseLook(*Edit3);
}

// The place name stored as typed, cut to 12 characters, and shown in the tree at once.
void QuickSelectionTab::Edit7aKeyUp()
{
    TSystema* system = currentSystem();
    const int unit = selection_.CurBlock;
    if (!system || unit < 0 || std::size_t(unit) >= system->Blocks.size()
        || !panel_.typedFor(*Edit7a, selection_.CurSys, unit))
        return;
    system->Blocks[std::size_t(unit)].PlaceName = Edit7a->text();
    ShowTree(selection_.CurSys);
}
