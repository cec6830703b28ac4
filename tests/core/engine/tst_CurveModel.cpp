/*
 * Checks the fan and pump curve calculations, from the design point up to the surge line.
 * buildCurveModel() turns inputs into a model in steps: heads, design flow, flows and heads
 * normalized to the design point, then the fitted curve coefficients. The other functions read
 * that model, and many tests fill in just the fields needed to try one function alone. Flows enter
 * the curves as a ratio to the design flow and heads as a ratio to the design head. Failing
 * calculations return an empty optional or false, and several tests preset a field to show that it
 * survives.
 */
#include "core/engine/BaseUnits.h"
#include "core/engine/CurveModel.h"

#include <QTest>
#include <cmath>

using Coefficients = std::array<double, 4>;

namespace {

// The tolerance scales with b, the expected value, and is absolute while b is below 1; so the
// expected value goes second. A NaN fails, since a comparison with NaN is false.
bool near(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b));
}

// The derivative of the fitted polynomial at q.
double slopeAt(const Coefficients& c, bool horizontal, double q)
{
    // The cubic is c0 q^3 + c1 q^2 + c2 q + c3, the parabola c0 q^2 + c1 q + c2. The same array
    // index therefore belongs to a different power in the two shapes.
    return horizontal ? 3 * c[0] * q * q + 2 * c[1] * q + c[2] : 2 * c[0] * q + c[1];
}

// Design 4 in wg and 10 HP at 85 %: 6362 x 0.85 x 10 / 4 = 13519.25 cfm.
CurveInputs fanInputs()
{
    CurveInputs in;
    in.flowConstant = FanFlowConstant;
    in.designHead = 4;
    in.setPointHead = 0.8;
    in.removedDrop = 0;
    in.startFlow = 0;
    in.endFlow = 2 * 13519.25;
    in.shaftPower = 10;
    // Makes the efficiency the given value and the design flow the result, which is why designFlow
    // is not filled in here. Tests that start from a flow clear this flag and set designFlow
    // themselves.
    in.efficiencyIsInput = true;
    in.designEfficiencyPercent = 85;
    in.peakEfficiencyPercent = 85;
    in.additionalEfficiencyPercent = 70;
    in.peakEfficiencyFlow = 13519.25;
    in.additionalEfficiencyFlow = 13519.25 / 2;
    // Flows and pressures of the two curve points are multiples of the design values, so they
    // normalize to (0.8, 1.2) and (2, 0.2), with the design point (1, 1) between them.
    in.point1Flow = 0.8 * 13519.25;
    in.point2Flow = 2 * 13519.25;
    in.point1Pressure = 1.2 * 4;
    in.point2Pressure = 0.2 * 4;
    in.horizontalAtPoint1 = true;
    return in;
}

// A model whose fan curve is the parabola with head 1 + (1 - q) at q, fitted
// through (0, 2), (1, 1), (2, 0): c = (0, -1, 2).
CurveModel straightCurveModel(double startRatio)
{
    // Fills the fields directly instead of building, so the expected pressures can be worked out
    // by hand as 4 x (2 - q). Callers have to pass false for the curve shape: read as a cubic, the
    // same numbers would mean -q^2 + 2q.
    CurveModel model;
    model.DesignHead = 4;
    model.DesignFlow = 1000;
    model.StartRatio = startRatio;
    model.StartFlow = startRatio * model.DesignFlow;
    model.CurveCoefficients = { 0, -1, 2, 0 };
    return model;
}

} // namespace

class tst_CurveModel : public QObject
{
    Q_OBJECT

private slots:
    void startValues();
    void roundedToDecimals_data();
    void roundedToDecimals();

    void designPointFromEfficiency_data();
    void designPointFromEfficiency();
    void designFlowShownInDisplayUnits_data();
    void designFlowShownInDisplayUnits();
    void designPointFromFlow_data();
    void designPointFromFlow();
    void designPointFailures();

    void buildCompleteModel();
    void buildMovesStartToEnd();
    void buildWithFlowAsInput_data();
    void buildWithFlowAsInput();
    void buildWithZeroDesignFlow();
    void buildStopsAtZeroDesignHead();
    void buildStopsAtEqualFlows();

    void fitPassesThroughPoints_data();
    void fitPassesThroughPoints();
    void parabolaCoefficients();
    void fitFillsMatrices_data();
    void fitFillsMatrices();
    void fitFailsForEqualFlows_data();
    void fitFailsForEqualFlows();
    void fanCurveHeadFollowsShape_data();
    void fanCurveHeadFollowsShape();
    void fanCurvePressureTable();

    void controlCurves_data();
    void controlCurves();
    void controlCurveNeedsDesignHead();

    void efficiencyCurve_data();
    void efficiencyCurve();
    void efficiencyCurveFailures_data();
    void efficiencyCurveFailures();

