#include "ProjectLineCodecs.h"

#include "ProjectFileError.h"
#include "messages.h"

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
        return {};
    }

    std::int32_t nextInteger()
    {
        const QStringView item = next();
        if (const auto value = ReadInteger(item))
            return *value;
        throw FileFormatError(ProjectMessages::notAnInteger(item.toString()));
    }

    double nextReal(const NumberFormat& numbers)
    {
        const QStringView item = next();
        if (const auto value = numbers.toNumber(item))
            return static_cast<double>(*value);
        throw FileFormatError(ProjectMessages::notANumber(item.toString()));
    }

private:
    QStringView text_;
    QChar separator_;
    qsizetype pos_ = 0;
};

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
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(QLatin1StringView(digits, end - digits));
}

std::optional<std::int32_t> ReadInteger(QStringView text)
{
    qsizetype pos = 0;
    const bool negative = !text.isEmpty() && text[0] == QLatin1Char('-');
    if (!text.isEmpty() && (negative || text[0] == QLatin1Char('+')))
        ++pos;
    if (pos == text.size())
        return std::nullopt;
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 2147483648LL)
            return std::nullopt;
    }
    value = negative ? -value : value;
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
    for (int k = 0; k <= n; ++k) {
        AppendInteger(line, points[k].x);
        line.append(separator);
        AppendInteger(line, points[k].y);
        line.append(separator);
    }
}

void TextToPointList(QStringView text, std::span<TPoint> points, int n, QChar separator)
{
    ItemWalker items(text, separator);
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
    for (int k = 0; k < n; ++k) {
        AppendInteger(line, list[k]);
        line.append(separator);
    }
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
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            AppendInteger(line, matrix.at(r, c));
            line.append(separator);
        }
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
