/*
 * Validates a system before the piping computation: at least one unit, every matrix shaped for
 * that count, and each row's links and capacity index. Every failure goes through notSetUp, which
 * throws PipingError with the system's name and a description, so checking stops at the first
 * fault.
 */
#include "SchemeContract.h"

#include "PipingError.h"
#include "messages.h"

namespace {

[[noreturn]] void notSetUp(const TSystema& s, const QString& what)
{
    throw PipingError(QString::fromUtf8(PipingMessages::SchemeNotSetUp).arg(s.Name.text(), what));
}

template <typename M>
bool sized(const M& m, int rows, int columns)
{
    // A matrix with zero rows passes whatever its column count, as the vertical matrices do with
    // one unit.
    return m.rowCount() == rows && (rows == 0 || m.columnCount() == columns);
}

void checkSizes(const TSystema& s, int n)
{
    // As in the horizontal matrices: one column for one unit, n − 1 otherwise.
    const int h = n == 1 ? 1 : n - 1;
    const bool ok = sized(s.Cells, n, n) && sized(s.Links, n, n - 1) && sized(s.CellNames, n, n - 1)
                    && sized(s.HLengths, n, h) && sized(s.HLiquidDia, n, h) && sized(s.HGasDia, n, h)
                    && sized(s.VLengths, n - 1, n - 1) && sized(s.VLiquidDia, n - 1, n - 1)
                    && sized(s.VGasDia, n - 1, n - 1);
    if (!ok)
        notSetUp(s, QStringLiteral("размеры матриц не соответствуют числу блоков %1").arg(n));
}

void checkRow(const TSystema& s, int n, int r)
{
    int ones = 0;
    for (int j = 0; j < n - 1; ++j) {
        const int link = s.Links[r][j];
        // A link must be 0 or 1; row 0 must have none set and every other row exactly one, so row
        // 3 with two ones fails with count 2.
        if (link != 0 && link != 1)
            notSetUp(s, QStringLiteral("строка %1: недопустимое соединение").arg(r));
        ones += link;
    }
    if (ones != (r == 0 ? 0 : 1))
        notSetUp(s, QStringLiteral("строка %1: число подключений %2").arg(r).arg(ones));
    // The negated test also rejects a NaN capacity index.
    if (!(s.Cells[r][n - 1] > 0))
        notSetUp(s, QStringLiteral("строка %1: индекс блока не задан").arg(r));
}

}  // namespace

void CheckSchemeSetUp(const TSystema& s)
{
    const int n = s.UnitCount;
    if (n < 1)
        notSetUp(s, QStringLiteral("в системе нет блоков"));
    checkSizes(s, n);
    for (int r = 0; r < n; ++r)
        checkRow(s, n, r);
}
