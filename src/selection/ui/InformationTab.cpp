/*
 * Builds and drives an information page: a tree of every system with its outdoor unit, rooms and
 * indoor units, a panel of read-only values, a rooms grid and a units grid, all filled from the
 * project. enterPage decides which node to open, ShowTr2 rebuilds or refreshes the tree from
 * InfoTreeNodes, and selectNode makes a node current, which leads to Tr2Change. Tr2Change maps the
 * node back to its InfoNode, fills the panel and grids through ProsmSys, records InfoSys, InfoSlot
 * and InfoBlock, then repaints the grid rows and the tree highlight. items_, shownNodes_ and each
 * item's NodeIndexRole data share one absolute node index, and refreshing_ keeps tree rebuilding
 * from being taken as the user's choice.
 */
#include "InformationTab.h"

#include "GridCells.h"
#include "TreeImages.h"
#include "selection/InformationPage.h"
#include "platform/ui/WholeColumnTexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Item data role holding a node's absolute index, so Tr2Change finds its InfoNode without walking
// the tree.
constexpr int NodeIndexRole = Qt::UserRole;
const QColor navy(0, 0, 128);
const QColor activeBorder(180, 180, 180);

// The label belongs to parent; row captions pass no name and get an empty object name.
QLabel* caption(QWidget& parent, const QString& text, const QRect& geometry, const char* name = "")
{
    auto* label = new QLabel(text, &parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

QLineEdit* valueEdit(QWidget& parent, const char* name, const QRect& geometry)
{
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setReadOnly(true);
    return edit;
}

// One column per header; widths may cover fewer columns than headers. With no editing or
// selection, clicks only reach cellClicked.
QTableWidget* grid(QWidget& page, const char* name, const QRect& geometry, const QStringList& headers,
                   const std::vector<int>& widths)
{
    auto* table = new QTableWidget(&page);
    table->setObjectName(QLatin1String(name));
    table->setGeometry(geometry);
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    for (std::size_t c = 0; c < widths.size(); ++c)
        table->setColumnWidth(int(c), widths[c]);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(22);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    KeepColumnTextsWhole(*table);
    return table;
}

// The status circle of a room: white, red, yellow, lime, light blue by verdict; grey for a
// system that is not calculated.
QIcon verdictCircle(int verdict, bool calculated)
{
    // Indexed by verdict 0 to 4, e.g. verdict 3 on a calculated system gives lime; a verdict
    // outside that range gives white, and a system with calculation off gives grey whatever the
    // verdict.
    static const QColor colours[] = {Qt::white, Qt::red, Qt::yellow, QColor(0, 255, 0), QColor(52, 165, 239)};
    const QColor fill = !calculated ? QColor(160, 160, 160)
                                    : verdict >= 0 && verdict <= 4 ? colours[verdict] : QColor(Qt::white);
    // The pixmap starts transparent so only the circle, inset 1 px, shows in the icon.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(191, 205, 219));
    painter.setBrush(fill);
    painter.drawEllipse(1, 1, 14, 14);
    return QIcon(pixmap);
}

int verdictImage(const TNum& slot, bool calculated)
{
    // Tree image per verdict, the same table ShowTr3 uses: verdict 1 on a calculated system gives
    // image 10; anything else gives 8.
    static const int images[] = {8, 10, 11, 9, 12};
    return calculated && slot.Verdict >= 0 && slot.Verdict <= 4 ? images[slot.Verdict] : 8;
}

}  // namespace

InformationTab::InformationTab(QWidget& page, Project& project, Selection& selection, Catalogue& catalogue,
                               const NumberFormat& numbers)
    : project_(project), selection_(selection), catalogue_(catalogue), numbers_(numbers)
{
    Tr2 = new QTreeWidget(&page);
    Tr2->setObjectName(QStringLiteral("Tr2"));
    Tr2->setGeometry(8, 8, 300, 570);
    Tr2->setHeaderHidden(true);
    Tr2->setIndentation(28);
    Tr2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tr2->setSelectionMode(QAbstractItemView::NoSelection);
    buildPanel(page);
    buildGrids(page);
    // While refreshing_ is set, clearing and refilling the tree moves the current item; ignoring
    // those changes keeps Tr2NodeIndex. A null node comes when the tree is emptied.
    connect(Tr2, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (!refreshing_ && node)
            Tr2Change(node);
    });
    // Only system nodes may stay collapsed.
    connect(Tr2, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* node) {
        // Image 1 marks a system node; any other node is reopened at once, so outdoor, room and
        // unit levels stay visible.
        if (node->data(0, TreeImageRole).toInt() != 1)
            node->setExpanded(true);
    });
    connect(StringGrid4, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // GridCell counts rows one above the widget's, hence row + 1. Only column 0 with a
        // non-empty cell opens a page, and only for an indoor model.
        const QString model = GridCell(*StringGrid4, 2, row + 1);
        if (column == 0 && !GridCell(*StringGrid4, 0, row + 1).isEmpty() && openModelPage)
            openModelPage(false, model);
    });
}