    void surgeLine_data();
    void surgeLine();
    void surgeLineAtFortyPercent();
    void surgeStartBeyondPressureTable_data();
    void surgeStartBeyondPressureTable();
    void surgeLineHead();

    void changeBookkeeping();
};

// Pins the values a model has before the first build. A build that stops early keeps the fields it
// has not reached, so these defaults can stay visible.
void tst_CurveModel::startValues()
{
    const CurveModel model;
    QCOMPARE(model.DesignHead, 4.0);
    QCOMPARE(model.SetPointHead, 0.8);
    QCOMPARE(model.DesignFlow, 67.596);
    QCOMPARE(model.MinimumEfficiency, 0.0);
    // The extra parentheses keep the commas of the initializer from splitting the macro arguments.
    QCOMPARE(model.CurveCoefficients, (Coefficients { 1.0, 1.0, 1.0, 1.0 }));

    const CurveChangeState change;
    QVERIFY(change.SystemDataChanged);
    QCOMPARE(change.LastDesignHead, -1.0);
    QCOMPARE(change.LastShaftPower, -1.0);
}

// Halves go away from zero, on both sides of it: 0.125 becomes 0.13 and not the 0.12 of rounding
// to even. The surge line rounds its start percentage the other way, halves to even.
void tst_CurveModel::roundedToDecimals_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("rounded");

    QTest::newRow("m3/min") << 382.594775 << 2 << 382.59;
    QTest::newRow("half up") << 0.125 << 2 << 0.13; // 0.125 is exact in binary
    QTest::newRow("half away from zero") << -0.125 << 2 << -0.13;
    QTest::newRow("percent") << 75.448 << 1 << 75.4;
    QTest::newRow("whole") << 11875.7333 << 2 << 11875.73;
}

void tst_CurveModel::roundedToDecimals()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(double, rounded);
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function. The same holds for the other slots named after what they test.
    QCOMPARE(::roundedToDecimals(x, decimals), rounded);
}

void tst_CurveModel::designPointFromEfficiency_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("constant");
    QTest::addColumn<double>("shaftPower");
    QTest::addColumn<double>("head");
    QTest::addColumn<double>("flow");

    // constant x efficiency x shaft power / head, to 2 decimals.
    QTest::newRow("fan 85 %") << 85.0 << FanFlowConstant << 10.0 << 4.0 << 13519.25;
    // 6362 x 0.8 x 7 / 3 = 11875.7333...
    QTest::newRow("fan rounded") << 80.0 << FanFlowConstant << 7.0 << 3.0 << 11875.73;
    // 3960 x 0.75 x 5 / 50 = 297.
    QTest::newRow("pump") << 75.0 << PumpFlowConstant << 5.0 << 50.0 << 297.0;
}

void tst_CurveModel::designPointFromEfficiency()
{
    QFETCH(double, percent);
    QFETCH(double, constant);
    QFETCH(double, shaftPower);
    QFETCH(double, head);
    QFETCH(double, flow);

    const std::optional<DesignPoint> point
        = ::designPointFromEfficiency(percent, constant, shaftPower, head);
    QVERIFY(point);
    QCOMPARE(point->designFlow, flow);
    // The percentage comes back as a fraction. The control efficiency equals it, and the reduced
    // one is 0.9 of it: 85 % gives 0.85 and 0.765.
    QCOMPARE(point->designEfficiency, percent / 100);
    QCOMPARE(point->controlEfficiency, percent / 100);
    QVERIFY(near(point->reducedControlEfficiency, 0.9 * percent / 100));
    // No peak is passed to this function, so nothing can be limited by one.
    QVERIFY(!point->limitedToPeak);
}

void tst_CurveModel::designFlowShownInDisplayUnits_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<double>("shown");

    // 13519.25 cfm x d, 2 decimals: x 1; x 0.0283 = 382.594775.
    QTest::newRow("cfm") << 0 << 13519.25;
    QTest::newRow("m3/min") << 1 << 382.59;
}

// The flow is rounded twice: to 2 decimals in cfm inside the design point, then again after
// conversion for display. Converting must start from the base value, since 382.59 m3/min no longer
// leads back to exactly 13519.25 cfm.
void tst_CurveModel::designFlowShownInDisplayUnits()
{
    QFETCH(int, selection);
    QFETCH(double, shown);

    const std::optional<DesignPoint> point
        = ::designPointFromEfficiency(85, FanFlowConstant, 10, 4);
    QVERIFY(point);
    const std::optional<double> field
        = fromBaseUnits(Application::Fan, Quantity::Flow, selection, point->designFlow);
    QVERIFY(field);
    QCOMPARE(::roundedToDecimals(*field, 2), shown);
}

