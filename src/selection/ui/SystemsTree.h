#pragma once

#include "project/Invalidation.h"

#include <QList>
#include <QString>
#include <QTreeWidgetItem>

#include <functional>

class QObject;
class QTreeWidget;
class QWidget;
struct TNum;
struct TSystema;

// The systems tree Tr of the unit pages: the nodes keep their absolute index (the order they were
// added in) beside their text and picture; the records keep the index of their node (TreeNode).

inline constexpr int TreeNodeIndexRole = Qt::UserRole;

QTreeWidgetItem* AddTreeNode(QTreeWidgetItem* parent, QTreeWidget& tree, const QString& text, int index, int image);

// The system's root (index 0, its name editable in place) and its outdoor unit's node (index 1,
// the model or `noOutdoorText`); returns the outdoor node, under which the rest hangs.
QTreeWidgetItem* AddSystemNodes(QTreeWidget& tree, TSystema& system, const QString& noOutdoorText);

int TreeNodeIndex(const QTreeWidgetItem& node);

// Every node in the order it was added, which is the order of the absolute indices.
QList<QTreeWidgetItem*> TreeNodesInOrder(const QTreeWidget& tree);

// The node of that absolute index, or none.
QTreeWidgetItem* FindTreeNode(const QTreeWidget& tree, int index);

// Makes the node of that absolute index the tree's current one, when there is such a node. A
// rebuilt tree keeps the node the user sees highlighted as its current one: the focus coming
// into the tree then selects nothing else.
void MakeTreeNodeCurrent(QTreeWidget& tree, int index);

// "Удалить систему …?" (Да/Нет) before a system that holds units is deleted; true when the system
// may go. Enter answers "Нет".
bool SystemDeletionConfirmed(const TSystema& system, QWidget& parent);

// "Удалить помещение … из системы?" (Да/Нет), the room named as its node `roomNode` reads, asked
// before a room slot that holds units is taken out of its system, with the note that the
// system's typed pipe lengths go when they do; none for a slot without units. Enter answers
// "Нет".
ActionQuestion SlotDeletionQuestion(const TNum& slot, const QString& roomNode, QWidget& parent);

// The highlighted node in red bold on silver, every other node in blue on white.
void PaintTreeNodes(QTreeWidget& tree, int highlighted);

// Another node made current runs `changed`; the root's text edited in place runs `rootEdited`.
// Neither runs while `refreshing` is set (the tree being filled or painted).
void ConnectSystemsTree(QObject& context, QTreeWidget& tree, const bool& refreshing,
                        std::function<void(QTreeWidgetItem* node)> changed,
                        std::function<void(const QString& text)> rootEdited);
