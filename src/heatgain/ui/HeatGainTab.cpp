// The heat-gain tab: construction, wiring, the grid's design coordinates and the guard that
// every handler runs in.
#include "HeatGainTab.h"

#include "HeatGainLinks.h"
#include "heatgain/HeatGainGuard.h"
#include "platform/Errors.h"
#include "platform/ui/EntryFields.h"
#include "platform/ui/KeyRuleValidator.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// These are the colours paintRows uses: navy for the text, buttonFace for the number column and
// activeBorder for the row in selRoomRow_.
const QColor navy(0, 0, 128);
const QColor buttonFace(240, 240, 240);
const QColor activeBorder(180, 180, 180);

}  // namespace

// Keeps what reaches the editor's number fields to what they may hold: typed keys one by one,
// and pasted or dropped text as if it were typed.
class EntryKeyFilter : public QObject {
public:
    // The separator is the decimal separator of the tab's NumberFormat, and it is passed to every
    // FilterEntryKey call.
    EntryKeyFilter(QObject* parent, QChar separator) : QObject(parent), separator_(separator) {}

    // Two layers guard one edit. This filter checks each typed key before the edit sees it, and a
    // KeyRuleValidator applies the same FilterEntryKey rule to text that arrives in other ways.
    // The validator reads the "wholeNumber" property only once, here, so the property must be set
    // before install; the key filter rereads it on every key. The area field has no such property,
    // so it reads as false and accepts decimals.
    void install(QLineEdit& edit)
    {
        edit.installEventFilter(this);
        const bool whole = edit.property("wholeNumber").toBool();
        new KeyRuleValidator(edit, [whole, separator = separator_](QChar key, const QString& text) {
            return FilterEntryKey(key, text, whole, separator);
        });
    }

    // Returns true to swallow a key. FilterEntryKey yields the character to put in: the key itself
    // (the edit handles it as usual), another character (inserted here and the key swallowed), or
    // nothing (swallowed).
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;  // shortcuts (paste among them) are the edit's; its validator checks the text
        const QString text = key.text();
        if (text.size() != 1 || !text[0].isPrint())
            return false;  // Enter, backspace, navigation: the edit's own
        const bool whole = edit->property("wholeNumber").toBool();
        const std::optional<QChar> put = FilterEntryKey(text[0], edit->text(), whole, separator_);
        if (put && *put == text[0])
            return false;
        if (put)
            edit->insert(QString(*put));
        return true;
    }

private:
    QChar separator_;
};

// The order matters: the controls are built before the lists are filled and before wireHandlers
// connects to them. built_ is set last, so guarded and eventFilter do nothing while construction
// is still running.
HeatGainTab::HeatGainTab(QWidget& page, const HeatGainTabContext& context)
    : page_(page),
      project_(context.project),
      selection_(context.selection),
      catalogue_(context.catalogue),
      coefs_(context.coefs),
      links_(context.links),
      numbers_(context.numbers),
      fontCorrection_(context.fontCorrection),
      programDir_(context.programDir),
      entryKeys_(new EntryKeyFilter(this, numbers_.decimalSeparator()))
{
    stylePageFont(page);
    buildCityAndRoomLines(page);
    buildGrid(page);
    buildParameterBlock(page);
    buildWallTable(page);
    buildPlanAndResults(page);
    // Row 1 is the first room row in the design's numbering.
    selRoomRow_ = 1;
    fillCityList();
    fillTypeList();
    wireHandlers();
    // The editor, the area field, the type list and the grid all start disabled.
    EnbDisenb(false);
    PlPom->setEnabled(false);
    tPom->setEnabled(false);
    SPom->setEnabled(false);
    built_ = true;
}

HeatGainTab::~HeatGainTab() = default;

