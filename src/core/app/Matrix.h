#pragma once

#include <QtGlobal>
#include <array>

// A small dense matrix of reals, indexed from 1 like the curve fit that uses it.
struct Matrix
{
    static constexpr int Capacity = 20;

    quint16 cols = 0;
    quint16 rows = 0;

    double& cell(int row, int col) { return m_cells[row - 1][col - 1]; }
    double cell(int row, int col) const { return m_cells[row - 1][col - 1]; }

    bool operator==(const Matrix&) const = default;

private:
    std::array<std::array<double, Capacity>, Capacity> m_cells {};
};

// The eight matrices of the curve fit, numbered 1..8.
class MatrixSet
{
public:
    Matrix& operator[](int number) { return m_matrices[number - 1]; }
    const Matrix& operator[](int number) const { return m_matrices[number - 1]; }

private:
    std::array<Matrix, 8> m_matrices;
};

MatrixSet& Matrices();

// Every matrix 4 x 4; matrices 1 and 2 hold the start rows of the curve fit, the others zeros.
void resetMatrices();

// Determinant by expansion along the first row; 0 when rows and columns differ.
double Determinant(const Matrix& matrix);
