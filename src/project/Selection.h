#pragma once

#include "FixedText.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// What the selection tabs address and what they must rebuild. The flags describe the current
// system only.
struct Selection {
    std::int32_t CurSys = -1;        // current system, −1 none
    std::int32_t CurSlot = -1;       // current room slot of the current system (planner), −1 none
    std::int32_t CurBlock = -1;      // current indoor unit, −1 none
    std::int32_t InfoSys = -1;       // the item chosen on the information page
    std::int32_t InfoSlot = -1;
    std::int32_t InfoBlock = -1;
    std::int32_t TrNodeIndex = -1;   // highlighted node of the systems tree
    std::int32_t Tr2NodeIndex = -1;  // chosen node of the information tree

    bool SysSelected = false;        // the selection tab has been set up and selected a node
    bool InfoValid = false;          // the information page shows current data
    bool SchemeDirty = false;        // row lists and piping matrices must be set up again
    bool OptionsValid = false;       // the options page is built and nothing changed since

    std::vector<std::int32_t> ModelStatus;  // suitability code per listed candidate, 5 = not suitable
    bool ObButtonsAdd = false;       // the candidate list offers "Добавить" (else "Заменить")
    std::int32_t DobKCount = 0;
    std::int32_t ZamKCount = 0;
    std::int32_t DobKRows = 0;       // one more than the last row with a "DobK" button; 0 = none
    std::int32_t ZamKRows = 0;
    std::int32_t FreeRoomCount = 0;
    std::vector<std::int32_t> FreeRooms;    // rooms in no system, by room Number
    std::vector<std::int32_t> PlacedRooms;  // rooms in a system, by room Number
    FixedText<23> NewSysType;        // type given to the next new system

    // Asks the user, with the question's text, before a change resets the pipe lengths typed for
    // a system; true lets the change go on. The main window installs it; without it every change
    // goes on (Invalidation.h).
    std::function<bool(const QString& question)> askLengthsReset;
};
