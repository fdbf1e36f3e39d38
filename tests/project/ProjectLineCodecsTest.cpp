/*
 * Checks the text codecs for project file lines: point lists, integer lists and matrices, float
 * matrices and fixed-width name matrices. Each is written as items that each end with the
 * separator, and each is read back with the same count. Reading numbers needs every item to be
 * closed by a separator and fails with FileFormatError otherwise, while name cells missing from a
 * line read as empty. Floats are written to a tenth in the given number format, and single
 * integers are parsed strictly.
 */
#include "project/ProjectFileError.h"
#include "project/ProjectLineCodecs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QChar sep(u';');
const NumberFormat comma(QLatin1Char(','));

// For a count of 3 the text holds four points, so index 3 is written and read too. The int32
// extremes in the last point show that no coordinate is clipped on the way out or back.
TEST(LineCodecs, PointListsHoldNPlusOnePointsAndReadBack)
{
    std::array<TPoint, 4> points{TPoint{-325, 200}, {0, 0}, {7, -1}, {2147483647, -2147483647 - 1}};
    const QString text = PointListToText(points, 3, sep);
    EXPECT_EQ(text, QStringLiteral("-325;200;0;0;7;-1;2147483647;-2147483648;"));
    std::array<TPoint, 4> back{};
    TextToPointList(text, back, 3, sep);
    EXPECT_EQ(back, points);
}

TEST(LineCodecs, IntegerListsAndMatricesRoundTrip)
{
    const std::vector<std::int32_t> list{0, 1, -2, 30};
    EXPECT_EQ(IntListToText(list, 3, sep), QStringLiteral("0;1;-2;"));  // only the first n items
    std::vector<std::int32_t> back(4, 9);
    TextToIntList(QStringLiteral("5;6;7;8;99;"), back, 4, sep);  // items beyond the count are ignored
    EXPECT_EQ(back, (std::vector<std::int32_t>{5, 6, 7, 8}));

    // The matrix has 3 rows of 2 and is written row by row, so [1][0] is the third item and [2][1]
    // is the sixth, as the expected text shows.
    TMatrInt matrix(3, 2);
    matrix[1][0] = 1;
    matrix[2][1] = -4;
    const QString text = IntMatrixToText(matrix, 3, 2, sep);
    EXPECT_EQ(text, QStringLiteral("0;0;1;0;0;-4;"));
    TMatrInt read(3, 2);
    TextToIntMatrix(text, read, 3, 2, sep);
    EXPECT_EQ(read, matrix);
    EXPECT_EQ(IntMatrixToText(TMatrInt(1, 0), 1, 0, sep), QString());  // a matrix with no cells: empty line
}

TEST(LineCodecs, FloatMatricesAreWrittenToTheEvenTenth)
{
    const struct {
        double value;
        const char* comma;
    } cases[] = {{2.25, "2,2"}, {0.75, "0,8"}, {2.35, "2,4"}, {12.5, "12,5"}, {71, "71"},
                 {-1.25, "-1,2"}, {0.04, "0"}, {1e20, "1E20"}, {3.14159, "3,1"}};
    for (const auto& c : cases) {
        TMatrFloat matrix(1, 1);
        matrix[0][0] = c.value;
        EXPECT_EQ(FloatMatrixToText(matrix, 1, 1, sep, comma), QString::fromUtf8(c.comma) + sep) << c.value;
    }
    TMatrFloat matrix(2, 2);
    matrix[0][1] = 6.4;
    matrix[1][0] = 15.9;
    const NumberFormat point(QLatin1Char('.'));
    EXPECT_EQ(FloatMatrixToText(matrix, 2, 2, sep, point), QStringLiteral("0;6.4;15.9;0;"));
    TMatrFloat read(2, 2);
    // The comma text, read with the comma format, gives back the matrix that the point format
    // wrote as 6.4 and 15.9.
    TextToFloatMatrix(QStringLiteral("0;6,4;15,9;0;"), read, 2, 2, sep, comma);
    EXPECT_EQ(read, matrix);
}

TEST(LineCodecs, NameCellsAreCutToTheirWidthOnReading)
{
    // With the planner width, ABCDEFG is stored as ABCDE. Writing the matrix back gives the cut
    // text, so a longer name does not survive a round trip. An empty item stays an empty cell.
    TMatrName planner(TMatrName::PlannerWidth);
    planner.resize(1, 3);
    TextToNameMatrix(QStringLiteral("R1;;ABCDEFG;"), planner, 1, 3, sep);
    EXPECT_EQ(planner.at(0, 0), QStringLiteral("R1"));
    EXPECT_EQ(planner.at(0, 1), QString());
    EXPECT_EQ(planner.at(0, 2), QStringLiteral("ABCDE"));
    EXPECT_EQ(NameMatrixToText(planner, 1, 3, sep), QStringLiteral("R1;;ABCDE;"));

    // The quick width keeps sixteen characters of the twenty read.
    TMatrName quick(TMatrName::QuickWidth);
    quick.resize(1, 1);
    TextToNameMatrix(QStringLiteral("ABCDEFGHIJKLMNOPQRST;"), quick, 1, 1, sep);
    EXPECT_EQ(quick.at(0, 0), QStringLiteral("ABCDEFGHIJKLMNOP"));
}

TEST(LineCodecs, MissingItemsFailForNumbersAndGiveEmptyNames)
{
    std::vector<std::int32_t> list(3);
    // Two items for a count of three throw, and so does a last item that has no separator after
    // it.
    EXPECT_THROW(TextToIntList(QStringLiteral("1;2;"), list, 3, sep), FileFormatError);
    EXPECT_THROW(TextToIntList(QStringLiteral("1;2;3"), list, 3, sep), FileFormatError);  // no ';' after the last
    TMatrFloat reals(1, 2);
    EXPECT_THROW(TextToFloatMatrix(QStringLiteral("1,5;"), reals, 1, 2, sep, comma), FileFormatError);
    // Under the comma format a point decimal is not a number, so the whole line fails.
    EXPECT_THROW(TextToFloatMatrix(QStringLiteral("1.5;2;"), reals, 1, 2, sep, comma), FileFormatError);
    TMatrName names;
    names.resize(1, 3);
    TextToNameMatrix(QStringLiteral("A;B"), names, 1, 3, sep);
    EXPECT_EQ(names.at(0, 0), QStringLiteral("A"));
    EXPECT_EQ(names.at(0, 1), QString());  // "B" has no ';' after it: not an item
    EXPECT_EQ(names.at(0, 2), QString());
}

TEST(LineCodecs, IntegersAreReadStrictly)
{
    // ReadInteger takes an optional sign and the full int32 range. An empty text, a lone sign,
    // spaces, a decimal comma, overflow or a hex prefix all give an empty result.
    EXPECT_EQ(ReadInteger(u"-17"), -17);
    EXPECT_EQ(ReadInteger(u"+5"), 5);
    EXPECT_EQ(ReadInteger(u"2147483647"), 2147483647);
    EXPECT_EQ(ReadInteger(u"-2147483648"), -2147483647 - 1);
    for (const char16_t* text : {u"", u"-", u" 5", u"5 ", u"1,0", u"2147483648", u"99999999999999999999", u"0x10"})
        EXPECT_FALSE(ReadInteger(text)) << QString::fromUtf16(text).toStdString();
}

}  // namespace
