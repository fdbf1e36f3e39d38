#include "OptionsTab.h"

#include "GridCells.h"
#include "SelectionLinks.h"
#include "TreeImages.h"
#include "piping/PipeScheme.h"
#include "piping/PipingState.h"
#include "platform/NumberKeys.h"
#include "platform/ui/CellPaste.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/NumberPaste.h"
#include "platform/ui/ProgressScope.h"
#include "platform/ui/TypedCellText.h"
#include "selection/OptionLists.h"
#include "selection/SchemeMatrices.h"
#include "selection/messages.h"
#include "platform/ui/WholeColumnTexts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QValidator>

namespace {

constexpr int QuantityColumn = 4;
const QColor navy(0, 0, 128);
const QColor green(0, 128, 0);

// Whatever reaches a quantity's editor (keys, paste, drop) is checked whole: text that is no
// quantity is refused and the editor keeps what it held.
class QuantityValidator : public QValidator {
public:
    QuantityValidator(QObject* parent, bool pieces, QChar separator)
        : QValidator(parent), pieces_(pieces), separator_(separator)
    {
    }

    State validate(QString& input, int&) const override
    {
        switch (CheckQuantityText(input, pieces_, separator_)) {
        case QuantityText::Complete: return Acceptable;
        case QuantityText::Partial: return Intermediate;
        case QuantityText::Refused: break;
        }
        return Invalid;
    }

private:
    bool pieces_;
    QChar separator_;
};

// The quantity cell's editor: digits and backspace; one decimal separator where the unit is not
// pieces ("шт"). Each change of the text and Enter are reported, and the cell's quantity again when
// Escape abandons the edit; a quantity that is not complete (a lone separator) is not stored and
// the cell keeps its value.
class QuantityDelegate : public QStyledItemDelegate {
public:
    QuantityDelegate(QTableWidget& grid, QChar separator, std::function<void(int, const QString&)> typed,
                     std::function<void(int)> entered)
        : QStyledItemDelegate(&grid), grid_(grid), separator_(separator), typed_(std::move(typed)),
          entered_(std::move(entered))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        const int row = index.row();
        editor->setProperty("row", row);
        editor->setValidator(new QuantityValidator(editor, pieces(row), separator_));
        new NumberPaste(*editor, [pieces = pieces(row), separator = separator_](const QString& value) {
            return QuantityPasteRefusal(value, pieces, separator);
        });
        ReportCellTyping(*this, *editor, index.data().toString(), [this, row](const QString& text) { typed_(row, text); });
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const auto* line = qobject_cast<const QLineEdit*>(editor);
        QString text = line ? line->text() : QString();
        if (line && CheckQuantityText(text, pieces(index.row()), separator_) != QuantityText::Complete) {
            typed_(index.row(), index.data().toString());  // the sum follows the kept quantity again
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (!editor || event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(object, event);
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const int row = editor->property("row").toInt();
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            entered_(row);
            return true;
        }
        // Shortcuts (paste among them) type no character: the editor takes them, its paste
        // handler and its validator judging what they bring.
        const bool shortcut = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QString text = key.text();
        if (shortcut || text.size() != 1 || !text[0].isPrint() || text[0].isDigit())
            return QStyledItemDelegate::eventFilter(object, event);
        const bool separator = IsDecimalSeparatorKey(text[0]);
        if (separator && pieces(row)) {
            refuseFraction(*editor);
            return true;
        }
        if (separator && !editor->text().contains(separator_))
            editor->insert(QString(separator_));
        return true;
    }

private:
    // A part of a piece cannot be ordered: the edit is abandoned, so that the cell keeps what it
    // held (the digits typed after the separator would otherwise join those before it, "0,5"
    // reading 5), and the user is told why. The box comes at once: like any modal box it takes
    // the keys typed after the separator.
    void refuseFraction(QLineEdit& editor)
    {
        emit closeEditor(&editor, QAbstractItemDelegate::RevertModelCache);
        ShowInformation(SelectionMessages::WholePieces, grid_.window());
    }

