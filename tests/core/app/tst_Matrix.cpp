#include "core/app/Matrix.h"

#include <QTest>

using Rows = QList<QList<double>>;

namespace {

// A matrix with the given rows; its column count is the length of the first row.
Matrix matrixOf(const Rows& rows)
{
    Matrix matrix;
    matrix.rows = quint16(rows.size());
    matrix.cols = quint16(rows.isEmpty() ? 0 : rows.front().size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            matrix.cell(r + 1, c + 1) = rows[r][c];
    return matrix;
}

// The start rows of the curve fit's first two matrices.
const Rows startRows1 { { 0, 0, 1, 0 }, { 1.2, 0, 0, 1 }, { 1, 1, 1, 1 }, { 0, 4, 2, 1 } };
const Rows startRows2 { { 0, 0, 1, 0 }, { 0, 0, 0, 1 }, { 1, 1, 1, 1 }, { 8, 4, 2, 1 } };

} // namespace

class tst_Matrix : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void resetGivesFourByFourStartMatrices();
    void determinantOfMatrix2AsStarted();
    void determinantOfMatrix1AsStarted();
    void determinant_data();
    void determinant();
};

void tst_Matrix::init()
{
    // Leave every matrix in a state no reset would produce.
    for (int n = 1; n <= 8; ++n) {
        Matrix& m = Matrices()[n];
        m.rows = 7;
        m.cols = 3;
        m.cell(1, 1) = 99;
        m.cell(4, 4) = -5;
        m.cell(20, 20) = 42;
    }
    resetMatrices();
}

void tst_Matrix::resetGivesFourByFourStartMatrices()
{
    QVERIFY(Matrices()[1] == matrixOf(startRows1));
    QVERIFY(Matrices()[2] == matrixOf(startRows2));

    Matrix zeros;
    zeros.rows = 4;
    zeros.cols = 4;
    for (int n = 3; n <= 8; ++n) {
        QCOMPARE(Matrices()[n].rows, quint16(4));
        QCOMPARE(Matrices()[n].cols, quint16(4));
        // Every one of the 20 x 20 cells, not only the 4 x 4 in use.
        QVERIFY2(Matrices()[n] == zeros, qPrintable(QStringLiteral("matrix %1").arg(n)));
    }
}

void tst_Matrix::determinantOfMatrix2AsStarted()
{
    QCOMPARE(Determinant(Matrices()[2]), -4.0);
    // The recursion works on a copy: the global matrix is whole afterwards.
    QVERIFY(Matrices()[2] == matrixOf(startRows2));
}

void tst_Matrix::determinantOfMatrix1AsStarted()
{
    // Row 1 is 0 0 1 0, so only column 3 counts (sign +1). Its minor is
    //   1.2 0 1 / 1 1 1 / 0 4 1
    // = 1.2 * (1*1 - 1*4) - 0 * (...) + 1 * (1*4 - 1*0) = -3.6 + 4 = 0.4.
    QCOMPARE(Determinant(Matrices()[1]), 0.4);
    QVERIFY(Matrices()[1] == matrixOf(startRows1));
}

void tst_Matrix::determinant_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("determinant");

    // Rows and columns differ: 0, although the leading 2 x 2 block is regular.
    QTest::newRow("2x3") << Rows { { 1, 2, 3 }, { 4, 5, 6 } } << 0.0;
    QTest::newRow("3x2") << Rows { { 1, 2 }, { 3, 4 }, { 5, 7 } } << 0.0;
    QTest::newRow("order 1") << Rows { { -7.5 } } << -7.5;
    // 3 * 6 - 4 * 8
    QTest::newRow("2x2") << Rows { { 3, 8 }, { 4, 6 } } << -14.0;
    // 2 * (0*5 + 1*4) + 3 * (2*5 + 1*1) + 1 * (2*4 - 0*1) = 8 + 33 + 8
    QTest::newRow("3x3") << Rows { { 2, -3, 1 }, { 2, 0, -1 }, { 1, 4, 5 } } << 49.0;
    // Triangular: the product of the diagonal, 2 * 3 * -1 * 5.
    QTest::newRow("4x4 upper triangular")
        << Rows { { 2, 7, -4, 9 }, { 0, 3, 8, 1 }, { 0, 0, -1, 6 }, { 0, 0, 0, 5 } } << -30.0;
    QTest::newRow("4x4 lower triangular")
        << Rows { { 2, 0, 0, 0 }, { 7, 3, 0, 0 }, { -4, 8, -1, 0 }, { 9, 1, 6, 5 } } << -30.0;
    // Weighted permutations: a swap of two columns is odd (-1), a cycle of three is even (+1).
    QTest::newRow("4x4 one swap") << Rows { { 0, 2, 0, 0 }, { 3, 0, 0, 0 }, { 0, 0, 4, 0 },
        { 0, 0, 0, 5 } } << -120.0;
    QTest::newRow("4x4 three-cycle")
        << Rows { { 0, 2, 0, 0 }, { 0, 0, 3, 0 }, { 4, 0, 0, 0 }, { 0, 0, 0, 5 } } << 120.0;
    QTest::newRow("4x4 four-cycle")
        << Rows { { 0, 0, 0, 2 }, { 3, 0, 0, 0 }, { 0, 4, 0, 0 }, { 0, 0, 5, 0 } } << -120.0;
    // Row 4 = row 1 + row 2.
    QTest::newRow("4x4 singular") << Rows { { 1, 2, 3, 4 }, { 5, 6, 7, 8 }, { 2, 9, 4, 1 },
        { 6, 8, 10, 12 } } << 0.0;
    // Beyond the size the curve fit starts with: the diagonal 1 * 2 * 3 * 4 * 5.
    QTest::newRow("5x5 triangular") << Rows { { 1, 9, 9, 9, 9 }, { 0, 2, 9, 9, 9 },
        { 0, 0, 3, 9, 9 }, { 0, 0, 0, 4, 9 }, { 0, 0, 0, 0, 5 } }
                                    << 120.0;
}

void tst_Matrix::determinant()
{
    QFETCH(Rows, rows);
    QFETCH(double, determinant);

    const Matrix matrix = matrixOf(rows);
    QCOMPARE(Determinant(matrix), determinant);
}

QTEST_APPLESS_MAIN(tst_Matrix)
#include "tst_Matrix.moc"