void InformationTab::buildPanel(QWidget& page)
{
    Label6a = caption(page, QString(), QRect(320, 8, 300, 20), "Label6a");
    QFont bold = Label6a->font();
    bold.setBold(true);
    Label6a->setFont(bold);
    // Each row pairs a caption with the member to fill, so one loop both makes the edit and stores
    // it.
    struct Row {
        const char* label;
        QLineEdit** edit;
        const char* name;
    };
    const Row left[] = {{"Треб.холодопроизвд., кВт", &Edit2, "Edit2"},
                        {"Располаг.холодопроизвд., кВт", &Edit20, "Edit20"},
                        {"Средняя удельная qт, Вт/м2", &Edit19, "Edit19"},
                        {"Суммарная площадь, м2", &Edit21, "Edit21"},
                        {"Кол-во помещений, шт", &Edit3, "Edit3"},
                        {"Кол-во проблемных пом, шт", &Edit22, "Edit22"},
                        {"Цена, руб.", &Edit8, "Edit8"}};
    const Row right[] = {{"Наружный блок", &Edit6, "Edit6"},
                         {"Холодопр нар.блока, кВт", &Edit7, "Edit7"},
                         {"Загрузка (мин/макс), %", &Edit11, "Edit11"},
                         {"Кол-во внутр.бл (мин/макс)", &Edit9, "Edit9"},
                         {"Сум.индексов вн.бл(мин/макс)", &Edit10, "Edit10"},
                         {"Цена, руб.", &Edit23, "Edit23"}};
    // Rows are 24 px apart, the edit 2 px above its caption: k = 3 gives a caption at y 106 and an
    // edit at y 104. The counts 7 and 6 must match the arrays.
    for (int k = 0; k < 7; ++k) {
        caption(page, QString::fromUtf8(left[k].label), QRect(320, 34 + 24 * k, 208, 20));
        *left[k].edit = valueEdit(page, left[k].name, QRect(530, 32 + 24 * k, 110, 22));
    }
    for (int k = 0; k < 6; ++k) {
        caption(page, QString::fromUtf8(right[k].label), QRect(652, 34 + 24 * k, 208, 20));
        *right[k].edit = valueEdit(page, right[k].name, QRect(860, 32 + 24 * k, 130, 22));
    }
}

void InformationTab::buildGrids(QWidget& page)
{
    // These captions and Label32 get their real texts from ProsmSys.
    P15 = caption(page, QStringLiteral("Помещения: "), QRect(320, 206, 400, 18), "P15");
    // Column 0 holds the status circle; paintRows makes its text transparent.
    StringGrid2 = grid(page, "StringGrid2", QRect(320, 226, 670, 130),
                       {"", "№", "Помещение", "S, м2", "Tпом", "Влажность", "Тнар", "qт, Вт/м2", "Qт п/я, кВт",
                        "Qх п/я, кВт"},
                       {24, 50, 100, 50, 50, 65, 50, 65, 100, 100});
    P14 = caption(page, QStringLiteral("Внутренние блоки: "), QRect(320, 362, 400, 18), "P14");
    StringGrid4 = grid(page, "StringGrid4", QRect(320, 382, 670, 110),
                       {"Инф", "Тип", "Модель", "Индекс", "Qx(пол/явн)", "Цена, у.е."}, {40, 150, 100, 100, 120, 80});
    Label32 = caption(page, QStringLiteral("Примечание к помещению №"), QRect(320, 498, 400, 18), "Label32");
    Label33 = new QPlainTextEdit(&page);
    Label33->setObjectName(QStringLiteral("Label33"));
    Label33->setGeometry(320, 518, 609, 60);
    Label33->setReadOnly(true);
}