// The order matters and each row separates one part of it: cut to 100 %, round to 0.1 %, then
// compare with the peak. Comparing before rounding would limit 85.04 % and set the flag although
// 85.0 % is shown.
void tst_CurveModel::designPointFromFlow_data()
{
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("efficiency");
    QTest::addColumn<double>("resultFlow");
    QTest::addColumn<bool>("limited");

    // Fan, 10 HP at 4 in wg: 100 % efficiency gives 6362 x 10 / 4 = 15905 cfm.
    // 11133.5 / 15905 = 0.7 exactly.
    QTest::newRow("inside") << 11133.5 << 0.85 << 0.7 << 11133.5 << false;
    // 12000 / 15905 = 0.75448..., shown with 1 decimal in percent: 75.4 %.
    QTest::newRow("rounded percent") << 12000.0 << 0.85 << 0.754 << 12000.0 << false;
    // 13525.612 / 15905 = 85.04 %, shown as 85.0 %: the shown value is not
    // above the peak, so nothing is limited.
    QTest::newRow("rounded before the limit") << 13525.612 << 0.85 << 0.85 << 13525.612 << false;
    // 14000 / 15905 = 88.0 % > 85 %: limited, 6362 x 0.85 x 10 / 4 = 13519.25.
    QTest::newRow("above peak") << 14000.0 << 0.85 << 0.85 << 13519.25 << true;
    // 20000 / 15905 = 125.7 %: first cut to 100 %, then to the peak.
    QTest::newRow("above 100 %") << 20000.0 << 0.85 << 0.85 << 13519.25 << true;
    // With a peak of 100 % the cut to 1.0 alone shows: not limited by the peak.
    QTest::newRow("cut to 1.0") << 20000.0 << 1.0 << 1.0 << 20000.0 << false;
}

void tst_CurveModel::designPointFromFlow()
{
    QFETCH(double, flow);
    QFETCH(double, peak);
    QFETCH(double, efficiency);
    QFETCH(double, resultFlow);
    QFETCH(bool, limited);

    const std::optional<DesignPoint> point
        = ::designPointFromFlow(flow, peak, FanFlowConstant, 10, 4);
    QVERIFY(point);
    QVERIFY(near(point->designEfficiency, efficiency));
    QCOMPARE(point->controlEfficiency, point->designEfficiency);
    QVERIFY(near(point->reducedControlEfficiency, 0.9 * efficiency));
    // Rounding the efficiency does not change the flow: 12000 cfm stays, although 0.754 x 15905
    // would be 11992.37. The flow is only recomputed when the peak limits the efficiency.
    QCOMPARE(point->designFlow, resultFlow);
    QCOMPARE(point->limitedToPeak, limited);
}

void tst_CurveModel::designPointFailures()
{
    // Both directions depend on the head, as a divisor for the flow and within the power balance
    // for the efficiency, so a head of 0 has no design point.
    QVERIFY(!::designPointFromEfficiency(85, FanFlowConstant, 10, 0));
    QVERIFY(!::designPointFromFlow(1000, 0.85, FanFlowConstant, 10, 0));
    // No shaft power: no efficiency follows from the flow.
    QVERIFY(!::designPointFromFlow(1000, 0.85, FanFlowConstant, 0, 4));
}

void tst_CurveModel::buildCompleteModel()
{
    CurveModel model;
    MatrixSet matrices;
    const CurveInputs in = fanInputs();
    const CurveBuildResult result = buildCurveModel(model, in, matrices);
    QVERIFY(result.ok());
    QVERIFY(!result.startMovedToEnd);
    QVERIFY(!result.efficiencyLimitedToPeak);

    // The design flow was not among the inputs; it follows from 85 %, 10 HP and 4 in wg.
    QCOMPARE(model.DesignFlow, 13519.25);
    QCOMPARE(model.DesignEfficiency, 0.85);
    QVERIFY(near(model.ReducedControlEfficiency, 0.765));
    QCOMPARE(model.PeakEfficiency, 0.85);
    QCOMPARE(model.AdditionalEfficiency, 0.70);
    QCOMPARE(model.DesignPointPressure, model.DesignHead);
    QCOMPARE(model.StartRatio, 0.0);
    // The end flow is twice the design flow, 27038.5 / 13519.25.
    QCOMPARE(model.EndRatio, 2.0);
    // Index 1 holds the design point, which is (1, 1) by definition of the normalizing. Index 0
    // holds point 1.
    QCOMPARE(model.NormalizedFlow[1], 1.0);
    QCOMPARE(model.NormalizedHead[1], 1.0);
    QVERIFY(near(model.NormalizedFlow[0], 0.8));
    QVERIFY(near(model.NormalizedHead[0], 1.2));

    // The fitted curve meets the design point and is flat at point 1.
    QVERIFY(near(*fanCurveHead(model.CurveCoefficients, true, 1.0), 1.0));
    QVERIFY(near(slopeAt(model.CurveCoefficients, true, 0.8), 0.0, 1e-9));
}