    bool pieces(int row) const
    {
        const QTableWidgetItem* unit = grid_.item(row, 2);
        return unit && unit->text() == QStringLiteral("шт");
    }

    QTableWidget& grid_;
    QChar separator_;
    std::function<void(int, const QString&)> typed_;
    std::function<void(int)> entered_;
};

}  // namespace

OptionsTab::OptionsTab(QWidget& page, Project& project, Selection& selection, Catalogue& catalogue,
                       PipingState& piping, SelectionLinks& links, const NumberFormat& numbers)
    : project_(project), selection_(selection), catalogue_(catalogue), piping_(piping), links_(links),
      numbers_(numbers), page_(page)
{
    Tr3 = new QTreeWidget(&page);
    Tr3->setObjectName(QStringLiteral("Tr3"));
    Tr3->setGeometry(8, 8, 260, 570);
    Tr3->setHeaderHidden(true);
    Tr3->setItemsExpandable(false);
    Tr3->setSelectionMode(QAbstractItemView::NoSelection);
    Tr3->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    StringGrid3 = new QTableWidget(&page);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    StringGrid3->setGeometry(276, 8, 720, 520);
    setUpGrid();
    Label15 = new QLineEdit(&page);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setGeometry(720, 540, 100, 24);
    Label15->setText(QStringLiteral("Итого, у.е.:"));
    Label15->setFrame(false);
    Label15->setReadOnly(true);
    Edit15 = new QLineEdit(&page);
    Edit15->setObjectName(QStringLiteral("Edit15"));
    Edit15->setGeometry(820, 540, 100, 24);
    Edit15->setReadOnly(true);
    ktBevelButton1 = new QPushButton(QStringLiteral("Сохранить"), &page);
    ktBevelButton1->setObjectName(QStringLiteral("ktBevelButton1"));
    ktBevelButton1->setGeometry(276, 540, 120, 28);
    ShowKomp = new QTimer(this);
    ShowKomp->setObjectName(QStringLiteral("ShowKomp"));
    ShowKomp->setInterval(15000);
    ShowKomp->setSingleShot(true);
    connect(ktBevelButton1, &QPushButton::clicked, this, &OptionsTab::ktBevelButton1Click);
    connect(ShowKomp, &QTimer::timeout, this, [] { QToolTip::hideText(); });
    connect(StringGrid3, &QTableWidget::cellClicked, this, &OptionsTab::StringGrid3SelectCell);
}

void OptionsTab::setUpGrid()
{
    StringGrid3->setColumnCount(7);
    StringGrid3->setHorizontalHeaderLabels({QStringLiteral("Наименование"), QStringLiteral("Обозначение"),
                                            QStringLiteral("Ед.изм."), QStringLiteral("Цена, у.е."),
                                            QStringLiteral("Кол-во"), QStringLiteral("Сумма"), QString()});
    const int widths[] = {280, 100, 50, 70, 50, 80, 0};
    for (int c = 0; c < 7; ++c)
        StringGrid3->setColumnWidth(c, widths[c]);
    StringGrid3->setColumnHidden(6, true);
    KeepColumnTextsWhole(*StringGrid3);
    StringGrid3->verticalHeader()->hide();
    StringGrid3->verticalHeader()->setDefaultSectionSize(22);
    StringGrid3->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid3->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                 | QAbstractItemView::EditKeyPressed);
    PasteOpensCellEditors(*StringGrid3);
    StringGrid3->setItemDelegate(new QuantityDelegate(
        *StringGrid3, numbers_.decimalSeparator(), [this](int row, const QString& text) { quantityTyped(row, text); },
        [this](int row) { quantityEntered(row); }));
}