// Every handler runs through guarded except the help button, which changes no record.
void HeatGainTab::wireHandlers()
{
    connect(City, &QComboBox::activated, this, [this] { guarded([this] { ChCity(); }); });
    connect(tPom, &QComboBox::activated, this, [this] { guarded([this] { ChangeType(); }); });
    connect(SPom, &QTableWidget::currentCellChanged, this, [this](int row, int, int oldRow, int) {
        // setCell, resizeGrid, setCurrentCell and paintRows raise fillingGrid_ while they work, so
        // only moves the user makes reach Box. The row here is 0-based, and Box takes the design
        // row, row + 1.
        if (!fillingGrid_ && row >= 0 && row != oldRow)
            guarded([this, row] {
                Box(row + 1);
                SelectRow();
            });
    });
    // Each button is mapped to its member handler, and the loop below wraps each one in guarded.
    const std::pair<QPushButton*, void (HeatGainTab::*)()> buttons[] = {
        {StartPom, &HeatGainTab::doPomCl}, {newPom, &HeatGainTab::copyPom}, {delPom, &HeatGainTab::ydPomCl},
        {proCh, &HeatGainTab::proChCl},    {poCh, &HeatGainTab::poChCl},    {Raschet, &HeatGainTab::doRascht},
    };
    for (const auto& button : buttons) {
        const auto handler = button.second;  // a plain copy: lambdas take no structured binding in C++20
        connect(button.first, &QPushButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    }
    connect(Otchet, &QPushButton::clicked, this, [this] { guarded([this] { links_.OtchCl(); }); });
    connect(Instr, &QPushButton::clicked, this, [this] { links_.doHelp(); });

    // The area field gets the key rule and a handler of its own, TemKeyPress, instead of
    // EditKeyPress.
    filterEntryKeys(*PlPom);
    ConnectEntry(*PlPom, [this] { guarded([this] { TemKeyPress(); }); });
    const std::pair<QLineEdit*, RoomEntry> parameters[] = {
        {EH, RoomEntry::Height},       {ETr, RoomEntry::RoomTemp}, {ETs, RoomEntry::OutdoorTemp},
        {EQeq, RoomEntry::Equipment},  {EQl, RoomEntry::Lighting}, {EGven, RoomEntry::FreshAir},
        {Enp, RoomEntry::People},
    };
    for (const auto& [edit, entry] : parameters)
        connectEntry(edit, entry, 0);
    // There are four walls, k = 0..3. EL and Eost are indexed by wall, while a combo's handler
    // finds its wall from the combo's object name.
    for (int k = 0; k < 4; ++k) {
        connectEntry(EL[std::size_t(k)], RoomEntry::WallLength, k);
        connectEntry(Eost[std::size_t(k)], RoomEntry::Glazing, k);
        for (QComboBox* combo : {Etps[std::size_t(k)], Ezhal[std::size_t(k)], Eort[std::size_t(k)], Ekond[std::size_t(k)]})
            connect(combo, &QComboBox::activated, this, [this, combo] { guarded([this, combo] { ComBoxChange(*combo); }); });
    }
}

void HeatGainTab::connectEntry(QLineEdit* edit, RoomEntry entry, int wall)
{
    // The property is set before filterEntryKeys so that the validator created in install sees it.
    edit->setProperty("wholeNumber", IsWholeNumberEntry(entry));
    filterEntryKeys(*edit);
    ConnectEntry(*edit, [this, edit, entry, wall] { guarded([this, edit, entry, wall] { EditKeyPress(*edit, entry, wall); }); });
}

void HeatGainTab::filterEntryKeys(QLineEdit& edit)
{
    entryKeys_->install(edit);
}

// Deletes the page's direct child widgets. built_ is cleared first, so guarded and eventFilter
// ignore whatever the deletions send, and a second call does nothing.
void HeatGainTab::DelAll()
{
    if (!built_)
        return;
    built_ = false;
    const QList<QWidget*> controls = page_.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls)
        delete control;
}

bool HeatGainTab::eventFilter(QObject* watched, QEvent* event)
{
    // The parameter frames are refitted on every resize of the page, and on a show only while
    // framesDrawn_ is false. The method always returns false, so the page still handles the event.
    if (built_ && watched == &page_
        && (event->type() == QEvent::Resize || (event->type() == QEvent::Show && !framesDrawn_)))
        fitParameterFrames();
    return false;
}

bool HeatGainTab::mayLeave()
{
    // One warning is shown per message returned, and leaving is allowed only when there are none.
    const QStringList gaps = HeatGainGapMessages(project_.Rooms);
    for (const QString& message : gaps)
        ShowWarning(message, &page_);
    return gaps.isEmpty();
}

// Every handler runs here: a failure puts the rooms, the city and the slots' loads back as they
// were when the handler started and shows the message once.
void HeatGainTab::guarded(const std::function<void()>& handler)
{
    if (!built_)
        return;
    // Snapshot taken before the handler runs: the rooms and the city by value, and each slot's
    // SlotLoad by system and slot position. Nothing else in the project or the selection is saved.
    const TRooms rooms = project_.Rooms;
    const CityValues city = project_.City;
    std::vector<std::vector<double>> loads;
    for (const TSystema& system : project_.Systems) {
        loads.emplace_back();
        for (const TNum& slot : system.Slots)
            loads.back().push_back(slot.SlotLoad);
    }
    // A handler that succeeds returns here. Only a UserError or a std::exception reaches the
    // restore below; any other exception passes through without a restore.
    try {
        handler();
        return;
    } catch (const UserError& error) {
        ShowError(error.message(), &page_);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()), &page_);
    }
    // The rooms, city and loads are put back only when the room count is unchanged, so a handler
    // that added or deleted a room before failing keeps its rooms. SlotLoad is restored position
    // by position up to the shorter list: with 3 saved slots and 2 present, 2 are restored.
    if (project_.Rooms.size() == rooms.size()) {
        project_.Rooms = rooms;
        project_.City = city;
        for (std::size_t s = 0; s < loads.size() && s < project_.Systems.size(); ++s)
            for (std::size_t k = 0; k < loads[s].size() && k < project_.Systems[s].Slots.size(); ++k)
                project_.Systems[s].Slots[k].SlotLoad = loads[s][k];
    }
    // SelectRow runs after every caught failure, whether or not the records were put back.
    SelectRow();
}