// A start above the end is no failure: the start is lowered to the end, the result stays ok and a
// flag reports the change. Both ratios are then 6000 / 13519.25, about 0.444.
void tst_CurveModel::buildMovesStartToEnd()
{
    CurveModel model;
    MatrixSet matrices;
    CurveInputs in = fanInputs();
    in.startFlow = 9000;
    in.endFlow = 6000;
    const CurveBuildResult result = buildCurveModel(model, in, matrices);
    QVERIFY(result.ok());
    QVERIFY(result.startMovedToEnd);
    QCOMPARE(model.StartFlow, 6000.0);
    QCOMPARE(model.StartRatio, model.EndRatio);
}

void tst_CurveModel::buildWithFlowAsInput_data()
{
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("designFlow");
    QTest::addColumn<double>("efficiency");
    QTest::addColumn<bool>("limited");

    // 10 HP at 4 in wg: 11133.5 / (6362 x 10 / 4) = 70 %, below the 85 % peak.
    QTest::newRow("inside") << 11133.5 << 11133.5 << 0.7 << false;
    // 14000 cfm would need 88 %: limited to 85 %, giving 13519.25 cfm.
    QTest::newRow("limited") << 14000.0 << 13519.25 << 0.85 << true;
}

void tst_CurveModel::buildWithFlowAsInput()
{
    QFETCH(double, flow);
    QFETCH(double, designFlow);
    QFETCH(double, efficiency);
    QFETCH(bool, limited);

    CurveModel model;
    MatrixSet matrices;
    CurveInputs in = fanInputs();
    in.efficiencyIsInput = false;
    in.designEfficiencyPercent = 12; // not used when the flow is the input
    in.designFlow = flow;
    // The curve points follow the entered flow, not the limited one. In the limited row point 1
    // lies at 11200 / 13519.25, about 0.828 instead of 0.8, and the fit still has three different
    // flows.
    in.point1Flow = 0.8 * flow;
    in.point2Flow = 2 * flow;
    const CurveBuildResult result = buildCurveModel(model, in, matrices);
    QVERIFY(result.ok());
    QCOMPARE(result.efficiencyLimitedToPeak, limited);
    QCOMPARE(model.DesignFlow, designFlow);
    QVERIFY(near(model.DesignEfficiency, efficiency));
    QVERIFY(near(model.ReducedControlEfficiency, 0.9 * efficiency));
    // The ratio has to use the flow after limiting: 27038.5 / 13519.25 = 2 in the limited row,
    // while the entered 14000 would give 1.93.
    QCOMPARE(model.EndRatio, in.endFlow / designFlow);
}

// Without shaft power the design flow comes out as 0 and every flow ratio would divide by it. The
// build puts 0.0001 in its place and goes on.
void tst_CurveModel::buildWithZeroDesignFlow()
{
    CurveModel model;
    MatrixSet matrices;
    CurveInputs in = fanInputs();
    in.shaftPower = 0; // 6362 x 0.85 x 0 / 4 = 0
    in.startFlow = 0.5;
    in.endFlow = 1;
    // Chosen against the substitute flow of 0.0001, so the points still normalize to 0.8 and 2 and
    // the fit can succeed.
    in.point1Flow = 0.00008;
    in.point2Flow = 0.0002;
    const CurveBuildResult result = buildCurveModel(model, in, matrices);
    QCOMPARE(model.DesignFlow, 0.0001);
    QCOMPARE(model.StartRatio, 0.5 / 0.0001);
    QVERIFY(result.ok());
}

void tst_CurveModel::buildStopsAtZeroDesignHead()
{
    CurveModel model;
    // Values that no build from these inputs would give, so any write after the failure becomes
    // visible.
    model.DesignFlow = 123;
    model.StartRatio = 0.25;
    MatrixSet matrices;
    CurveInputs in = fanInputs();
    in.designHead = 0;
    const CurveBuildResult result = buildCurveModel(model, in, matrices);
    QVERIFY(!result.ok());
    // The step named is the last one whose values were stored, not the one that failed: the head
    // of 0 is in the model, and the design flow that divides by it could not be computed.
    QCOMPARE(result.reached, CurveBuildStep::Heads);
    QCOMPARE(model.DesignHead, 0.0); // set before the failure
    QCOMPARE(model.DesignFlow, 123.0); // later values keep their previous ones
    QCOMPARE(model.StartRatio, 0.25);
}