// The page build: the current system's piping computed, then its options in stored or default
// mode; kept as it is while nothing changed since.
void OptionsTab::enterPage()
{
    if (project_.Systems.empty() || selection_.CurSys < 0 || std::size_t(selection_.CurSys) >= project_.Systems.size()) {
        showRows({});  // no system: nothing of one deleted before
        ShowTr3();
        Edit15->clear();
        return;
    }
    if (selection_.OptionsValid)
        return;
    TSystema& system = project_.Systems[std::size_t(selection_.CurSys)];
    if (system.UnitCount == 0 || system.OutdoorModel.isEmpty()) {
        selection_.OptionsValid = true;
        showRows({});
        ShowTr3();
        Edit15->clear();
        return;
    }
    ProgressScope progress(links_.progress());
    Edit15->clear();
    ShowTr3();
    SetUpSchemeMatrices(system, SchemeSetUpMode::OptionsPage, selection_.SchemeDirty);
    BuildPipeScheme(project_, selection_, catalogue_, piping_, system.UnitCount, piping_.SchemeScale);
    RefreshPipingItems(catalogue_, project_, selection_.CurSys, piping_.SchemeCodes, piping_.SchemeQuantities,
                       numbers_);
    progress.step(25);
    if (!system.OptCodes.isEmpty()) {
        piping_.SchemeCodes.clear();
        piping_.SchemeQuantities.clear();
    }
    const std::vector<OptionRow> rows = BuildOptionRows(catalogue_, project_, selection_.CurSys, piping_.SchemeCodes,
                                                        piping_.SchemeQuantities, numbers_);
    progress.step(50);
    selection_.OptionsValid = true;
    showRows(rows);
    showTotal();
    progress.step(100);
}

