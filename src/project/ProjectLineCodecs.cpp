/*
 * Converts point lists, integer lists and matrices to and from single text lines in which every
 * item is followed by the separator, writing integers digit by digit straight into a QString's
 * storage. Each writer comes as a ...ToText form that makes a new line through lineOf and an
 * Append... form that extends the caller's line. Readers walk the items with ItemWalker, which
 * stops at each separator and gives an empty text for a missing item, then parse each item with
 * ReadInteger or the NumberFormat. A parse failure throws FileFormatError carrying the item's
 * text.
 */
#include "ProjectLineCodecs.h"

#include "ProjectFileError.h"
#include "messages.h"

#include <QScopeGuard>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// Walks the items of a codec line: each call gives the text before the next separator and moves
// past it; with no separator left it gives an empty text and stays where it is.
class ItemWalker {
public:
    ItemWalker(QStringView text, QChar separator) : text_(text), separator_(separator) {}

    // Items are a few characters long: a plain loop finds their end sooner than a search made
    // for long texts.
    QStringView next()
    {
        for (qsizetype end = pos_; end < text_.size(); ++end) {
            if (text_[end] != separator_)
                continue;
            const QStringView item = text_.mid(pos_, end - pos_);
            pos_ = end + 1;
            return item;
        }
        // Text after the last separator is never given back: an item is read only when a separator
        // closes it, as every writer here does.
        return {};
    }

    std::int32_t nextInteger()
    {
        const QStringView item = next();
        // A missing item is empty and fails ReadInteger, so a short line throws instead of reading
        // zero.
        if (const auto value = ReadInteger(item))
            return *value;
        throw FileFormatError(ProjectMessages::notAnInteger(item.toString()));
    }

    double nextReal(const NumberFormat& numbers)
    {
        const QStringView item = next();
        // Reals are parsed with the given format, so the file's decimal separator must already be
        // the one in force.
        if (const auto value = numbers.toNumber(item))
            return static_cast<double>(*value);
        throw FileFormatError(ProjectMessages::notANumber(item.toString()));
    }

private:
    QStringView text_;
    QChar separator_;
    qsizetype pos_ = 0;
};

// Writes the digits of `value` at `at` and gives the place after them.
char16_t* putInteger(char16_t* at, long long value)
{
    // 24 bytes hold any long long; the longest, "-9223372036854775808", takes 20 characters.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (const char* digit = digits; digit != end; ++digit)
        *at++ = char16_t(*digit);
    return at;
}

// Appends `count` integers, `item(k)` for each k, each followed by the separator, written
// straight into the text's storage: a project holds hundreds of thousands of such items, and
// one size check for a whole list costs far less than two appends for each of them.
template <typename Item>
void appendIntegerItems(QString& out, qsizetype count, QChar separator, Item item)
{
    constexpr qsizetype mostPerItem = 12;  // "-2147483648" and the separator
    const qsizetype start = out.size();
    // Room for the longest item is made up front, and a negative count makes none: for 5, -12 and
    // 300 with ';' the text "5;-12;300;" fills 10 of the 36 characters made.
    out.resize(start + std::max<qsizetype>(count, 0) * mostPerItem);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data()) + start;
    char16_t* at = begin;
    // The guard runs on return and on a throw alike, cutting the text to the characters written so
    // no unwritten storage remains in it.
    const auto keepWritten = qScopeGuard([&] { out.resize(start + (at - begin)); });  // an item may throw
    for (qsizetype k = 0; k < count; ++k) {
        at = putInteger(at, item(k));
        *at++ = separator.unicode();
    }
}

// Calls `append(line)` on a new line and gives it.
template <typename Append>
QString lineOf(Append append)
{
    QString line;
    append(line);
    return line;
}

}  // namespace

QString IntegerText(long long value)
{
    return QString::number(value);
}

void AppendInteger(QString& out, long long value)
{
    const qsizetype start = out.size();
    out.resize(start + 20);  // "-9223372036854775808"
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data()) + start;
    // The same pattern for one value: 20 characters made, then cut back to the digits written.
    out.resize(start + (putInteger(begin, value) - begin));
}