// ---- the grid by its design coordinates ------------------------------------------------------

QString HeatGainTab::cell(int column, int row) const
{
    // Design row r is widget row r − 1. A missing item, such as row 0 or a row past the end, reads
    // as an empty string.
    const QTableWidgetItem* item = SPom->item(row - 1, column);
    return item ? item->text() : QString();
}

void HeatGainTab::setCell(int column, int row, const QString& text)
{
    // fillingGrid_ keeps this change from reaching the grid's cell handler. A cell without an item
    // is left unchanged.
    fillingGrid_ = true;
    if (QTableWidgetItem* item = SPom->item(row - 1, column))
        item->setText(text);
    fillingGrid_ = false;
}

int HeatGainTab::gridRowCount() const
{
    // The count includes the header row the design had, so 3 widget rows give 4.
    return SPom->rowCount() + 1;
}

int HeatGainTab::currentGridRow() const
{
    // With no current row (−1) this gives design row 1, as if the first room were current.
    return std::max(SPom->currentRow(), 0) + 1;
}

void HeatGainTab::setGridRowCount(int rows)
{
    resizeGrid(rows);
    paintRows();
}

void HeatGainTab::resizeGrid(int rows)
{
    fillingGrid_ = true;
    const int old = SPom->rowCount();
    // At least one widget row is always kept: rows = 0, 1 or 2 give 1 widget row, and rows = 5
    // gives 4.
    SPom->setRowCount(std::max(rows, 2) - 1);
    // Only the newly added rows get items. Column 0 is enabled only, columns 1 to 6 are also
    // selectable, and only columns 1 and 2 are editable.
    for (int r = old; r < SPom->rowCount(); ++r) {
        for (int column = 0; column < 7; ++column) {
            auto* item = new QTableWidgetItem;
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            if (column >= 1)
                flags |= Qt::ItemIsSelectable;
            if (column == 1 || column == 2)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            SPom->setItem(r, column, item);
        }
    }
    fillingGrid_ = false;
}

void HeatGainTab::setCurrentCell(int column, int row)
{
    fillingGrid_ = true;
    SPom->setCurrentCell(row - 1, column);
    fillingGrid_ = false;
}

// White cells with navy text at the top left; the row SelRoomRow on the active-border colour;
// the number column as a raised header.
// The looks are stored as the item's own setters store them, made once for the whole grid rather
// than a brush for each cell.
void HeatGainTab::paintRows()
{
    const QVariant text(QBrush{navy});
    const QVariant number(QBrush{buttonFace});
    const QVariant selectedRow(QBrush{activeBorder});
    const QVariant plain(QBrush{QColor(Qt::white)});
    const QVariant centred = QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    const QVariant topLeft = QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
    fillingGrid_ = true;
    for (int r = 0; r < SPom->rowCount(); ++r) {
        // Rows are compared with selRoomRow_ in design numbering (r + 1). With no rooms, no row is
        // highlighted.
        const bool selected = !project_.Rooms.empty() && r + 1 == selRoomRow_;
        for (int column = 0; column < 7; ++column) {
            QTableWidgetItem* item = SPom->item(r, column);
            if (!item)
                continue;
            item->setData(Qt::ForegroundRole, text);
            item->setData(Qt::BackgroundRole, column == 0 ? number : selected ? selectedRow : plain);
            item->setData(Qt::TextAlignmentRole, column == 0 ? centred : topLeft);
        }
    }
    fillingGrid_ = false;
}

RoomGridRow HeatGainTab::gridRow(int room) const
{
    // Room k is design row k + 1, and its four texts are columns 1 to 4 exactly as typed.
    const int row = room + 1;
    return {cell(1, row), cell(2, row), cell(3, row), cell(4, row)};
}

int HeatGainTab::currentRoom() const
{
    // This is 0-based. With no current row it is 0 even when there are no rooms, so callers check
    // it against the room count.
    return currentGridRow() - 1;
}

void HeatGainTab::setResultLabels(const QString& total, const QString& sensible)
{
    Label27->setText(total);
    Label28->setText(sensible);
    Label27->setFixedWidth(70);
    Label28->setFixedWidth(70);
}
