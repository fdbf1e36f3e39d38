#pragma once

#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class Catalogue;

// The information page: every system of the project as one tree (its own node numbering), and
// for the chosen system its totals, outdoor unit and limits, its rooms and its indoor units.

// The item a node of the information tree stands for, by absolute node index: for every system
// in order its node, its outdoor-unit node, then each slot's node followed by its units' nodes.
struct InfoNode {
    int system = -1;
    int slot = -1;
    int unit = -1;
    bool outdoor = false;

    friend bool operator==(const InfoNode&, const InfoNode&) = default;
};
std::vector<InfoNode> InfoTreeNodes(const Project& project);

// The node the page opens on: the node of slot `slot` of `system` (its first slot for −1), or 0
// when the system has no slot (or no such slot).
int InfoNodeOf(const Project& project, int system, int slot);

// What the page shows for system `system` and slot `slot` (−1 for none) (ProsmSys). Edits the
// outdoor unit's catalogue row fills are empty when the model has no row. Loads per square metre
// are empty without an area; the load in Edit11 is left out when MaxIndexSum is 0. With no such
// system everything keeps its empty start, the grids without rows.
struct SystemInformation {
    QString Label6a;
    QString Edit2, Edit19, Edit3, Edit8;                       // always
    QString Edit20, Edit21, Edit22, Edit6, Edit7, Edit11, Edit9, Edit10, Edit23;  // with the outdoor row
    QString P15 = QStringLiteral("Помещения: ");
    QString P14 = QStringLiteral("Внутренние блоки: ");
    QString Label32 = QStringLiteral("Примечание к помещению №");
    QString Label33;
    std::vector<std::array<QString, 10>> rooms;  // StringGrid2 rows 1 …
    std::vector<std::array<QString, 6>> units;   // StringGrid4 rows 1 …
    int firstUnitRowOfSlot = 0;  // StringGrid4 row of the chosen slot's first unit; 0 when none
};
SystemInformation ProsmSys(Catalogue& catalogue, const Project& project, int system, int slot,
                           const NumberFormat& numbers);

// The model page of an outdoor (VRVoutS) or indoor (VRVinS) model: the file the catalogue names
// ('\' or '/' between folders), in the program folder. Nothing when the model has no row, the
// name is empty, absolute or holds ':', leaves the program folder (also through a link), names a
// folder, or does not end in .htm or .html.
std::optional<QString> ModelPagePath(Catalogue& catalogue, const QString& programDir, bool outdoor,
                                     const QString& model);