// Two curve points at the same flow but different heads leave no solvable system. Normalizing
// still completes, the fit fails, and the coefficients of the previous curve remain instead of a
// half-written set.
void tst_CurveModel::buildStopsAtEqualFlows()
{
    CurveModel model;
    const Coefficients previous { 9, 8, 7, 6 };
    model.CurveCoefficients = previous;
    MatrixSet matrices;
    CurveInputs in = fanInputs();
    in.point2Flow = in.point1Flow;
    const CurveBuildResult result = buildCurveModel(model, in, matrices);
    QCOMPARE(result.reached, CurveBuildStep::Normalized);
    QCOMPARE(model.CurveCoefficients, previous);
}

void tst_CurveModel::fitPassesThroughPoints_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("cubic") << true;
    QTest::newRow("parabola") << false;
}

void tst_CurveModel::fitPassesThroughPoints()
{
    QFETCH(bool, horizontal);
    MatrixSet matrices;
    // The order is point 1, design point, point 2. The design point is in the middle of the array,
    // as in NormalizedFlow.
    const std::array<double, 3> q { 0.8, 1, 2 };
    const std::array<double, 3> h { 1.2, 1, 0.2 };
    const std::optional<Coefficients> c = fitCurveCoefficients(matrices, q, h, horizontal);
    QVERIFY(c);
    for (int i = 0; i < 3; ++i)
        QVERIFY(near(*fanCurveHead(*c, horizontal, q[size_t(i)]), h[size_t(i)]));
    // Three points settle a parabola, so its fourth coefficient stays 0. A cubic has one more
    // unknown, and the missing condition is a slope of 0 at point 1.
    if (horizontal)
        QVERIFY(near(slopeAt(*c, true, 0.8), 0.0));
    else
        QCOMPARE((*c)[3], 0.0);
}

void tst_CurveModel::parabolaCoefficients()
{
    // By hand through (0.8, 1.2), (1, 1), (2, 0.2): the differences give
    // 0.36 c1 + 0.2 c2 = -0.2 and 3 c1 + c2 = -0.8, so c1 = 1/6,
    // c2 = -0.8 - 0.5 = -1.3 and c3 = 1 - 1/6 + 1.3 = 32/15.
    MatrixSet matrices;
    // Passing false selects the parabola; with true the same three points would give a cubic with
    // other coefficients.
    const std::optional<Coefficients> c
        = fitCurveCoefficients(matrices, { 0.8, 1, 2 }, { 1.2, 1, 0.2 }, false);
    QVERIFY(c);
    QVERIFY(near((*c)[0], 1.0 / 6));
    QVERIFY(near((*c)[1], -1.3));
    QVERIFY(near((*c)[2], 32.0 / 15));
}

void tst_CurveModel::fitFillsMatrices_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("cubic") << true;
    QTest::newRow("parabola") << false;
}

// Checks the working matrices left behind by the fit, not just its result. They are laid out for
// Cramer's rule: for coefficient k, matrix 2k holds the system and matrix 2k - 1 the same with row
// k replaced by the right-hand side, so ck is the quotient of the two determinants.
void tst_CurveModel::fitFillsMatrices()
{
    QFETCH(bool, horizontal);
    MatrixSet matrices;
    const std::array<double, 3> q { 0.5, 1, 3 };
    const std::array<double, 3> h { 1.5, 1, 0.1 };
    QVERIFY(fitCurveCoefficients(matrices, q, h, horizontal));

    const int order = horizontal ? 4 : 3;
    // Row k holds the coefficients of ck, one column per equation.
    Matrix system;
    // The size must be set too, because the comparison below is between whole matrices. Cells are
    // addressed from 1, hence the - 1 wherever a C++ array is read.
    system.rows = system.cols = quint16(order);
    std::array<double, 4> rhs {};
    if (horizontal) {
        // Column 1 is the slope at q = 0.5: 3 q^2 = 0.75, 2 q = 1, 1 and 0. The next three columns
        // are the powers q^3, q^2, q and 1 at 0.5, 1 and 3, for example 27, 9, 3 and 1.
        const double rows[4][4]
            = { { 3 * 0.25, 0.125, 1, 27 }, { 1, 0.25, 1, 9 }, { 1, 0.5, 1, 3 }, { 0, 1, 1, 1 } };
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                system.cell(r, c) = rows[r - 1][c - 1];
        // The leading 0 is the slope demanded at point 1; the three heads follow in the order of
        // the columns.
        rhs = { 0, 1.5, 1, 0.1 };
    } else {
        // Here the columns are q^2, q and 1 at the three points, with no slope equation, so the
        // right-hand side starts with the first head.
        const double rows[3][3] = { { 0.25, 1, 9 }, { 0.5, 1, 3 }, { 1, 1, 1 } };
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                system.cell(r, c) = rows[r - 1][c - 1];
        rhs = { 1.5, 1, 0.1, 0 };
    }
    // All four pairs are checked for the parabola as well. It has no fourth coefficient, so for k
    // = 4 no row is replaced and matrices 7 and 8 both hold the plain system.
    for (int k = 1; k <= 4; ++k) {
        QVERIFY(matrices[2 * k] == system);
        Matrix replaced = system;
        if (k <= order)
            for (int c = 1; c <= order; ++c)
                replaced.cell(k, c) = rhs[size_t(c - 1)];
        QVERIFY2(matrices[2 * k - 1] == replaced, qPrintable(QString::number(2 * k - 1)));
    }
}

