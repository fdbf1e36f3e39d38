#pragma once

class QTreeWidgetItem;

// The pictures of the tree nodes by their numbers: 1 system, 2 indoor unit, 3 outdoor unit,
// and the rooms by verdict: 8 none, 9 optimal, 10 insufficient, 11 slightly short, 12 with a
// margin. The node keeps its number (TreeImageRole) beside the picture.
inline constexpr int TreeImageRole = 0x0101;  // Qt::UserRole + 1
void SetTreeImage(QTreeWidgetItem& node, int image);
