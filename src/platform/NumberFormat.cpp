#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <locale.h>
#include <stdlib.h>

namespace {

constexpr int significantDigits = 15;

// The significant digits of a value, without trailing zeros, and its decimal exponent:
// value = ±0.<digits> × 10^exponent.
struct Decimal {
    bool negative = false;
    char digits[24] = {};  // at most 17 significant digits
    int count = 0;
    int exponent = 0;
};

// The digits and exponent of a number in to_chars' scientific form ("-d.ddde+XX").
Decimal fromScientific(const char* text, const char* end)
{
    Decimal decimal;
    decimal.negative = *text == '-';
    const char* e = std::find(text, end, 'e');
    for (const char* c = text; c != e; ++c)
        if (*c >= '0' && *c <= '9')
            decimal.digits[decimal.count++] = *c;
    while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0')
        --decimal.count;
    int exponent = 0;
    std::from_chars(e + 2, end, exponent);
    decimal.exponent = (e[1] == '-' ? -exponent : exponent) + 1;
    return decimal;
}

template <typename Value, typename... Format>
Decimal scientificDecimal(Value value, Format... format)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, format...).ptr;
    return fromScientific(buffer, end);
}

// The fewest digits that read back as the same double (at most 17).
Decimal shortestDecimal(double value)
{
    return scientificDecimal(value);
}

// Rounded to 15 significant digits. value must be finite and not zero. to_chars rounds
// correctly and ignores the C locale.
//
// Nearly every value is a double, and for a double the conversion needs no extended
// arithmetic, which is several times slower. When the fewest digits that read back as a
// normal double number 15 or fewer, they are the 15-digit rounding too: they lie within half a
// unit in the last place of the double (2^-53 of its size), far nearer than the 10^-15 of its
// size that separates neighbours of 15 digits.
Decimal toDecimal(long double value)
{
    const double d = static_cast<double>(value);
    if (d != value)
        return scientificDecimal(value, significantDigits - 1);
    if (std::isnormal(d)) {
        const Decimal shortest = shortestDecimal(d);
        if (shortest.count <= significantDigits)
            return shortest;
    }
    return scientificDecimal(d, significantDigits - 1);
}

// Writes a number's UTF-16 units straight at the end of a text: room for the longest number is
// made at once and the text is cut to what was written when done, so that writing the many
// numbers of a project costs no copy and one size check each.
class TextBuffer {
public:
    explicit TextBuffer(QString& out) : out_(out), start_(out.size())
    {
        out_.resize(start_ + Room);
        units_ = reinterpret_cast<char16_t*>(out_.data()) + start_;
    }
    ~TextBuffer() { out_.resize(start_ + size_); }
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    void add(char16_t c) { units_[size_++] = c; }
    void add(const char* latin1, int count)
    {
        for (int i = 0; i < count; ++i)
            add(static_cast<char16_t>(latin1[i]));
    }
    void addZeros(int count)
    {
        for (int i = 0; i < count; ++i)
            add(u'0');
    }

private:
    static constexpr qsizetype Room = 48;  // a sign, 17 digits, 4 zeros, a separator, an exponent

    QString& out_;
    qsizetype start_;
    char16_t* units_ = nullptr;
    qsizetype size_ = 0;
};

void addFixed(TextBuffer& text, const Decimal& d, char16_t separator)
{
    if (d.exponent <= 0) {
        text.add(u'0');
        text.add(separator);
        text.addZeros(-d.exponent);
        text.add(d.digits, d.count);
    } else if (d.exponent >= d.count) {
        text.add(d.digits, d.count);
        text.addZeros(d.exponent - d.count);
    } else {
        text.add(d.digits, d.exponent);
        text.add(separator);
        text.add(d.digits + d.exponent, d.count - d.exponent);
    }
}