// The design point is fixed at flow 1, so two flows can coincide in three ways: point 1 with
// design, point 2 with design, or points 1 and 2. In each case two equations have the same left
// side and the determinant is 0.
void tst_CurveModel::fitFailsForEqualFlows_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<double>("q1");
    QTest::addColumn<double>("q3");
    QTest::newRow("cubic, point 1 at design") << true << 1.0 << 2.0;
    QTest::newRow("cubic, points 1 and 2") << true << 0.5 << 0.5;
    QTest::newRow("parabola, point 2 at design") << false << 0.5 << 1.0;
    QTest::newRow("parabola, points 1 and 2") << false << 1.5 << 1.5;
}

void tst_CurveModel::fitFailsForEqualFlows()
{
    QFETCH(bool, horizontal);
    QFETCH(double, q1);
    QFETCH(double, q3);
    MatrixSet matrices;
    QVERIFY(!fitCurveCoefficients(matrices, { q1, 1, q3 }, { 1.2, 1, 0.2 }, horizontal));
}

void tst_CurveModel::fanCurveHeadFollowsShape_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<double>("head");
    // c = (1, 2, 3, 4) at q = 2: 8 + 8 + 6 + 4 = 26 as a cubic, 4 + 4 + 3 = 11 as a parabola.
    QTest::newRow("cubic") << true << 26.0;
    QTest::newRow("parabola") << false << 11.0;
}

void tst_CurveModel::fanCurveHeadFollowsShape()
{
    QFETCH(bool, horizontal);
    QFETCH(double, head);
    QCOMPARE(*fanCurveHead({ 1, 2, 3, 4 }, horizontal, 2.0), head);
}

void tst_CurveModel::fanCurvePressureTable()
{
    const CurveModel model = straightCurveModel(0);
    const std::optional<std::vector<double>> table = fanCurvePressures(model, false);
    QVERIFY(table);
    // One entry for each whole percent of design flow from 0 to 800, both ends included. The index
    // is the percentage itself, so entry 100 is the design point.
    QCOMPARE(int(table->size()), 801);
    // 4 x (2 - q): 8 at 0 %, 4 at 100 %, -24 at 800 %.
    QCOMPARE(table->front(), 8.0);
    QCOMPARE((*table)[100], 4.0);
    // Pressures below 0 stay in the table and are not cut off at 0.
    QCOMPARE(table->back(), -24.0);
}

void tst_CurveModel::controlCurves_data()
{
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("removed");
    QTest::addColumn<double>("system");
    QTest::addColumn<double>("drive");

    // Hd 4, Hs 0.8: (0.8 + 3.2 q^2) / 4; the drive uses (0.8 + (3.2 - Hr) q^2) / 4.
    QTest::newRow("design, no drop") << 1.0 << 0.0 << 1.0 << 1.0;
    QTest::newRow("half, drop 0.4") << 0.5 << 0.4 << 0.4 << 0.375; // 1.6 / 4, 1.5 / 4
    QTest::newRow("zero flow") << 0.0 << 0.4 << 0.2 << 0.2;
    // Hr 5: (0.8 - 1.8) / 4 = -0.25, a negative drive head.
    QTest::newRow("drop above head") << 1.0 << 5.0 << 1.0 << -0.25;
}

void tst_CurveModel::controlCurves()
{
    QFETCH(double, q);
    QFETCH(double, removed);
    QFETCH(double, system);
    QFETCH(double, drive);

    CurveModel model;
    model.DesignHead = 4;
    model.SetPointHead = 0.8;
    model.RemovedDrop = removed;
    // Both heads are relative to the design head, so the system curve is 1 at q = 1 whatever the
    // set point. The removed drop enters the drive's curve alone, and its effect grows with q^2
    // and vanishes at zero flow.
    QVERIFY(near(*systemCurveHead(model, q), system));
    QVERIFY(near(*driveSystemHead(model, q), drive));
}

// The results are divided by the design head, so without one neither curve has a value.
void tst_CurveModel::controlCurveNeedsDesignHead()
{
    CurveModel model;
    model.DesignHead = 0;
    QVERIFY(!systemCurveHead(model, 0.5));
    QVERIFY(!driveSystemHead(model, 0.5));
}

