#include "NumberFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <locale.h>
#include <stdlib.h>

namespace {

constexpr int significantDigits = 15;

// The significant digits of a value, without trailing zeros, and its decimal exponent:
// value = ±0.<digits> × 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The digits and exponent of a number in to_chars' scientific form ("-d.ddde+XX").
Decimal fromScientific(const std::string& text)
{
    const auto e = text.find('e');
    Decimal decimal;
    decimal.negative = text[0] == '-';
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            decimal.digits += c;
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    decimal.exponent = std::stoi(text.substr(e + 1)) + 1;
    return decimal;
}

// Rounded to 15 significant digits. value must be finite and not zero. to_chars rounds
// correctly and ignores the C locale.
Decimal toDecimal(long double value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, significantDigits - 1).ptr;
    return fromScientific(std::string(buffer, end));
}

// The fewest digits that read back as the same double (at most 17).
Decimal shortestDecimal(double value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    return fromScientific(std::string(buffer, end));
}

QString fixedText(const Decimal& d, QChar separator)
{
    const auto count = static_cast<int>(d.digits.size());
    QString text = QString::fromLatin1(d.digits);
    if (d.exponent <= 0)
        text = QStringLiteral("0") + separator + QString(-d.exponent, QLatin1Char('0')) + text;
    else if (d.exponent >= count)
        text += QString(d.exponent - count, QLatin1Char('0'));
    else
        text.insert(d.exponent, separator);
    return text;
}

QString scientificText(const Decimal& d, QChar separator)
{
    QString text = QString(QLatin1Char(d.digits[0]));
    if (d.digits.size() > 1)
        text += separator + QString::fromLatin1(d.digits.substr(1));
    return text + QLatin1Char('E') + QString::number(d.exponent - 1);
}

// Fixed notation from 0,00001 up to 15 digits before the separator, exponent form beyond.
QString generalText(const Decimal& d, QChar separator)
{
    const bool fixed = d.exponent >= -4 && d.exponent <= significantDigits;
    const QString text = fixed ? fixedText(d, separator) : scientificText(d, separator);
    return d.negative ? QLatin1Char('-') + text : text;
}

QString nonFiniteText(long double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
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
        if (!scanMantissa() || !scanExponent() || pos_ != text_.size())
            return {};
        return result_;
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
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0)
        return QStringLiteral("0");
    return generalText(toDecimal(value), separator_);
}

QString NumberFormat::toExactText(double value) const
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0)
        return QStringLiteral("0");
    return generalText(shortestDecimal(value), separator_);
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
    const double value = strtod_l(c.c_str(), nullptr, cLocale());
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
    // Scaling by a power of ten rather than by its inverse keeps whole values exact.
    const long double scale = std::pow(10.0L, static_cast<long double>(std::abs(decimals)));
    const long double scaled = decimals >= 0 ? value * scale : value / scale;
    if (!std::isfinite(scaled))
        return toText(value);  // too large for its decimals to matter
    const long double rounded = roundHalfEven(scaled);
    return toText(decimals >= 0 ? rounded / scale : rounded * scale);
}

long long Round(long double value)
{
    if (const std::optional<long long> rounded = roundDouble(value))
        return *rounded;
    return toLongLong(roundHalfEven(value));
}

long long Trunc(long double value)
{
    return toLongLong(std::trunc(value));
}