std::optional<std::int32_t> ReadInteger(QStringView text)
{
    qsizetype pos = 0;
    const bool negative = !text.isEmpty() && text[0] == QLatin1Char('-');
    if (!text.isEmpty() && (negative || text[0] == QLatin1Char('+')))
        ++pos;
    // An empty text, or a lone '-' or '+', gives none; leading zeros are taken, "007" reads as 7.
    if (pos == text.size())
        return std::nullopt;
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Stopping once past 2147483648, the size of the most negative 32-bit value, keeps long
        // digit runs from overflowing long long.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    value = negative ? -value : value;
    // "-2147483648" passes, having been negated above, while "2147483648" stops here.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

QString PointListToText(std::span<const TPoint> points, int n, QChar separator)
{
    return lineOf([&](QString& line) { AppendPointList(line, points, n, separator); });
}

void AppendPointList(QString& line, std::span<const TPoint> points, int n, QChar separator)
{
    // 2 × (n + 1) items; item k belongs to point k / 2, x on even k: n = 1 gives "x0;y0;x1;y1;".
    appendIntegerItems(line, 2 * (qsizetype(n) + 1), separator, [points](qsizetype k) {
        const TPoint& point = points[std::size_t(k / 2)];
        return k % 2 == 0 ? point.x : point.y;
    });
}

void TextToPointList(QStringView text, std::span<TPoint> points, int n, QChar separator)
{
    ItemWalker items(text, separator);
    // k runs up to n inclusive, matching the n + 1 points the writer gives.
    for (int k = 0; k <= n; ++k) {
        points[k].x = items.nextInteger();
        points[k].y = items.nextInteger();
    }
}

QString IntListToText(std::span<const std::int32_t> list, int n, QChar separator)
{
    return lineOf([&](QString& line) { AppendIntList(line, list, n, separator); });
}

void AppendIntList(QString& line, std::span<const std::int32_t> list, int n, QChar separator)
{
    appendIntegerItems(line, n, separator, [list](qsizetype k) { return list[std::size_t(k)]; });
}

void TextToIntList(QStringView text, std::span<std::int32_t> list, int n, QChar separator)
{
    ItemWalker items(text, separator);
    for (int k = 0; k < n; ++k)
        list[k] = items.nextInteger();
}

QString IntMatrixToText(const TMatrInt& matrix, int rows, int columns, QChar separator)
{
    return lineOf([&](QString& line) { AppendIntMatrix(line, matrix, rows, columns, separator); });
}

void AppendIntMatrix(QString& line, const TMatrInt& matrix, int rows, int columns, QChar separator)
{
    // Needed because two negative sizes multiply to a positive count: rows -2 and columns -3 would
    // ask for 6 items.
    if (rows <= 0 || columns <= 0)
        return;
    appendIntegerItems(line, qsizetype(rows) * columns, separator,
                       [&matrix, columns](qsizetype k) { return matrix.at(int(k / columns), int(k % columns)); });
}

void TextToIntMatrix(QStringView text, TMatrInt& matrix, int rows, int columns, QChar separator)
{
    ItemWalker items(text, separator);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            matrix[r][c] = items.nextInteger();
}

QString FloatMatrixToText(const TMatrFloat& matrix, int rows, int columns, QChar separator,
                          const NumberFormat& numbers)
{
    return lineOf([&](QString& line) { AppendFloatMatrix(line, matrix, rows, columns, separator, numbers); });
}

void AppendFloatMatrix(QString& line, const TMatrFloat& matrix, int rows, int columns, QChar separator,
                       const NumberFormat& numbers)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Cells are rounded to one decimal, unlike AppendProjectReal's exact digits, so a cell
            // read back may differ from the saved value by up to half a tenth.
            numbers.appendTextRounded(line, matrix.at(r, c), 1);
            line.append(separator);
        }
}

void TextToFloatMatrix(QStringView text, TMatrFloat& matrix, int rows, int columns, QChar separator,
                       const NumberFormat& numbers)
{
    ItemWalker items(text, separator);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            matrix[r][c] = items.nextReal(numbers);
}

QString NameMatrixToText(const TMatrName& matrix, int rows, int columns, QChar separator)
{
    return lineOf([&](QString& line) { AppendNameMatrix(line, matrix, rows, columns, separator); });
}

void AppendNameMatrix(QString& line, const TMatrName& matrix, int rows, int columns, QChar separator)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            line.append(matrix.at(r, c));
            line.append(separator);
        }
}

void TextToNameMatrix(QStringView text, TMatrName& matrix, int rows, int columns, QChar separator)
{
    ItemWalker items(text, separator);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            matrix.set(r, c, items.next().toString());
}