// Entering the page: the tree of every system, opened on the current room (kept while nothing
// changed since the page was last set up).
void InformationTab::enterPage()
{
    // With no systems ProsmSys passes -1 on, and ShowTr2 always rebuilds an empty node list, so
    // the tree is cleared.
    if (project_.Systems.empty()) {
        ProsmSys(0, 0);
        ShowTr2();
        return;
    }
    // The earlier choice stays; selecting its node again runs Tr2Change, so the panel shows the
    // project as it is now.
    if (selection_.InfoValid) {
        ShowTr2();
        selectNode(selection_.Tr2NodeIndex);
        return;
    }
    selection_.InfoSys = selection_.CurSys;
    selection_.InfoSlot = selection_.CurSlot;
    selection_.InfoBlock = selection_.CurBlock;
    // The tree is built while Tr2NodeIndex still holds the old index; selectNode then moves the
    // chosen look to the new node.
    ShowTr2();
    selection_.InfoValid = true;
    // If this index has no node, findNode yields null and selectNode does nothing.
    selection_.Tr2NodeIndex = InfoNodeOf(project_, selection_.InfoSys, selection_.InfoSlot);
    selectNode(selection_.Tr2NodeIndex);
}

// A tree of the same nodes as the one shown (no system, room or unit added or taken away since)
// keeps its nodes: only the texts and pictures that changed are set, and the node chosen now
// takes the chosen look. Otherwise the tree is made anew.
void InformationTab::ShowTr2()
{
    refreshing_ = true;
    const std::vector<InfoNode> nodes = InfoTreeNodes(project_);
    // Equal node lists keep items_ and shownNodes_ valid by index; an empty list is always rebuilt
    // so old nodes go.
    if (nodes == shownNodes_ && !nodes.empty())
        refreshTree();
    else
        rebuildTree(nodes);
    refreshing_ = false;
    // Run after refreshing_ is cleared so the chosen look follows Tr2NodeIndex.
    paintTree();
}

std::pair<QString, int> InformationTab::nodeLook(const InfoNode& at) const
{
    const TSystema& system = project_.Systems[std::size_t(at.system)];
    // A node with no slot and no outdoor flag is a system (image 1); outdoor gives image 3; a unit
    // index gives image 2; otherwise it is a room whose text holds its number, name and area
    // formatted by numbers_.
    if (at.slot < 0 && !at.outdoor)
        return {system.Name.text(), 1};
    if (at.outdoor)
        return {system.OutdoorModel.isEmpty() ? QStringLiteral("внешний блок") : system.OutdoorModel.text(), 3};
    const TNum& slot = system.Slots[std::size_t(at.slot)];
    if (at.unit >= 0)
        return {slot.Blocks[std::size_t(at.unit)].Mod, 2};
    const TRoom& room = project_.Rooms[std::size_t(slot.Room)];
    return {QStringLiteral("№ %1 (%2, %3м2)").arg(room.Number).arg(room.Name.text(), numbers_.toText(room.Area)),
            verdictImage(slot, system.CalcEnabled != 0)};
}

// The nodes are made apart from the tree, each in its look, and put in at once: a node changed
// inside the tree has the tree measure its rows again.
void InformationTab::rebuildTree(const std::vector<InfoNode>& nodes)
{
    // clear deletes every item, so the pointers to them in chosenNode_ and items_ go with it.
    Tr2->clear();
    chosenNode_ = nullptr;
    items_.clear();
    shownNodes_ = nodes;
    QList<QTreeWidgetItem*> systems;
    QTreeWidgetItem* outdoorNode = nullptr;
    QTreeWidgetItem* slotNode = nullptr;
    // Relies on InfoTreeNodes listing a system, then its outdoor node, then each room followed by
    // its units: each node hangs on the latest node of the level above.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const InfoNode& at = nodes[index];
        auto* node = new QTreeWidgetItem;
        const auto [text, image] = nodeLook(at);
        node->setText(0, text);
        SetTreeImage(*node, image);
        if (at.slot < 0 && !at.outdoor)
            systems.append(node);
        else if (at.outdoor)
            systems.back()->addChild(outdoorNode = node);
        else if (at.unit < 0)
            outdoorNode->addChild(slotNode = node);
        else
            slotNode->addChild(node);
        node->setData(0, NodeIndexRole, int(index));
        // The chosen look follows the index kept from before; selection or paintTree moves it
        // afterwards.
        const bool chosen = int(index) == selection_.Tr2NodeIndex;
        styleNode(*node, chosen);
        if (chosen)
            chosenNode_ = node;
        items_.push_back(node);
    }
    Tr2->addTopLevelItems(systems);
    Tr2->expandAll();
}