// The rows in the grid: headers bold and centred, options green for codes not beginning "2",
// navy otherwise; only the quantity of an option that is no kit can be typed.
void OptionsTab::showRows(const std::vector<OptionRow>& rows)
{
    StringGrid3->clearContents();
    SetGridRowCount(*StringGrid3, int(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const OptionRow& row = rows[r];
        const QString cells[7] = {row.name, row.designation, row.unit, row.price, row.quantity, row.sum, row.code};
        for (int c = 0; c < 7; ++c) {
            SetGridCell(*StringGrid3, c, int(r) + 1, cells[c]);
            QTableWidgetItem* item = StringGrid3->item(int(r), c);
            const bool header = row.code.isEmpty() && row.unit.isEmpty();
            item->setForeground(!row.code.isEmpty() && !row.code.startsWith(QLatin1Char('2')) ? green : navy);
            QFont font = item->font();
            font.setBold(header);
            item->setFont(font);
            item->setTextAlignment(c == 0 && !header ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c == QuantityColumn && !row.code.isEmpty() && !IsKitCode(row.code))
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
        }
    }
}

std::vector<OptionRow> OptionsTab::rowsOfGrid() const
{
    std::vector<OptionRow> rows;
    for (int r = 1; r < GridRowCount(*StringGrid3); ++r) {
        rows.push_back({GridCell(*StringGrid3, 0, r), GridCell(*StringGrid3, 1, r), GridCell(*StringGrid3, 2, r),
                        GridCell(*StringGrid3, 3, r), GridCell(*StringGrid3, 4, r), GridCell(*StringGrid3, 5, r),
                        GridCell(*StringGrid3, 6, r)});
    }
    return rows;
}

// While a quantity is typed, its row's sum and the total follow.
void OptionsTab::quantityTyped(int row, const QString& text)
{
    if (GridCell(*StringGrid3, 6, row + 1).isEmpty())
        return;
    SetGridCell(*StringGrid3, 5, row + 1, OptionRowSum(GridCell(*StringGrid3, 3, row + 1), text, numbers_));
    showTotal();
}

// Enter finishes the row: an empty quantity becomes 0; the cursor goes one row down.
void OptionsTab::quantityEntered(int row)
{
    if (!GridCell(*StringGrid3, 6, row + 1).isEmpty()) {
        if (GridCell(*StringGrid3, 4, row + 1).isEmpty())
            StringGrid3->item(row, 4)->setText(QStringLiteral("0"));
        quantityTyped(row, GridCell(*StringGrid3, 4, row + 1));
    }
    if (row + 1 < StringGrid3->rowCount())
        StringGrid3->setCurrentCell(row + 1, QuantityColumn);
    showTotal();
}

void OptionsTab::showTotal()
{
    Edit15->setText(OptionsTotal(rowsOfGrid(), numbers_));
}

// A hint for 15 seconds: the delivery kit of an indoor unit's section, or an option's note.
void OptionsTab::StringGrid3SelectCell(int row, int column)
{
    ShowKomp->stop();
    QToolTip::hideText();
    if (column != 0 || row < 1)
        return;
    const QString name = GridCell(*StringGrid3, 0, row + 1);
    const QString code = GridCell(*StringGrid3, 6, row + 1);
    QString hint;
    if (code.isEmpty() && !name.contains(QStringLiteral("Внешний блок")))
        hint = DeliveryKitHint(catalogue_, name.mid(16));
    else if (!code.isEmpty())
        hint = OptionHint(catalogue_, code);
    if (hint.isEmpty())
        return;
    const QRect cell = StringGrid3->visualItemRect(StringGrid3->item(row, 0));
    QToolTip::showText(StringGrid3->viewport()->mapToGlobal(cell.bottomLeft()), hint, StringGrid3, {}, 14000);
    ShowKomp->start();
}

// The current system gets the page's codes, quantities and total.
void OptionsTab::ktBevelButton1Click()
{
    if (project_.Systems.empty() || selection_.CurSys < 0 || std::size_t(selection_.CurSys) >= project_.Systems.size())
        return;
    TSystema& system = project_.Systems[std::size_t(selection_.CurSys)];
    if (system.UnitCount == 0 || system.OutdoorModel.isEmpty())
        return;
    SaveOptionRows(system, rowsOfGrid(), Edit15->text(), numbers_);
}

void OptionsTab::AvtoSaveOp(int system)
{
    ::AvtoSaveOp(catalogue_, project_, system, piping_.SchemeCodes, piping_.SchemeQuantities, numbers_);
}

// The current system alone, laid out as on the information page.
void OptionsTab::ShowTr3()
{
    Tr3->clear();
    if (selection_.CurSys < 0 || std::size_t(selection_.CurSys) >= project_.Systems.size())
        return;
    const TSystema& system = project_.Systems[std::size_t(selection_.CurSys)];
    auto* root = new QTreeWidgetItem(Tr3, {system.Name.text()});
    SetTreeImage(*root, 1);
    auto* outdoor = new QTreeWidgetItem(
        root, {system.OutdoorModel.isEmpty() ? QStringLiteral("внешний блок") : system.OutdoorModel.text()});
    SetTreeImage(*outdoor, 3);
    static const int images[] = {8, 10, 11, 9, 12};
    for (const TNum& slot : system.Slots) {
        const TRoom& room = project_.Rooms[std::size_t(slot.Room)];
        auto* node = new QTreeWidgetItem(
            outdoor, {QStringLiteral("№ %1 (%2, %3м2)").arg(room.Number).arg(room.Name.text(), numbers_.toText(room.Area))});
        SetTreeImage(*node, system.CalcEnabled && slot.Verdict >= 0 && slot.Verdict <= 4 ? images[slot.Verdict] : 8);
        for (const TBlocks& unit : slot.Blocks)
            SetTreeImage(*new QTreeWidgetItem(node, {unit.Mod}), 2);
    }
    for (const TBlocks& unit : system.Blocks)  // a quick edition's units hang on the outdoor unit
        SetTreeImage(*new QTreeWidgetItem(outdoor, {unit.Mod}), 2);
    Tr3->expandAll();
    QTreeWidgetItemIterator it(Tr3);
    for (; *it; ++it)
        (*it)->setForeground(0, QColor(Qt::blue));
}
