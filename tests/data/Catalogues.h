#pragma once

#include "BuiltCatalogue.h"

#include <gtest/gtest.h>

// The two catalogues of the program folder: 1.mdb for the QT MAX planner and quick edition,
// 2.mdb for the PELora quick edition.
inline const BuiltCatalogue BuiltCatalogues[] = {
    {"1.mdb", IndoorModelOrder::ByTypeAndIndex,
     {"QT MAX III", "QT MAX IV", "QT MAX II", "mini QT MAX III", "QT MAX compact"},
     {"QT MAX IV", "QT MAX II"}, {"QT MAX III", "QT MAX IV"}, {}},
    {"2.mdb", IndoorModelOrder::ByModel,
     {"PRV S4+ Mini"},
     {"PRV"}, {"PRV"},
     {"PRX180-C3", "PRX200-C3", "PRX220-C3", "PRX260-C3", "PRX400-C5", "PRX450-C5"}},
};

// A test over each built catalogue, opened once per test.
class BuiltCatalogueTest : public testing::TestWithParam<BuiltCatalogue> {
protected:
    OpenCatalogue open{GetParam()};
};
