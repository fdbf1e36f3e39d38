/*
 * Checks the two unit polynomials: capacity reads coefficients 0 to 5 and apparatus dew point
 * reads 6 to 11, each as the same six terms in h and T.
 */
#include "heatgain/UnitPolynomials.h"
#include "project/TSystema.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitPolynomials, ConstantTermsGiveOneEverywhere)
{
    TCoefs set{};
    set[3] = 1;
    EXPECT_EQ(CoolingCapacityPoly(set, 47.8L, 35), 1);
    EXPECT_EQ(CoolingCapacityPoly(set, -5, 0), 1);
    // The dew-point group starts at index 6, so a set with only c[3] gives a dew point of 0.
    EXPECT_EQ(ApparatusDewPointPoly(set, 47.8L, 35), 0);
    set[9] = 1;
    EXPECT_EQ(ApparatusDewPointPoly(set, 47.8L, 35), 1);
    EXPECT_EQ(ApparatusDewPointPoly(set, 12, -3), 1);
}

// Each coefficient multiplies its own term: c0·h·T, c1·T², c2·T, c3, c4·h, c5·h².
TEST(UnitPolynomials, TermsFollowTheCoefficientOrder)
{
    const Extended h = 50, T = 30;
    const Extended terms[6] = {h * T, T * T, T, 1, h, h * h};
    for (int k = 0; k < 6; ++k) {
        TCoefs set{};
        set[static_cast<std::size_t>(k)] = 2;
        set[static_cast<std::size_t>(k + 6)] = 3;
        EXPECT_EQ(CoolingCapacityPoly(set, h, T), 2 * terms[k]) << k;
        EXPECT_EQ(ApparatusDewPointPoly(set, h, T), 3 * terms[k]) << k;
    }
}

TEST(UnitPolynomials, AreNotSymmetricInTheirArguments)
{
    TCoefs set{};
    set[1] = 0.01L;
    set[4] = 0.1L;
    // With c1·T² + c4·h, h = 47.8 and T = 35 give 12.25 + 4.78 = 17.03, while the swapped
    // arguments give 22.85 + 3.5 = 26.35.
    EXPECT_NE(CoolingCapacityPoly(set, 47.8L, 35), CoolingCapacityPoly(set, 35, 47.8L));
}

// An outdoor performance row holds only the six coefficients of the capacity.
TEST(UnitPolynomials, AnOutdoorRowOfSixRatesTheCapacity)
{
    const std::array<Extended, 6> row{0, 0, 0.5L, 10, 0, 0};
    // 0.5·30 + 10 = 25; the six-element row has no dew-point coefficients, so that polynomial
    // throws.
    EXPECT_EQ(CoolingCapacityPoly(row, 40, 30), 25);
    EXPECT_THROW(ApparatusDewPointPoly(row, 40, 30), std::invalid_argument);
}

}  // namespace
