#pragma once

#include "Matrix.h"
#include "TRoom.h"
#include "platform/NumberFormat.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>

// The line codecs of the project file: point lists, integer lists and matrices as one text line,
// every item followed by the separator (the callers pass ';'), rows one after the other.
//
// A writer gives the items in order, as a line of its own or (Append…) appended to a line being
// made, as the project file writer makes its lines, with no text per line or item. A reader
// takes, as many times as items are asked for, the text before the next separator and converts
// it; items beyond the count are ignored. A missing item is read as an empty text: for integers
// and reals that throws FileFormatError, for names it gives an empty cell. A reader fills an
// array or matrix the caller has already sized.

// Integers as the project file holds them: optional '-', decimal digits, no padding.
QString IntegerText(long long value);
void AppendInteger(QString& out, long long value);
// Strict reading of such an integer (a '+' is taken too); none for anything else or beyond 32 bits.
std::optional<std::int32_t> ReadInteger(QStringView text);

// Points 0..n (n is the index of the last point): x, then y.
QString PointListToText(std::span<const TPoint> points, int n, QChar separator);
void AppendPointList(QString& line, std::span<const TPoint> points, int n, QChar separator);
void TextToPointList(QStringView text, std::span<TPoint> points, int n, QChar separator);

// The first n items of the list.
QString IntListToText(std::span<const std::int32_t> list, int n, QChar separator);
void AppendIntList(QString& line, std::span<const std::int32_t> list, int n, QChar separator);
void TextToIntList(QStringView text, std::span<std::int32_t> list, int n, QChar separator);

// rows × columns cells, row by row.
QString IntMatrixToText(const TMatrInt& matrix, int rows, int columns, QChar separator);
void AppendIntMatrix(QString& line, const TMatrInt& matrix, int rows, int columns, QChar separator);
void TextToIntMatrix(QStringView text, TMatrInt& matrix, int rows, int columns, QChar separator);

// Each cell rounded to a tenth (halves to the even tenth) and written as a real.
QString FloatMatrixToText(const TMatrFloat& matrix, int rows, int columns, QChar separator,
                          const NumberFormat& numbers);
void AppendFloatMatrix(QString& line, const TMatrFloat& matrix, int rows, int columns, QChar separator,
                       const NumberFormat& numbers);
void TextToFloatMatrix(QStringView text, TMatrFloat& matrix, int rows, int columns, QChar separator,
                       const NumberFormat& numbers);

// Cell texts as they are; on reading each is cut to the matrix's cell width.
QString NameMatrixToText(const TMatrName& matrix, int rows, int columns, QChar separator);
void AppendNameMatrix(QString& line, const TMatrName& matrix, int rows, int columns, QChar separator);
void TextToNameMatrix(QStringView text, TMatrName& matrix, int rows, int columns, QChar separator);
