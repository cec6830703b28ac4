/*
 * Tests SystemDataComplete(), which tells whether the needed fields of the step are filled, and
 * RefreshUnitLabels(), which writes the unit texts. The tests set the FanActive and PumpActive
 * flags and the unit codes in appState() directly, without starting an analysis, then call the
 * function and read the fields or labels back through the fixture. SystemDataComplete() is more
 * than a query: it can rewrite the drive cost field A109, so the order of calls and checks matters
 * in the tests of that field.
 */
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "support/MainWindowFixture.h"

#include <QTest>

// The completeness test of the System Data step and the unit labels beside its fields.
class tst_StepTwoFields : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

private slots:
    void init()
    {
        // Not shown, the window keeps the settings' start values.
        m_program.start(StartOptions().notShown());
        QVERIFY(m_program.window().created());
    }

    void cleanup() { m_program.finish(); }

    // A row names the active application, the one field cleared after filling, and the expected
    // answer; an empty name clears nothing. A fan does without A120, A121 and A123, while a pump
    // needs all seven fields listed.
    void systemDataComplete_data()
    {
        QTest::addColumn<QString>("analysis");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<bool>("complete");

        // clang-format off
        QTest::newRow("fan, all filled") << "fan" << "" << true;
        for (const char* name : { "A120", "A121", "A123" })
            QTest::addRow("fan without %s", name) << "fan" << name << true;
        for (const char* name : { "A122", "A105", "A125", "A104" })
            QTest::addRow("fan without %s", name) << "fan" << name << false;
        QTest::newRow("pump, all filled") << "pump" << "" << true;
        for (const char* name : { "A120", "A121", "A122", "A123", "A105", "A125", "A104" })
            QTest::addRow("pump without %s", name) << "pump" << name << false;
        // With neither application active the test passes even without A104, which both a fan and
        // a pump need.
        QTest::newRow("no analysis, head empty") << "none" << "A120" << true;
        QTest::newRow("no analysis, electricity empty") << "none" << "A104" << true;
        // clang-format on
    }

    void systemDataComplete()
    {
        QFETCH(QString, analysis);
        QFETCH(QString, emptied);
        QFETCH(bool, complete);
        // Both flags are set from the same word, so "none" matches neither comparison and turns
        // both off.
        m_program.analysis().state().FanActive = analysis == QLatin1String("fan");
        m_program.analysis().state().PumpActive = analysis == QLatin1String("pump");
        // All fields are filled before one is cleared, so that a false answer can be put down to
        // that field alone.
        m_program.fillRequiredFields();
        if (!emptied.isEmpty())
            m_program.field(emptied)->clear();

        QCOMPARE(SystemDataComplete(m_program.analysis()), complete);
        // The emptied field must still be empty after the test; it is not turned into "0" as the
        // drive cost A109 is.
        if (!emptied.isEmpty())
            QCOMPARE(m_program.text(emptied), QString());
    }

    void anEmptyDriveCostFailsOnceAndThenShowsZero_data()
    {
        QTest::addColumn<bool>("pump");
        // clang-format off
        QTest::newRow("fan") << false;
        QTest::newRow("pump") << true;
        // clang-format on
    }

    void anEmptyDriveCostFailsOnceAndThenShowsZero()
    {
        QFETCH(bool, pump);
        m_program.analysis().state().FanActive = !pump;
        m_program.analysis().state().PumpActive = pump;
        m_program.fillRequiredFields();
        m_program.field("A109")->clear();

        // The first call finds A109 empty, writes "0" into it and still answers false. The second
        // finds the "0" and answers true, so two calls in a row differ although nobody typed
        // anything in between.
        QVERIFY(!SystemDataComplete(m_program.analysis()));
        QCOMPARE(m_program.text("A109"), QStringLiteral("0"));
        QVERIFY(SystemDataComplete(m_program.analysis()));
    }

    void theDriveCostShowsZeroEvenWithoutAnAnalysis()
    {
        // No application is active here, so the empty field does not make the test fail, yet it is
        // rewritten all the same.
        m_program.field("A109")->clear();
        QVERIFY(SystemDataComplete(m_program.analysis()));
        QCOMPARE(m_program.text("A109"), QStringLiteral("0"));
    }

    // One code can stand for different units: pressure code 0 gives "in wg" for a fan and "PSI"
    // for a pump, and flow code 5 gives "m3/s" for a fan but lies beyond the pump's range.
    void unitLabels_data()
    {
        QTest::addColumn<bool>("pump");
        QTest::addColumn<int>("pressureUnit");
        QTest::addColumn<int>("flowUnit");
        QTest::addColumn<int>("powerUnit");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");

        // clang-format off
        QTest::newRow("kW per currency") << false << 0 << 0 << 1 << "A108Ext" << "€/kW";
        QTest::newRow("HP per currency") << true << 0 << 0 << 0 << "A108Ext" << "€/HP";
        QTest::newRow("shaft power kW") << false << 0 << 0 << 1 << "A122Ext" << "kW";
        QTest::newRow("drive power HP") << true << 0 << 0 << 0 << "A125Ext" << "HP";
        QTest::newRow("drive cost") << false << 0 << 0 << 0 << "A109Ext" << "€";
        QTest::newRow("electricity") << true << 0 << 0 << 0 << "A104Ext" << "€";
        QTest::newRow("fan head in wg") << false << 0 << 0 << 0 << "A120Ext" << "in wg";
        QTest::newRow("fan set point Pa") << false << 2 << 0 << 0 << "A121Ext" << "Pa";
        QTest::newRow("fan curve mBar") << false << 4 << 0 << 0 << "A157Ext" << "mBar";
        QTest::newRow("fan flow cfm") << false << 0 << 0 << 0 << "A149Ext" << "cfm";
        QTest::newRow("fan flow m3/s") << false << 0 << 5 << 0 << "A159Ext" << "m3/s";
        QTest::newRow("pump head PSI") << true << 0 << 0 << 0 << "A120Ext" << "PSI";
        QTest::newRow("pump removed drop Bar") << true << 5 << 0 << 0 << "A123Ext" << "Bar";
        QTest::newRow("pump curve ft wg") << true << 1 << 0 << 0 << "A155Ext" << "ft wg";
        QTest::newRow("pump flow l/min") << true << 0 << 4 << 0 << "A158Ext" << "l/min";
        QTest::newRow("pump flow m3/h") << true << 0 << 2 << 0 << "A150Ext" << "m3/h";
        // Fan pressure codes out of range, 5 above and -1 below, fall back to "in wg", the text of
        // code 0. The other codes tested beyond their range give an empty unit, which leaves just
        // "€/" in the label per currency.
        QTest::newRow("fan pressure beyond") << false << 5 << 0 << 0 << "A120Ext" << "in wg";
        QTest::newRow("fan pressure below") << false << -1 << 0 << 0 << "A156Ext" << "in wg";
        QTest::newRow("fan flow beyond") << false << 0 << 6 << 0 << "A152Ext" << "";
        QTest::newRow("pump pressure beyond") << true << 6 << 0 << 0 << "A121Ext" << "";
        QTest::newRow("pump flow beyond") << true << 0 << 5 << 0 << "A151Ext" << "";
        QTest::newRow("power beyond") << false << 0 << 0 << 2 << "A105Ext" << "";
        QTest::newRow("power beyond per currency") << false << 0 << 0 << 2 << "A108Ext" << "€/";
        QTest::newRow("fan curve heading") << false << 0 << 0 << 0 << "CurveHeading" << "Fan Curve";
        QTest::newRow("pump curve heading") << true << 0 << 0 << 0 << "CurveHeading" << "Pump Curve";
        // The report's check box of the curve chart keeps its own caption.
        QTest::newRow("report curve box") << true << 0 << 0 << 0 << "G2" << "Fan/Control Curve";
        // clang-format on
    }

    void unitLabels()
    {
        QFETCH(bool, pump);
        QFETCH(int, pressureUnit);
        QFETCH(int, flowUnit);
        QFETCH(int, powerUnit);
        QFETCH(QString, label);
        QFETCH(QString, text);
        AppState& state = appState();
        m_program.analysis().state().FanActive = !pump;
        m_program.analysis().state().PumpActive = pump;
        // Set by hand because the rows expect "€"; with the start values the symbol is "$", as the
        // last test shows.
        state.CurrencySymbol = QStringLiteral("€");
        // The other application's codes are out of range: they must not matter.
        state.FanPressureUnit = pump ? 99 : pressureUnit;
        state.FanFlowUnit = pump ? 99 : flowUnit;
        state.PumpPressureUnit = pump ? pressureUnit : 99;
        state.PumpFlowUnit = pump ? flowUnit : 99;
        // One power code serves both applications, so there is no counterpart to set to 99.
        state.PowerUnit = powerUnit;

        RefreshUnitLabels(m_program.analysis());
        QCOMPARE(m_program.text(label), text);
    }

    // Changes nothing but PowerUnit between two refreshes, from the start value for HP to the code
    // for kW. Three more labels are read at the end to show that the one code reaches the plain
    // power units as well as the cost label.
    void switchingThePowerUnitToKilowatts()
    {
        m_program.analysis().state().FanActive = true;
        RefreshUnitLabels(m_program.analysis());
        QCOMPARE(m_program.text("A108Ext"), QStringLiteral("$/HP"));

        appState().PowerUnit = 1;
        RefreshUnitLabels(m_program.analysis());
        QCOMPARE(m_program.text("A108Ext"), QStringLiteral("$/kW"));
        for (const char* name : { "A105Ext", "A122Ext", "A125Ext" })
            QCOMPARE(m_program.text(name), QStringLiteral("kW"));
    }
};

QTEST_MAIN(tst_StepTwoFields)
#include "tst_StepTwoFields.moc"