void addScientific(TextBuffer& text, const Decimal& d, char16_t separator)
{
    text.add(static_cast<char16_t>(d.digits[0]));
    if (d.count > 1) {
        text.add(separator);
        text.add(d.digits + 1, d.count - 1);
    }
    text.add(u'E');
    char exponent[8];
    const auto end = std::to_chars(exponent, exponent + sizeof exponent, d.exponent - 1).ptr;
    text.add(exponent, static_cast<int>(end - exponent));
}

// Fixed notation from 0,00001 up to 15 digits before the separator, exponent form beyond.
void appendGeneral(QString& out, const Decimal& d, QChar separator)
{
    TextBuffer text(out);
    if (d.negative)
        text.add(u'-');
    if (d.exponent >= -4 && d.exponent <= significantDigits)
        addFixed(text, d, separator.unicode());
    else
        addScientific(text, d, separator.unicode());
}

QLatin1StringView nonFiniteText(long double value)
{
    if (std::isnan(value))
        return QLatin1StringView("NAN");
    return value < 0 ? QLatin1StringView("-INF") : QLatin1StringView("INF");
}

// 10 to the power of `exponent` (0 or more), exactly as std::pow gives it, without computing it
// for the small powers that numbers are rounded to.
long double powerOfTen(int exponent)
{
    static const long double small[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L};
    if (exponent < int(std::size(small)))
        return small[exponent];
    return std::pow(10.0L, static_cast<long double>(exponent));
}

// Reads a number from text, with any character for which isSeparator holds as the decimal
// separator, and gives it in C form ("-12.5e3"); an empty string if the text is no number.
template <typename IsSeparator>
class NumberScanner {
public:
    NumberScanner(QStringView text, IsSeparator isSeparator)
        : text_(text.trimmed()), isSeparator_(isSeparator) {}

    std::string scan()
    {
        result_.reserve(std::size_t(text_.size()));
        if (!scanMantissa() || !scanExponent() || pos_ != text_.size())
            return {};
        return std::move(result_);
    }

private:
    static bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
    static bool isSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }
    static bool isE(QChar c) { return c == QLatin1Char('e') || c == QLatin1Char('E'); }

    bool scanMantissa()
    {
        take(isSign);
        int digits = takeDigits();
        if (take(isSeparator_))
            digits += takeDigits();
        return digits > 0;
    }

    bool scanExponent()
    {
        if (!take(isE))
            return true;
        take(isSign);
        return takeDigits() > 0;
    }

    int takeDigits()
    {
        int count = 0;
        while (take(isDigit))
            ++count;
        return count;
    }

    template <typename Accepts>
    bool take(Accepts accepts)
    {
        if (pos_ == text_.size() || !accepts(text_[pos_]))
            return false;
        const QChar c = text_[pos_++];
        result_ += isSeparator_(c) ? '.' : c.toLatin1();
        return true;
    }

    QStringView text_;
    IsSeparator isSeparator_;
    qsizetype pos_ = 0;
    std::string result_;
};

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

std::optional<long double> parseC(const std::string& c)
{
    if (c.empty())
        return std::nullopt;
    const long double value = strtold_l(c.c_str(), nullptr, cLocale());
    if (std::isinf(value))
        return std::nullopt;  // beyond the range of long double
    return value;
}

// Rounds to an integral value, exact halves to the even one. The difference to the floor is
// exact in long double, so the halves are found without error.
long double roundHalfEven(long double value)
{
    if (!std::isfinite(value))
        return value;
    const long double floor = std::floor(value);
    const long double fraction = value - floor;
    if (fraction != 0.5L)
        return fraction < 0.5L ? floor : floor + 1;
    return std::fmod(floor, 2.0L) == 0 ? floor : floor + 1;
}

long long toLongLong(long double integral)
{
    constexpr long double limit = 9223372036854775808.0L;  // 2^63
    if (std::isnan(integral))
        return 0;
    if (integral >= limit)
        return std::numeric_limits<long long>::max();
    if (integral < -limit)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(integral);
}

