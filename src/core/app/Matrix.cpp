/*
 * Keeps one set of eight matrices for the whole run and computes determinants by recursion.
 * Callers of Matrices() share the same set, so resetMatrices discards whatever they stored.
 */
#include "core/app/Matrix.h"

MatrixSet& Matrices()
{
    static MatrixSet matrices;
    return matrices;
}

static void fillRows(Matrix& matrix, const double (&rows)[4][4])
{
    // Cells count from 1 and the array from 0, hence the shift.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            matrix.cell(r, c) = rows[r - 1][c - 1];
}

void resetMatrices()
{
    MatrixSet& set = Matrices();
    for (int n = 1; n <= 8; ++n) {
        set[n] = Matrix {};
        set[n].rows = 4;
        set[n].cols = 4;
    }
    fillRows(set[1], { { 0, 0, 1, 0 }, { 1.2, 0, 0, 1 }, { 1, 1, 1, 1 }, { 0, 4, 2, 1 } });
    fillRows(set[2], { { 0, 0, 1, 0 }, { 0, 0, 0, 1 }, { 1, 1, 1, 1 }, { 8, 4, 2, 1 } });
}

// The minor without row 1 and the given column.
static Matrix minorOf(const Matrix& matrix, int column)
{
    Matrix minor;
    minor.rows = matrix.rows - 1;
    minor.cols = matrix.cols - 1;
    // mc advances only past kept columns, which closes the gap.
    for (int r = 2; r <= matrix.rows; ++r)
        for (int c = 1, mc = 1; c <= matrix.cols; ++c)
            if (c != column)
                minor.cell(r - 1, mc++) = matrix.cell(r, c);
    return minor;
}

double Determinant(const Matrix& matrix)
{
    if (matrix.rows != matrix.cols || matrix.rows == 0 || matrix.rows > Matrix::Capacity)
        return 0;
    const int order = matrix.rows;
    if (order == 1)
        return matrix.cell(1, 1);
    if (order == 2)
        return matrix.cell(1, 1) * matrix.cell(2, 2) - matrix.cell(2, 1) * matrix.cell(1, 2);
    double sum = 0;
    double sign = 1;
    for (int c = 1; c <= order; ++c) {
        // In start matrix 2 only the 1 in column 3 contributes: its minor is -4 and the sign is
        // plus, so the result is -4.
        sum += sign * matrix.cell(1, c) * Determinant(minorOf(matrix, c));
        sign = -sign;
    }
    return sum;
}