void tst_CurveModel::efficiencyCurve_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("efficiency");

    // Peak 0.8 at 100 %, 0.6 at 50 %: minimum 0.8 / 3, and the bell is
    // symmetric around the peak.
    QTest::newRow("peak") << 100.0 << 0.8;
    QTest::newRow("additional point") << 50.0 << 0.6;
    QTest::newRow("mirror of the additional point") << 150.0 << 0.6;
    // k = -ln((0.6 - 0.8/3) / (0.8 - 0.8/3)) / 50^2 = ln(1.6) / 2500;
    // at 75 %: 0.8/3 + (1.6/3) x 1.6^(-625/2500) = 0.8/3 + (1.6/3) x 1.6^(-1/4).
    QTest::newRow("between") << 75.0 << 0.8 / 3 + 1.6 / 3 * std::pow(1.6, -0.25);
}

void tst_CurveModel::efficiencyCurve()
{
    QFETCH(double, p);
    QFETCH(double, efficiency);

    CurveModel model;
    // With a design flow of 2000 the two efficiency flows become 100 % and 50 %. The width is
    // worked out in these percent, (100 - 50)^2 = 2500, and p is given in percent as well, not as
    // a ratio.
    model.DesignFlow = 2000;
    model.PeakEfficiency = 0.8;
    model.PeakEfficiencyFlow = 2000;
    model.AdditionalEfficiency = 0.6;
    model.AdditionalEfficiencyFlow = 1000;
    // Has to run before efficiencyAt(): it stores the minimum and the width from which the bell is
    // evaluated.
    QVERIFY(updateEfficiencyCurve(model));
    QVERIFY(near(model.MinimumEfficiency, 0.8 / 3));
    QVERIFY(near(model.EfficiencyWidth, std::log(1.6) / 2500));
    QVERIFY(near(*efficiencyAt(model, p), efficiency));
}

void tst_CurveModel::efficiencyCurveFailures_data()
{
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("additional");
    QTest::addColumn<double>("additionalFlow");

    // The logarithm needs additional > peak / 3.
    QTest::newRow("additional at the floor") << 0.75 << 0.25 << 1000.0; // 0.75 / 3 = 0.25 exactly
    QTest::newRow("additional below the floor") << 0.9 << 0.1 << 1000.0;
    // Both points at the same flow: zero denominator.
    QTest::newRow("same flows") << 0.9 << 0.6 << 2000.0;
    // Peak 0 equals its own floor.
    QTest::newRow("no peak") << 0.0 << 0.6 << 1000.0;
}

void tst_CurveModel::efficiencyCurveFailures()
{
    QFETCH(double, peak);
    QFETCH(double, additional);
    QFETCH(double, additionalFlow);

    CurveModel model;
    model.DesignFlow = 2000;
    model.PeakEfficiency = peak;
    model.PeakEfficiencyFlow = 2000;
    model.AdditionalEfficiency = additional;
    model.AdditionalEfficiencyFlow = additionalFlow;
    // A preset value, so the check at the end shows that a failed update does not leave an
    // infinity or NaN in the width.
    model.EfficiencyWidth = 0.125;
    QVERIFY(!updateEfficiencyCurve(model));
    QCOMPARE(model.EfficiencyWidth, 0.125);
}

void tst_CurveModel::surgeLine_data()
{
    QTest::addColumn<double>("startRatio");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("reference");

    // The curve head is 2 - q, the pressure 4 x (2 - q); m = round(100 s) with
    // halves to even, 200 - m points after the origin.
    QTest::newRow("start 0") << 0.0 << 201 << 4.0; // DesignHead
    QTest::newRow("start 40 %") << 0.4 << 161 << 6.4;
    // 12.5 goes down to 12 and 37.5 up to 38. The reference is taken at the rounded percentage,
    // hence 2 - 0.12 and not 2 - 0.125, and the count is 200 - 12 + 1 = 189 with the origin.
    QTest::newRow("half to even, down") << 0.125 << 189 << 4 * (2 - 0.12);
    QTest::newRow("half to even, up") << 0.375 << 163 << 4 * (2 - 0.38);
    // From 200 % on, no steps are left (200 - m is 0 or less) and the origin is the only point.
    // The reference pressure still comes from the table and may be negative.
    QTest::newRow("start at 200 %") << 2.0 << 1 << 0.0;
    QTest::newRow("start at 250 %") << 2.5 << 1 << -2.0;
    QTest::newRow("start at 800 %") << 8.0 << 1 << -24.0;
}

