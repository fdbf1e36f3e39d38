#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// A two-dimensional array of the piping scheme, indexed [row][column] from 0, rows of equal
// length. A freshly sized matrix holds the element's zero in every cell. A matrix may have
// rows of no columns (the link matrix of a one-unit system is 1 × 0).
template <typename T>
class Matrix {
public:
    Matrix() = default;
    Matrix(int rows, int columns) { resize(rows, columns); }

    // Sizes the matrix afresh: every cell becomes the element's zero.
    void resize(int rows, int columns)
    {
        if (rows < 0 || columns < 0)
            throw std::invalid_argument("negative matrix size");
        rows_ = rows;
        columns_ = columns;
        cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), T{});
    }
    void clear() { resize(0, 0); }

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }
    bool isEmpty() const { return rows_ == 0; }

    std::span<const T> operator[](int row) const { return {cells_.data() + rowStart(row), rowLength()}; }
    const T& at(int row, int column) const { return cells_[offset(row, column)]; }

    friend bool operator==(const Matrix& a, const Matrix& b) = default;

protected:
    T& cell(int row, int column) { return cells_[offset(row, column)]; }
    std::span<T> row(int row) { return {cells_.data() + rowStart(row), rowLength()}; }

private:
    std::size_t rowLength() const { return static_cast<std::size_t>(columns_); }
    std::size_t rowStart(int row) const
    {
        if (row < 0 || row >= rows_)
            throw std::out_of_range("matrix row out of range");
        return static_cast<std::size_t>(row) * rowLength();
    }
    std::size_t offset(int row, int column) const
    {
        if (column < 0 || column >= columns_)
            throw std::out_of_range("matrix column out of range");
        return rowStart(row) + static_cast<std::size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};

// A matrix of numbers whose cells are written directly.
template <typename T>
class NumberMatrix : public Matrix<T> {
public:
    using Matrix<T>::Matrix;
    using Matrix<T>::operator[];

    std::span<T> operator[](int row) { return this->row(row); }
};

using TMatrInt = NumberMatrix<std::int32_t>;
using TMatrFloat = NumberMatrix<double>;

// The text cells of the piping scheme: each cell is cut to the cell width, 5 characters in
// the planner and 16 in the quick editions.
class TMatrName : public Matrix<QString> {
public:
    static constexpr int PlannerWidth = 5;
    static constexpr int QuickWidth = 16;

    explicit TMatrName(int width = PlannerWidth) : width_(width) {}

    int width() const { return width_; }
    void set(int row, int column, const QString& text) { cell(row, column) = text.left(width_); }

    friend bool operator==(const TMatrName& a, const TMatrName& b) = default;

private:
    int width_;
};
