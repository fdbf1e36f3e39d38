/*
 * Builds and queries the nodes of the systems tree, each carrying its absolute index and picture
 * number in item data roles, and asks the deletion questions for systems and room slots.
 * AddSystemNodes and AddTreeNode fill the tree in index order, so the pre-order walk of
 * TreeNodesInOrder yields the nodes by ascending index; FindTreeNode, MakeTreeNodeCurrent and
 * PaintTreeNodes all rely on that walk. Styling and the tree's signals are linked through the
 * caller's `refreshing` flag, which ConnectSystemsTree reads by reference, so the flag must
 * outlive the connections.
 */
#include "SystemsTree.h"

#include "TreeImages.h"
#include "platform/ui/MessageBox.h"
#include "project/TSystema.h"
#include "project/messages.h"
#include "selection/Deletion.h"
#include "selection/messages.h"

#include <QTreeWidget>

namespace {

// The lit look is bold red text on silver (192, 192, 192); the plain look is regular blue text on
// white.
void styleNode(QTreeWidgetItem& node, bool lit)
{
    QFont font = node.font(0);
    font.setBold(lit);
    node.setFont(0, font);
    node.setForeground(0, lit ? QColor(Qt::red) : QColor(Qt::blue));
    node.setBackground(0, lit ? QColor(192, 192, 192) : QColor(Qt::white));
}

}  // namespace

// The node is made whole, in the look of a node not highlighted, before it goes into the tree:
// a node changed inside the tree has the tree measure its rows again.
QTreeWidgetItem* AddTreeNode(QTreeWidgetItem* parent, QTreeWidget& tree, const QString& text, int index, int image)
{
    auto* node = new QTreeWidgetItem;
    node->setText(0, text);
    node->setData(0, TreeNodeIndexRole, index);
    SetTreeImage(*node, image);
    node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    styleNode(*node, false);
    // A null parent makes the node top-level, which only the system's root uses.
    if (parent)
        parent->addChild(node);
    else
        tree.addTopLevelItem(node);
    return node;
}

QTreeWidgetItem* AddSystemNodes(QTreeWidget& tree, TSystema& system, const QString& noOutdoorText)
{
    // The root always takes index 0 and the outdoor node index 1, so a slot's first node index is
    // 2.
    system.TreeNode = 0;
    QTreeWidgetItem* root = AddTreeNode(nullptr, tree, system.Name.text(), 0, 1);
    // Only the root is editable; itemChanged on it reaches rootEdited through ConnectSystemsTree.
    root->setFlags(root->flags() | Qt::ItemIsEditable);
    // An empty outdoor model shows the caller's placeholder text instead of a blank node.
    const QString outdoor = system.OutdoorModel.isEmpty() ? noOutdoorText : system.OutdoorModel.text();
    return AddTreeNode(root, tree, outdoor, 1, 3);
}

int TreeNodeIndex(const QTreeWidgetItem& node)
{
    return node.data(0, TreeNodeIndexRole).toInt();
}

QList<QTreeWidgetItem*> TreeNodesInOrder(const QTreeWidget& tree)
{
    // The walk is a depth-first pre-order driven by an explicit stack: children are pushed
    // last-to-first so the first child is popped next. For a root R with child O holding A(a1, a2)
    // and B, the result is R, O, A, a1, a2, B.
    QList<QTreeWidgetItem*> nodes;
    QList<QTreeWidgetItem*> pending;
    for (int k = tree.topLevelItemCount() - 1; k >= 0; --k)
        pending.append(tree.topLevelItem(k));
    while (!pending.isEmpty()) {
        QTreeWidgetItem* node = pending.takeLast();
        nodes.append(node);
        for (int k = node->childCount() - 1; k >= 0; --k)
            pending.append(node->child(k));
    }
    return nodes;
}

QTreeWidgetItem* FindTreeNode(const QTreeWidget& tree, int index)
{
    // The search is linear over the whole tree and returns the first node whose stored index
    // matches.
    for (QTreeWidgetItem* node : TreeNodesInOrder(tree)) {
        if (TreeNodeIndex(*node) == index)
            return node;
    }
    return nullptr;
}

void MakeTreeNodeCurrent(QTreeWidget& tree, int index)
{
    if (QTreeWidgetItem* node = FindTreeNode(tree, index))
        tree.setCurrentItem(node);
}

namespace {

// A deletion the user must confirm; "Нет" is the default, so that Enter keeps what was there.
bool deletionConfirmed(const QString& question, QWidget& parent)
{
    // Passing MessageAnswer::No as the default means Enter or a closed box counts as "Нет".
    return ShowMessage(MessageKind::Question, question, MessageButtons::YesNo, &parent, MessageAnswer::No)
           == MessageAnswer::Yes;
}

}  // namespace

bool SystemDeletionConfirmed(const TSystema& system, QWidget& parent)
{
    // A system without units goes without a question.
    return !SystemHoldsUnits(system)
           || deletionConfirmed(SelectionMessages::DeleteSystemQuestion(system.Name.text()), parent);
}

ActionQuestion SlotDeletionQuestion(const TNum& slot, const QString& roomNode, QWidget& parent)
{
    // An empty ActionQuestion tells the caller that no question is needed.
    if (slot.Blocks.empty())
        return {};
    // The returned question holds `parent` by reference, so the widget must still exist when the
    // question is asked. The lengths note is supplied at that time and appended by
    // ProjectMessages::withLengthsNote.
    return [question = SelectionMessages::DeleteRoomQuestion(roomNode), &parent](const QString& lengthsNote) {
        return deletionConfirmed(ProjectMessages::withLengthsNote(question, lengthsNote), parent);
    };
}

// Only the nodes whose look changes are restyled: a node changed in the tree has the tree
// measure its rows again.
void PaintTreeNodes(QTreeWidget& tree, int highlighted)
{
    for (QTreeWidgetItem* node : TreeNodesInOrder(tree)) {
        const bool lit = TreeNodeIndex(*node) == highlighted;
        // A node that has never been styled has no valid foreground, so it is styled even when its
        // boldness already matches.
        if (!node->data(0, Qt::ForegroundRole).isValid() || node->font(0).bold() != lit)
            styleNode(*node, lit);
    }
}

void ConnectSystemsTree(QObject& context, QTreeWidget& tree, const bool& refreshing,
                        std::function<void(QTreeWidgetItem* node)> changed,
                        std::function<void(const QString& text)> rootEdited)
{
    QObject::connect(&tree, &QTreeWidget::currentItemChanged, &context,
                     [&refreshing, changed = std::move(changed)](QTreeWidgetItem* node) {
                         // A null node arrives when the tree is cleared; it and any change made
                         // while refreshing are ignored.
                         if (!refreshing && node)
                             changed(node);
                     });
    QObject::connect(&tree, &QTreeWidget::itemChanged, &context,
                     [&tree, &refreshing, rootEdited = std::move(rootEdited)](QTreeWidgetItem* node) {
                         // itemChanged also fires when a node's font or colours change, so only
                         // the root's changes outside a refresh count as edits.
                         if (!refreshing && node == tree.topLevelItem(0))
                             rootEdited(node->text(0));
                     });
}