// At start 0 the reference is the design head, 4, although the curve itself gives 8 there. The
// line then has 201 points, all at pressure 0, because a parabola through the origin cannot rise
// over a start flow of 0.
void tst_CurveModel::surgeLine()
{
    QFETCH(double, startRatio);
    QFETCH(int, points);
    QFETCH(double, reference);

    CurveModel model = straightCurveModel(startRatio);
    const std::optional<SurgeLine> line = ::surgeLine(model, false);
    QVERIFY(line);
    QCOMPARE(int(line->points.size()), points);
    QVERIFY(near(line->referencePressure, reference));
    QCOMPARE(line->points.front().flowRatio, 0.0);
    QCOMPARE(line->points.front().pressure, 0.0);
    if (startRatio == 0)
        for (const SurgePoint& point : line->points)
            QCOMPARE(point.pressure, 0.0);

    // The update has to store the same reference that the line reports, since surgeLineHead()
    // later works from the stored one.
    QVERIFY(updateSurgeReference(model, false));
    QCOMPARE(model.SurgeReferencePressure, line->referencePressure);
}

void tst_CurveModel::surgeLineAtFortyPercent()
{
    const CurveModel model = straightCurveModel(0.4);
    const std::optional<SurgeLine> line = ::surgeLine(model, false);
    QVERIFY(line);
    QCOMPARE(int(line->points.size()), 161);
    // 160 equal steps of 0.4 / 160 from the origin to the start point, on
    // the parabola through the origin and (0.4, 6.4): 40 x^2.
    for (size_t i = 1; i < line->points.size(); ++i) {
        // The loop starts at 1 because the spacing is measured against the previous point. The
        // steps are 0.4 / 160 = 0.0025 here; they depend on the start ratio and are not one
        // percent each.
        const SurgePoint& point = line->points[i];
        QVERIFY(near(point.flowRatio - line->points[i - 1].flowRatio, 0.0025, 1e-9));
        QVERIFY(near(point.pressure, 40 * point.flowRatio * point.flowRatio));
    }
    QVERIFY(near(line->points.back().flowRatio, 0.4));
    QVERIFY(near(line->points.back().pressure, 6.4));
}

// The rounded start percentage is an index into the pressure table, whose last entry is 800.
// Anything beyond, below 0 or infinite has to be refused before it is used to read the table.
void tst_CurveModel::surgeStartBeyondPressureTable_data()
{
    QTest::addColumn<double>("startRatio");
    // 100 x 8.006 rounds to 801: one past the table of 0..800 %.
    QTest::newRow("801 %") << 8.006;
    QTest::newRow("twenty times") << 20.0;
    QTest::newRow("negative") << -0.5;
    QTest::newRow("infinite") << qInf();
}

void tst_CurveModel::surgeStartBeyondPressureTable()
{
    QFETCH(double, startRatio);
    CurveModel model = straightCurveModel(startRatio);
    // Must survive the failed update below, so the model keeps its last usable reference.
    model.SurgeReferencePressure = 1.5;
    QVERIFY(!::surgeLine(model, false));
    QVERIFY(!updateSurgeReference(model, false));
    QCOMPARE(model.SurgeReferencePressure, 1.5);
}

void tst_CurveModel::surgeLineHead()
{
    CurveModel model;
    model.SurgeReferencePressure = 3;
    model.StartRatio = 0.5;
    // 3 / 0.25 x 0.25^2 = 0.75; at the start point the reference itself.
    QVERIFY(near(*::surgeLineHead(model, 0.25), 0.75));
    QVERIFY(near(*::surgeLineHead(model, 0.5), 3.0));
    // The formula divides by the square of the start ratio, so a start of 0 has no surge head.
    model.StartRatio = 0;
    QVERIFY(!::surgeLineHead(model, 0.25));
}

void tst_CurveModel::changeBookkeeping()
{
    CurveChangeState state;
    // The flag starts as true, so it has to be cleared to show that the next call sets it.
    state.SystemDataChanged = false;

    // The first values always differ from the start values -1.
    QVERIFY(noteSystemDataChange(state, 4, 10));
    QVERIFY(state.SystemDataChanged);
    QCOMPARE(state.LastDesignHead, 4.0);
    QCOMPARE(state.LastShaftPower, 10.0);

    state.SystemDataChanged = false;
    // The same pair a second time is no change: the call returns false and leaves the cleared flag
    // alone.
    QVERIFY(!noteSystemDataChange(state, 4, 10));
    QVERIFY(!state.SystemDataChanged);

    // One differing value is enough; the head is still 4, only the power went from 10 to 12.
    QVERIFY(noteSystemDataChange(state, 4, 12));
    QVERIFY(state.SystemDataChanged);
    QCOMPARE(state.LastShaftPower, 12.0);

    // Remembering stores the values and leaves the flag alone.
    state.SystemDataChanged = false;
    rememberSystemData(state, 5, 20);
    QVERIFY(!state.SystemDataChanged);
    QCOMPARE(state.LastDesignHead, 5.0);
    // Once remembered, the pair counts as known, so reporting it afterwards is not a change.
    QVERIFY(!noteSystemDataChange(state, 5, 20));
}

QTEST_APPLESS_MAIN(tst_CurveModel)
#include "tst_CurveModel.moc"
