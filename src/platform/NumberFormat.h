#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// Numbers to and from text, the one way the whole program does it (grids, edits, files).
//
// Text is written in the general format with at most 15 significant digits: fixed notation
// from 0,00001 up to 15 digits before the separator, otherwise scientific ("1E15", "1,5E-6");
// no thousands separator and no trailing zeros. Reading takes the decimal separator in force;
// user input accepts ',' and '.' alike.
//
// What a file keeps must come back as it was: toExactText writes a double with the digits it
// needs to read back (with toDouble) as the very same value. That is the 15-digit text whenever
// 15 digits are enough, and 16 or 17 digits otherwise.
class NumberFormat {
public:
    explicit NumberFormat(QChar decimalSeparator = QLatin1Char(','));

    QChar decimalSeparator() const { return separator_; }

    // General format, 15 significant digits, with this format's decimal separator.
    QString toText(long double value) const;

    // The general format with as many digits as the value needs to read back unchanged.
    QString toExactText(double value) const;

    // The same texts (and toTextRounded's) appended to `out`, with no text of their own: for
    // files of many thousand numbers.
    void appendText(QString& out, long double value) const;
    void appendExactText(QString& out, double value) const;
    void appendTextRounded(QString& out, long double value, int decimals) const;

    // Strict reading with this format's decimal separator: optional blanks around, optional
    // sign, digits, one separator, optional exponent. Nothing else is accepted.
    std::optional<long double> toNumber(QStringView text) const;
    // The same, to the nearest double; a value beyond a double's range is refused.
    std::optional<double> toDouble(QStringView text) const;

    // Reading of what a user typed: ',' and '.' both count as the decimal separator.
    std::optional<long double> userToNumber(QStringView text) const;

    // The value rounded to the given number of decimals (exact halves to even), as toText.
    QString toTextRounded(long double value, int decimals) const;

private:
    QChar separator_;
};

// Rounds to the nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Values beyond the range of long long give its nearest limit, NaN gives 0.
long long Round(long double value);

// The value rounded to `decimals` decimals (a negative count rounds to tens, hundreds, ...), exact
// halves to the even neighbour, as Round(value × 10^decimals) / 10^decimals gives it, but for a
// value of any size: sums of money are rounded so, and no sum is held to the range of a 64-bit
// integer. A value too large for its decimals to matter stays as it is.
long double RoundTo(long double value, int decimals);

// Drops the fraction (toward zero). Out-of-range values as with Round.
long long Trunc(long double value);