// The texts and pictures that changed; every node that holds others open again.
void InformationTab::refreshTree()
{
    // items_ and shownNodes_ have one size here, as refresh only runs when the node lists are
    // equal.
    for (std::size_t index = 0; index < items_.size(); ++index) {
        QTreeWidgetItem& node = *items_[index];
        const auto [text, image] = nodeLook(shownNodes_[index]);
        if (node.text(0) != text)
            node.setText(0, text);
        if (node.data(0, TreeImageRole).toInt() != image)
            SetTreeImage(node, image);
        if (node.childCount() > 0 && !node.isExpanded())
            node.setExpanded(true);
    }
}

QTreeWidgetItem* InformationTab::findNode(int index) const
{
    // A negative or stale index gives null rather than an out-of-range access.
    return index >= 0 && std::size_t(index) < items_.size() ? items_[std::size_t(index)] : nullptr;
}

void InformationTab::selectNode(int index)
{
    QTreeWidgetItem* node = findNode(index);
    if (!node)
        return;
    // Making the current item current again emits no currentItemChanged, so Tr2Change is called
    // directly to refresh the panel.
    if (Tr2->currentItem() == node)
        Tr2Change(node);
    else
        Tr2->setCurrentItem(node);
}

// The chosen node's system, room and unit become the page's own selection.
void InformationTab::Tr2Change(QTreeWidgetItem* node)
{
    // The index is stored before the range check, so a stale one is still recorded while nothing
    // else changes.
    selection_.Tr2NodeIndex = node->data(0, NodeIndexRole).toInt();
    const std::vector<InfoNode> nodes = InfoTreeNodes(project_);
    if (selection_.Tr2NodeIndex < 0 || std::size_t(selection_.Tr2NodeIndex) >= nodes.size())
        return;
    const InfoNode& at = nodes[std::size_t(selection_.Tr2NodeIndex)];
    // For a system or outdoor node slot is -1, so ProsmSys shows the system without a chosen room.
    ProsmSys(at.system, at.slot);
    // A system with no rooms leaves InfoSlot and InfoBlock at -1 whatever the node holds.
    const bool hasSlots = !project_.Systems[std::size_t(at.system)].Slots.empty();
    selection_.InfoSys = at.system;
    selection_.InfoSlot = hasSlots ? at.slot : -1;
    selection_.InfoBlock = hasSlots ? at.unit : -1;
    paintRows();
    paintTree();
}

void InformationTab::ProsmSys(int system, int slot)
{
    const SystemInformation info = ::ProsmSys(catalogue_, project_, project_.Systems.empty() ? -1 : system, slot,
                                            numbers_);
    Label6a->setText(info.Label6a);
    // Pairs each edit with its text; the order has no bearing on the layout.
    const std::pair<QLineEdit*, QString> edits[] = {
        {Edit2, info.Edit2},   {Edit19, info.Edit19}, {Edit3, info.Edit3},   {Edit8, info.Edit8},
        {Edit20, info.Edit20}, {Edit21, info.Edit21}, {Edit22, info.Edit22}, {Edit6, info.Edit6},
        {Edit7, info.Edit7},   {Edit11, info.Edit11}, {Edit9, info.Edit9},   {Edit10, info.Edit10},
        {Edit23, info.Edit23}};
    for (const auto& [edit, text] : edits)
        edit->setText(text);
    P15->setText(info.P15);
    P14->setText(info.P14);
    Label32->setText(info.Label32);
    Label33->setPlainText(info.Label33);
    ClearGrid(*StringGrid2);
    ClearGrid(*StringGrid4);
    // Room r goes to GridCell row r + 1, which is widget row r as paintRows reads it; room rows
    // have 10 cells, unit rows 6, matching the headers.
    SetGridRowCount(*StringGrid2, int(info.rooms.size()) + 1);
    SetGridRowCount(*StringGrid4, int(info.units.size()) + 1);
    for (std::size_t r = 0; r < info.rooms.size(); ++r)
        for (int c = 0; c < 10; ++c)
            SetGridCell(*StringGrid2, c, int(r) + 1, info.rooms[r][std::size_t(c)]);
    for (std::size_t r = 0; r < info.units.size(); ++r)
        for (int c = 0; c < 6; ++c)
            SetGridCell(*StringGrid4, c, int(r) + 1, info.units[r][std::size_t(c)]);
    // firstUnitRowOfSlot counts in GridCell rows, hence the -1: a value of 6 puts widget row 5 at
    // the top. Rows up to 4 are left where they are.
    if (slot >= 0 && info.firstUnitRowOfSlot > 4)
        StringGrid4->scrollToItem(StringGrid4->item(info.firstUnitRowOfSlot - 1, 0), QAbstractItemView::PositionAtTop);
    // The chosen room is scrolled to the top only past the fourth room and only when its row
    // exists: slot 5 among 8 rooms (9 rows) passes, 6 < 9.
    if (slot > 3 && slot + 1 < GridRowCount(*StringGrid2))
        StringGrid2->scrollToItem(StringGrid2->item(slot, 0), QAbstractItemView::PositionAtTop);
}

