#pragma once

#include "ProjectReader.h"

// The reader of the current version (1408, either mark): rooms with their load components, then
// the systems. It checks what the rest of the program relies on: a system's unit count matches
// its room slots, every scheme row names one of its units, every slot names a room.
class CurrentVersionReader : public ProjectReader {
public:
    using ProjectReader::ProjectReader;

protected:
    void readBody(Project& project) override;

private:
    void readSystem(TSystema& system, int roomCount);
    void readSlot(TNum& slot, int roomCount);
    void readUnit(TBlocks& unit);
};

// Files with a mark and a version other than 1408: rooms with their load components; whatever
// follows the rooms is not read.
class OlderVersionReader : public ProjectReader {
public:
    using ProjectReader::ProjectReader;

protected:
    void readBody(Project& project) override { readRooms(project, true); }
};

// The oldest files, without mark: rooms without load-component lines (they are computed when
// the project is taken over); nothing follows the rooms.
class UnmarkedReader : public ProjectReader {
public:
    using ProjectReader::ProjectReader;

protected:
    void readBody(Project& project) override { readRooms(project, false); }
};
