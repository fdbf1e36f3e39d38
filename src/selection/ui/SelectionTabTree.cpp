// The systems tree: one system with its outdoor unit, rooms and indoor units; selecting a node
// makes its item current; the system's name is edited in place.
#include "SelectionTab.h"

#include "GridCells.h"
#include "RowButtons.h"
#include "SelectionLinks.h"
#include "SystemsTree.h"
#include "selection/messages.h"
#include "platform/ui/ImageFile.h"
#include "platform/ui/ProgressScope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// The room node's text: "№ " + number + " (" + name + ", " + area + "м2)".
QString slotText(const TRoom& room, const NumberFormat& numbers)
{
    return QStringLiteral("№ %1 (%2, %3м2)").arg(room.Number).arg(room.Name.text(), numbers.toText(room.Area));
}

int verdictImage(const TNum& slot, bool ticked)
{
    if (!ticked)
        return 8;
    switch (slot.Verdict) {
    case 1: return 10;
    case 2: return 11;
    case 3: return 9;
    case 4: return 12;
    default: return 8;
    }
}

}  // namespace

void SelectionTab::ShowTree(int index)
{
    if (index < 0 || std::size_t(index) >= project_.Systems.size())
        return;
    refreshingTree_ = true;
    Tr->clear();
    TSystema& system = project_.Systems[std::size_t(index)];
    QTreeWidgetItem* outdoorNode = AddSystemNodes(*Tr, system, SelectionMessages::NoOutdoorNode);
    int next = 2;
    const bool ticked = calculationTicked();
    for (TNum& slot : system.Slots) {
        const TRoom* room = slot.Room >= 0 && std::size_t(slot.Room) < project_.Rooms.size()
                                ? &project_.Rooms[std::size_t(slot.Room)] : nullptr;
        slot.TreeNode = next;
        QTreeWidgetItem* slotNode = AddTreeNode(outdoorNode, *Tr, room ? slotText(*room, numbers_) : QString(), next++,
                                                verdictImage(slot, ticked));
        for (TBlocks& unit : slot.Blocks) {
            unit.TreeNode = next;
            AddTreeNode(slotNode, *Tr, unit.Mod, next++, 2);
        }
    }
    Tr->expandAll();
    MakeTreeNodeCurrent(*Tr, selection_.TrNodeIndex);
    refreshingTree_ = false;
    paintTree();
}

// Selects the node of that absolute index; selecting it runs TrChange, also when it was the
// current node already (a rebuilt tree keeps the highlighted node current).
void SelectionTab::selectNode(int index)
{
    QTreeWidgetItem* node = FindTreeNode(*Tr, index);
    if (!node)
        return;
    if (Tr->currentItem() == node)
        TrChange(node);
    else
        Tr->setCurrentItem(node);
}

// Selecting a node makes its item current: the system or its outdoor unit shows the system's
// picture; a room or a unit shows its information panel and the candidates for it.
void SelectionTab::TrChange(QTreeWidgetItem* node)
{
    TSystema* system = currentSystem();
    const int k = TreeNodeIndex(*node);
    selection_.TrNodeIndex = k;
    if (!system)
        return;
    ProgressScope progress(links_.progress());
    int step = 0;
    auto advance = [&] { progress.step(int(Round(++step / 4.0 * 100))); };
    const bool systemNode = k == system->TreeNode;
    const bool outdoorNode = k == system->TreeNode + 1;
    if (systemNode || outdoorNode) {
        selection_.CurSlot = -1;
        selection_.CurBlock = -1;
        showSystemPanel(outdoorNode);
        clearCandidates();
    }
    Button3->setEnabled(!outdoorNode);
    advance();
    for (std::size_t i = 0; i < system->Slots.size() && !systemNode && !outdoorNode; ++i) {
        const TNum& slot = system->Slots[i];
        bool matched = k == slot.TreeNode;
        if (matched)
            showSlotPanel(int(i), -1);
        advance();
        for (std::size_t j = 0; j < slot.Blocks.size(); ++j) {
            if (slot.Blocks[j].TreeNode == k) {
                showSlotPanel(int(i), int(j));
                advance();
                matched = true;
            }
        }
        if (matched)
            break;
    }
    progress.step(100);
    progress.end();
    ScrollTr();
    paintTree();
}

void SelectionTab::showSystemPanel(bool outdoorUnit)
{
    const TSystema& system = *currentSystem();
    Zag4->setText(outdoorUnit ? QStringLiteral("Внешний блок") : system.Name.text());
    Panel1->hide();
    Panel7->show();
    showPicture(Image3, QStringLiteral("syst.bmp"));
    Label161->setText(outdoorUnit ? QStringLiteral("Тип блока") : QStringLiteral("Тип системы"));
    const bool r22 = system.SysType.text() == QStringLiteral("QT MAX II");
    Label361->setText(system.SysType.text() + (r22 ? QStringLiteral(" (R22)") : QStringLiteral(" (R410)")));
}

void SelectionTab::showSlotPanel(int slot, int unit)
{
    const TSystema& system = *currentSystem();
    const int room = system.Slots[std::size_t(slot)].Room;
    if (unit < 0)
        selection_.CurBlock = -1;
    Zag4->setText(QStringLiteral("Помещение  №") + QString::number(project_.Rooms[std::size_t(room)].Number));
    Panel1->show();
    Panel7->hide();
    ShowTabl(selection_.CurSys, slot, unit);
    OtbrSys(selection_.CurSys, slot);
}

// The highlighted node in red bold on silver, every other node in blue on white.
void SelectionTab::paintTree()
{
    refreshingTree_ = true;
    PaintTreeNodes(*Tr, selection_.TrNodeIndex);
    refreshingTree_ = false;
}

// The row above the current slot or unit becomes the tree's first visible row, unless the
// current node is in full view already: a click must not move the tree under the mouse.
void SelectionTab::ScrollTr()
{
    const TSystema* system = currentSystem();
    if (!system)
        return;
    const QTreeWidgetItem* current = FindTreeNode(*Tr, selection_.TrNodeIndex);
    if (current && Tr->viewport()->rect().contains(Tr->visualItemRect(current)))
        return;
    int count = 2;
    for (int i = 0; i < selection_.CurSlot && std::size_t(i) < system->Slots.size(); ++i)
        count += 1 + int(system->Slots[std::size_t(i)].Blocks.size());
    if (selection_.CurSlot >= 0)
        count += selection_.CurBlock + 2;
    const int top = count >= 2 ? count - 2 : std::max(count - 1, 0);
    const QList<QTreeWidgetItem*> nodes = TreeNodesInOrder(*Tr);
    if (top < nodes.size())
        Tr->scrollToItem(nodes[top], QAbstractItemView::PositionAtTop);
}

// The system's name edited in the tree: shown at once, kept cut to 20 characters.
void SelectionTab::TrEdited(const QString& text)
{
    TSystema* system = currentSystem();
    if (!system)
        return;
    Zag4->setText(text);
    const QString old = system->Name.text();
    for (int row = 1; row < GridRowCount(*StringGrid1); ++row) {
        if (GridCell(*StringGrid1, 0, row) == old)
            SetGridCell(*StringGrid1, 0, row, text);
    }
    ComboBox1->setItemText(selection_.CurSys, text);
    ComboBox1->setCurrentIndex(selection_.CurSys);
    system->Name = text;
}

void SelectionTab::showPicture(QLabel* label, const QString& file)
{
    label->setPixmap(QPixmap::fromImage(ReadImageFile(QDir(programDir_).filePath(QStringLiteral("Bmp/") + file))));
    label->setProperty("picture", file);
}