// The chosen room's row (and its units) on the active-border colour, each room's circle.
void InformationTab::paintRows()
{
    // InfoSys may be -1 or stale; with no system only the backgrounds are reset.
    const bool any = selection_.InfoSys >= 0 && std::size_t(selection_.InfoSys) < project_.Systems.size();
    const TSystema* system = any ? &project_.Systems[std::size_t(selection_.InfoSys)] : nullptr;
    for (int r = 0; r < StringGrid2->rowCount(); ++r) {
        const bool chosen = selection_.InfoSlot >= 0 && r == selection_.InfoSlot;
        for (int c = 0; c < StringGrid2->columnCount(); ++c) {
            QTableWidgetItem* item = StringGrid2->item(r, c);
            if (!item)
                continue;
            item->setBackground(chosen ? activeBorder : QColor(Qt::white));
            // Column 0's text is transparent so only the circle icon shows.
            item->setForeground(c == 0 ? QColor(Qt::transparent) : navy);
        }
        if (system && r < int(system->Slots.size()) && StringGrid2->item(r, 0))
            StringGrid2->item(r, 0)->setIcon(verdictCircle(system->Slots[std::size_t(r)].Verdict, system->CalcEnabled != 0));
    }
    // row walks the units slot by slot, the order of the units grid. With InfoBlock -1 (a room
    // node) every unit of the chosen room is marked, otherwise only that unit.
    int row = 0;
    for (std::size_t j = 0; system && j < system->Slots.size(); ++j) {
        for (std::size_t k = 0; k < system->Slots[j].Blocks.size(); ++k, ++row) {
            const bool chosen = int(j) == selection_.InfoSlot
                                && (selection_.InfoBlock < 0 || int(k) == selection_.InfoBlock);
            for (int c = 0; c < StringGrid4->columnCount() && row < StringGrid4->rowCount(); ++c)
                if (QTableWidgetItem* item = StringGrid4->item(row, c))
                    item->setBackground(chosen ? activeBorder : QColor(Qt::white));
        }
    }
}

// The chosen node bold, red on grey; the others blue on white.
void InformationTab::styleNode(QTreeWidgetItem& node, bool chosen)
{
    QFont font = node.font(0);
    font.setBold(chosen);
    node.setFont(0, font);
    node.setForeground(0, chosen ? QColor(Qt::red) : QColor(Qt::blue));
    node.setBackground(0, chosen ? QColor(192, 192, 192) : QColor(Qt::white));
}

// Only the node chosen before and the one chosen now change their look.
void InformationTab::paintTree()
{
    // Only two nodes change look; after a rebuild chosenNode_ already holds the node styled as
    // chosen.
    QTreeWidgetItem* chosen = findNode(selection_.Tr2NodeIndex);
    if (chosen == chosenNode_)
        return;
    if (chosenNode_)
        styleNode(*chosenNode_, false);
    if (chosen)
        styleNode(*chosen, true);
    chosenNode_ = chosen;
}