// Most values rounded are doubles of ordinary size; those are rounded in double arithmetic,
// several times faster than the extended floor and with the same result. r - d is exact here,
// so a half is told without error.
std::optional<long long> roundDouble(long double value)
{
    const double d = static_cast<double>(value);
    if (!(d == value && std::abs(d) < 4503599627370496.0))  // 2^52; NaN fails as well
        return std::nullopt;
    double r = std::round(d);
    if (std::abs(r - d) == 0.5)
        r = 2 * std::round(d / 2);
    return static_cast<long long>(r);
}

}  // namespace

NumberFormat::NumberFormat(QChar decimalSeparator)
    : separator_(decimalSeparator)
{
}

QString NumberFormat::toText(long double value) const
{
    QString text;
    appendText(text, value);
    return text;
}

void NumberFormat::appendText(QString& out, long double value) const
{
    if (!std::isfinite(value))
        out.append(nonFiniteText(value));
    else if (value == 0)
        out.append(u'0');
    else
        appendGeneral(out, toDecimal(value), separator_);
}

QString NumberFormat::toExactText(double value) const
{
    QString text;
    appendExactText(text, value);
    return text;
}

void NumberFormat::appendExactText(QString& out, double value) const
{
    if (!std::isfinite(value))
        out.append(nonFiniteText(value));
    else if (value == 0)
        out.append(u'0');
    else
        appendGeneral(out, shortestDecimal(value), separator_);
}

std::optional<long double> NumberFormat::toNumber(QStringView text) const
{
    const auto isSeparator = [this](QChar c) { return c == separator_; };
    return parseC(NumberScanner(text, isSeparator).scan());
}

std::optional<double> NumberFormat::toDouble(QStringView text) const
{
    const auto isSeparator = [this](QChar c) { return c == separator_; };
    const std::string c = NumberScanner(text, isSeparator).scan();
    if (c.empty())
        return std::nullopt;
    // from_chars rounds to the nearest double as strtod does, several times faster; it takes no
    // '+' and refuses a value beyond the range of a double, which strtod reads (infinite, or
    // an underflow towards zero): those are left to strtod.
    const char* first = c.data() + (c.front() == '+' ? 1 : 0);
    const char* last = c.data() + c.size();
    double value = 0;
    if (const auto read = std::from_chars(first, last, value); read.ec == std::errc() && read.ptr == last)
        return value;
    value = strtod_l(c.c_str(), nullptr, cLocale());
    if (std::isinf(value))
        return std::nullopt;  // beyond the range of a double
    return value;
}

std::optional<long double> NumberFormat::userToNumber(QStringView text) const
{
    const auto isSeparator = [](QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('.'); };
    return parseC(NumberScanner(text, isSeparator).scan());
}

QString NumberFormat::toTextRounded(long double value, int decimals) const
{
    QString text;
    appendTextRounded(text, value, decimals);
    return text;
}

void NumberFormat::appendTextRounded(QString& out, long double value, int decimals) const
{
    appendText(out, RoundTo(value, decimals));
}

long long Round(long double value)
{
    if (const std::optional<long long> rounded = roundDouble(value))
        return *rounded;
    return toLongLong(roundHalfEven(value));
}

long double RoundTo(long double value, int decimals)
{
    if (decimals >= 0 && value == std::trunc(value))
        return value;  // whole, also every value too large to hold a fraction
    // Scaling by a power of ten rather than by its inverse keeps whole values exact.
    const long double scale = powerOfTen(std::abs(decimals));
    const long double scaled = decimals >= 0 ? value * scale : value / scale;
    if (!std::isfinite(scaled))
        return value;  // too large for its decimals to matter
    const long double rounded = roundHalfEven(scaled);
    return decimals >= 0 ? rounded / scale : rounded * scale;
}

long long Trunc(long double value)
{
    return toLongLong(std::trunc(value));
}
