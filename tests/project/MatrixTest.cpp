/*
 * Checks the TMatrFloat and TMatrInt matrices: resizing leaves only zeros in every cell, a row may
 * have no columns, at() refuses cells outside with std::out_of_range, and resize refuses a
 * negative size with std::invalid_argument.
 */
#include "project/Matrix.h"

#include <gtest/gtest.h>

namespace {

TEST(Matrix, AFreshlySizedMatrixHoldsZeros)
{
    TMatrFloat lengths(3, 2);
    lengths[1][1] = 4.5;
    // Cell (1,1) still lies inside the new 2 by 2 shape, yet its 4.5 must not survive.
    lengths.resize(2, 2);
    EXPECT_EQ(lengths.rowCount(), 2);
    EXPECT_EQ(lengths.columnCount(), 2);
    for (int r = 0; r < 2; ++r) {
        for (double cell : lengths[r])
            EXPECT_EQ(cell, 0);
    }
}

// A one-unit system has links of one row and no columns.
TEST(Matrix, RowsMayHaveNoColumns)
{
    TMatrInt links(1, 0);
    EXPECT_FALSE(links.isEmpty());
    EXPECT_TRUE(links[0].empty());
    EXPECT_THROW(links.at(0, 0), std::out_of_range);
}

TEST(Matrix, CellsOutsideTheMatrixAreRefused)
{
    TMatrInt links(2, 1);
    EXPECT_THROW(links.at(2, 0), std::out_of_range);
    EXPECT_THROW(links.at(0, 1), std::out_of_range);
    EXPECT_THROW(links.at(-1, 0), std::out_of_range);
    EXPECT_THROW(links.resize(-1, 2), std::invalid_argument);
}

}  // namespace
