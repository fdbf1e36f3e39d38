// The systems tree of the current system (the system, its outdoor unit and its indoor units),
// the selection of a node and the system panel that shows the selected item's values.
#include "QuickSelectionTab.h"

#include "platform/ui/ProgressScope.h"
#include "selection/ui/SelectionLinks.h"
#include "quick/QuickUnits.h"
#include "quick/messages.h"
#include "selection/ui/SystemsTree.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

void QuickSelectionTab::ShowTree(int index)
{
    if (index < 0 || std::size_t(index) >= project_.Systems.size())
        return;
    refreshingTree_ = true;
    Tr->clear();
    TSystema& system = project_.Systems[std::size_t(index)];
    QTreeWidgetItem* outdoorNode = AddSystemNodes(*Tr, system, QuickMessages::NoOutdoorNode);
    int next = 2;
    for (TBlocks& unit : system.Blocks) {
        unit.TreeNode = next;
        AddTreeNode(outdoorNode, *Tr, UnitNodeText(unit), next++, 2);
    }
    Tr->expandAll();
    MakeTreeNodeCurrent(*Tr, selection_.TrNodeIndex);
    refreshingTree_ = false;
    paintTree();
}

// Selects the node of that absolute index; selecting it runs TrChange, also when it was the
// current node already (a rebuilt tree keeps the highlighted node current).
void QuickSelectionTab::selectNode(int index)
{
    QTreeWidgetItem* node = FindTreeNode(*Tr, index);
    if (!node)
        return;
    if (Tr->currentItem() == node)
        TrChange(node);
    else
        Tr->setCurrentItem(node);
}

// The system or its outdoor node: the system's values, the candidates for adding; a unit's node:
// its values and the candidates for replacing it.
void QuickSelectionTab::TrChange(QTreeWidgetItem* node)
{
    TSystema* system = currentSystem();
    if (!system)
        return;
    ProgressScope progress(links_.progress());
    const int k = TreeNodeIndex(*node);
    selection_.TrNodeIndex = k;
    if (k == system->TreeNode || k == system->TreeNode + 1) {
        OtbrSys(selection_.CurSys, -1);
        ShowTabl(selection_.CurSys, -1);
        selection_.CurBlock = -1;
        Button3->setEnabled(k == system->TreeNode);
        progress.step(25);
    } else {
        Button3->setEnabled(true);
    }
    for (std::size_t j = 0; j < system->Blocks.size(); ++j) {
        if (system->Blocks[j].TreeNode == k) {
            OtbrSys(selection_.CurSys, int(j));
            ShowTabl(selection_.CurSys, int(j));
            progress.step(25);
        }
    }
    paintTree();
}

// The system renamed in the tree: the selector at once, the record cut to 20 characters.
void QuickSelectionTab::TrEdited(const QString& text)
{
    TSystema* system = currentSystem();
    if (!system)
        return;
    ComboBox1->setItemText(selection_.CurSys, text);
    ComboBox1->setCurrentIndex(selection_.CurSys);
    system->Name = text;
}

// The values of system s and of its unit u (or none) in the panel's edits.
void QuickSelectionTab::OtbrSys(int s, int u)
{
    if (s < 0 || std::size_t(s) >= project_.Systems.size())
        return;
    const TSystema& system = project_.Systems[std::size_t(s)];
    if (system.Blocks.empty() || u < 0 || std::size_t(u) >= system.Blocks.size()) {
        Edit2->clear();
        Edit7a->clear();
    } else {
        const TBlocks& unit = system.Blocks[std::size_t(u)];
        Edit7a->setText(unit.PlaceName.text());
        Edit2->setText(unit.RequiredCap < 1 ? QString() : QString::number(unit.RequiredCap));
    }
    Edit5->setText(numbers_.toText(system.IndoorTemp));
    Edit4->setText(numbers_.toText(system.OutdoorTemp));
    Edit17->setText(QString::number(system.HumidityPct));
    panel_.filledFrom(s, u);
}

// The highlighted node in red bold on silver, every other node in blue on white.
void QuickSelectionTab::paintTree()
{
    refreshingTree_ = true;
    PaintTreeNodes(*Tr, selection_.TrNodeIndex);
    refreshingTree_ = false;
}
