/*
 * Drives the parameter registration and checks what ends up in the two tables, values and shadow.
 * Small helpers register the startup set, one analysis in chosen units, or a single made-up
 * record, and return the error text, so a comparison with an empty QString means the registration
 * succeeded. The tables and the application state are globals shared by the tests, and init()
 * resets both. Tests of an analysis register the startup set first, since an analysis is
 * registered as a refresh, which replaces records without counting them.
 */
#include "core/app/AppState.h"
#include "core/params/ParameterRegistration.h"
#include "core/params/ParameterTable.h"

#include <QtTest>

using namespace Qt::StringLiterals;

enum class Application { Fan, Pump };
// Lets the enum be a data column: flowCode_data() puts it in a row and flowCode() fetches it.
Q_DECLARE_METATYPE(Application)

namespace {

ParameterTables tables;

QString registerStartup()
{
    // False makes this a counted first registration rather than a refresh; a missing error becomes
    // the empty string the tests compare with.
    return RegisterParameters(tables, false).value_or(QString());
}

// Selects one analysis with the given unit codes and re-registers, as a new
// analysis or an opened file does.
QString registerAnalysis(Application application, int pressureUnit, int flowUnit)
{
    // The unit codes reach RegisterParameters through the application state, not through the
    // analysis, so they must be stored there before the call.
    AppState& state = appState();
    AnalysisState analysis;
    // Exactly one of the two flags is set, which lets FanActive alone choose the fields for the
    // codes below; the other application's codes stay as they were.
    analysis.FanActive = application == Application::Fan;
    analysis.PumpActive = application == Application::Pump;
    (analysis.FanActive ? state.FanPressureUnit : state.PumpPressureUnit) = pressureUnit;
    (analysis.FanActive ? state.FanFlowUnit : state.PumpFlowUnit) = flowUnit;
    return RegisterParameters(tables, true, analysis).value_or(QString());
}

// A copy of the record; an empty record (Number 0) when the slot is empty.
ParameterRecord param(int number)
{
    // The pointer leads into the live table, so returning a copy lets a test keep a record from
    // before a later registration.
    const ParameterRecord* record = tables.values.record(number);
    return record ? *record : ParameterRecord {};
}

QString registerTest(int number, float minimum, float maximum, float defaultValue, float step,
    int editType, bool refresh = false, const QString& name = u"Test"_s,
    const QString& unit = u"%"_s)
{
    // The order changes here: the helper takes minimum, maximum, default, while RegisterParameter
    // takes the default first. All are floats, so the compiler would not notice a swap.
    return RegisterParameter(tables, quint16(number), u'A', u'1', quint16(number), name, unit, defaultValue,
        minimum, maximum, step, quint8(editType), refresh)
        .value_or(QString());
}

} // namespace

// The expected numbers are literals taken from the registered sets, so a change to a default,
// limit or unit there needs the matching change here.
class tst_ParameterTable : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void countIsFiftyNineAndStays();
    void startupDiffersFromFanSet_data();
    void startupDiffersFromFanSet();
    void fanPressureInPascal();
    void fanPressureCodeOutsideTable();
    void pumpPressureCodeOutsideTable();
    void flowCode_data();
    void flowCode();
    void designFlowMaximum_data();
    void designFlowMaximum();
    void shadowTableGetsRegistrationsOnly();
    void cutsNameAndUnit();
    void checks_data();
    void checks();
    void capacity();
    void refreshOfEmptySlotCreatesUncounted();
    void decimals_data();
    void decimals();
    void fieldKey_data();
    void fieldKey();
};

// QtTest calls this before each test function and again before each data row, so counts start from
// 0 and unit codes stored by registerAnalysis() do not reach the next row.
void tst_ParameterTable::init()
{
    tables = ParameterTables {};
    resetAppState();
}

void tst_ParameterTable::countIsFiftyNineAndStays()
{
    QCOMPARE(registerStartup(), QString());
    QCOMPARE(tables.values.count(), 59);
    // Slots 1 to 59 are filled without a gap and 60 is empty, so here the count is also the
    // highest number in use.
    for (int number = 1; number <= 59; ++number)
        QVERIFY2(tables.values.record(number), qPrintable(QString::number(number)));
    QVERIFY(!tables.values.record(60));

    // Both sets go into the same slots, and as refreshes they leave the count at 59 instead of
    // adding to it.
    AnalysisState both;
    both.FanActive = true;
    both.PumpActive = true;
    QCOMPARE(RegisterParameters(tables, true, both), std::nullopt);
    QCOMPARE(tables.values.count(), 59);
    QCOMPARE(param(49).Unit, u"GPM"_s); // the pump set is registered after the fan set
}

void tst_ParameterTable::startupDiffersFromFanSet_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<float>("startupMinimum");
    QTest::addColumn<float>("startupDefault");
    QTest::addColumn<float>("fanMinimum");
    QTest::addColumn<float>("fanDefault");

    // For these flow parameters only the minimum differs, 1 at startup and 0 in the fan set; the
    // default is the same.
    QTest::newRow("49") << 49 << 1.0f << 67596.0f << 0.0f << 67596.0f;
    QTest::newRow("50") << 50 << 1.0f << 67596.0f << 0.0f << 67596.0f;
    QTest::newRow("51") << 51 << 1.0f << 33798.0f << 0.0f << 33798.0f;
    QTest::newRow("59") << 59 << 1.0f << 135193.0f << 0.0f << 135193.0f;
    // For these two it is the default that differs: 0 at startup, then 4.8 and 4.
    QTest::newRow("55") << 55 << 0.0f << 0.0f << 0.0f << 4.8f;
    QTest::newRow("56") << 56 << 0.0f << 0.0f << 0.0f << 4.0f;
    QTest::newRow("52 alike") << 52 << 0.0f << 0.0f << 0.0f << 0.0f;
}

void tst_ParameterTable::startupDiffersFromFanSet()
{
    QFETCH(int, number);
    QFETCH(float, startupMinimum);
    QFETCH(float, startupDefault);
    QFETCH(float, fanMinimum);
    QFETCH(float, fanDefault);

    QCOMPARE(registerStartup(), QString());
    QCOMPARE(param(number).Minimum, startupMinimum);
    QCOMPARE(param(number).DefaultValue, startupDefault);
    // Registration sets the current value along with the default, so both are compared before and
    // after the fan set replaces the startup set.
    QCOMPARE(param(number).CurrentValue, startupDefault);

    QCOMPARE(registerAnalysis(Application::Fan, 0, 0), QString());
    QCOMPARE(param(number).Minimum, fanMinimum);
    QCOMPARE(param(number).DefaultValue, fanDefault);
    QCOMPARE(param(number).CurrentValue, fanDefault);
}

void tst_ParameterTable::fanPressureInPascal()
{
    QCOMPARE(registerStartup(), QString());
    // This edited value does not survive the change of unit: the registration below puts the new
    // default, 996.328 Pa, in its place. That is 4 in.wg times 249.082.
    tables.values.record(20)->CurrentValue = 7.5f;

    QCOMPARE(registerAnalysis(Application::Fan, 2, 0), QString());
    const ParameterRecord head = param(20);
    QCOMPARE(head.Unit, u"Pa"_s);
    QCOMPARE(head.Minimum, 0.01f);
    QCOMPARE(head.Maximum, 249057.1f);
    QCOMPARE(head.DefaultValue, 996.328f);
    QCOMPARE(head.CurrentValue, 996.328f);
    QCOMPARE(head.decimals(), 2);
}

// A code outside the table acts on two groups differently: 20, 21 and 23 fall back to in.wg, while
// 55 to 57 are skipped and keep the records of the previous analysis.
void tst_ParameterTable::fanPressureCodeOutsideTable()
{
    QCOMPARE(registerStartup(), QString());
    // Pascals come first so that a kept unit can be told from a fallback to in.wg.
    QCOMPARE(registerAnalysis(Application::Fan, 2, 0), QString());
    tables.values.record(55)->CurrentValue = 1234.5f;

    QCOMPARE(registerAnalysis(Application::Fan, 9, 0), QString());
    for (int number : { 20, 21, 23 })
        QCOMPARE(param(number).Unit, u"in.wg"_s);
    QCOMPARE(param(20).DefaultValue, 4.0f);
    for (int number : { 55, 56, 57 })
        QCOMPARE(param(number).Unit, u"Pa"_s);
    // A registration would have reset the current value to the default, so the surviving 1234.5
    // shows that the slot was not touched.
    QCOMPARE(param(55).CurrentValue, 1234.5f);
}

// The pump set does the reverse of the fan set: 20 to 23 keep their previous records, while 55 to
// 57 fall back to ft.wg.
void tst_ParameterTable::pumpPressureCodeOutsideTable()
{
    QCOMPARE(registerStartup(), QString());
    QCOMPARE(registerAnalysis(Application::Pump, 3, 0), QString());
    // Marks the records with values such as 20.5, which survive only in slots that are not
    // registered again; 24 is, and returns to 85.
    for (int number = 20; number <= 24; ++number)
        tables.values.record(number)->CurrentValue = float(number) + 0.5f;
    // Taken after the marking, so the comparison below covers the whole record, including the
    // current value 22.5.
    const ParameterRecord shaftPower = param(22);

    QCOMPARE(registerAnalysis(Application::Pump, 6, 0), QString());
    for (int number : { 20, 21, 23 }) {
        QCOMPARE(param(number).Unit, u"kPa"_s);
        QCOMPARE(param(number).CurrentValue, float(number) + 0.5f);
    }
    QCOMPARE(param(20).DefaultValue, 11.94432f);
    QCOMPARE(param(22), shaftPower);
    QCOMPARE(param(24).CurrentValue, 85.0f); // the rest of the set is registered

    for (int number : { 55, 56, 57 })
        QCOMPARE(param(number).Unit, u"ft.wg"_s);
    QCOMPARE(param(55).DefaultValue, 4.8f);
    QCOMPARE(param(56).DefaultValue, 4.0f);
    QCOMPARE(param(57).Maximum, 9000.0f);
}

void tst_ParameterTable::flowCode_data()
{
    QTest::addColumn<Application>("application");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<float>("designFlow");

    // The last codes are 5 for a fan and 4 for a pump; anything outside falls back to cfm or GPM.
    // Code 5 is therefore M3/s for a fan but GPM for a pump.
    QTest::newRow("fan last") << Application::Fan << 5 << u"M3/s"_s << 31.901756f;
    QTest::newRow("fan above") << Application::Fan << 6 << u"cfm"_s << 67596.0f;
    QTest::newRow("fan negative") << Application::Fan << -1 << u"cfm"_s << 67596.0f;
    QTest::newRow("pump last") << Application::Pump << 4 << u"l/min"_s << 159266.5f;
    QTest::newRow("pump above") << Application::Pump << 5 << u"GPM"_s << 42075.0f;
}

void tst_ParameterTable::flowCode()
{
    QFETCH(Application, application);
    QFETCH(int, code);
    QFETCH(QString, unit);
    QFETCH(float, designFlow);

    QCOMPARE(registerStartup(), QString());
    // The pressure code stays at 0, so only the flow unit varies between rows.
    QCOMPARE(registerAnalysis(application, 0, code), QString());
    for (int number : { 49, 50, 51, 52, 53, 54, 58, 59 })
        QCOMPARE(param(number).Unit, unit);
    QCOMPARE(param(49).DefaultValue, designFlow);
    QCOMPARE(param(49).Minimum, 0.0f);
}

void tst_ParameterTable::designFlowMaximum_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<float>("maximum53");
    QTest::addColumn<float>("maximum49");

    // Parameters 53 and 49 share a maximum in M3/min but not in the other two units, so neither
    // limit can be derived from the other.
    QTest::newRow("M3/min") << 1 << 2547000.0f << 2547000.0f;
    QTest::newRow("M3/h") << 2 << 90000000.0f << 152910000.0f;
    QTest::newRow("M3/s") << 5 << 90000000.0f << 42475.266f;
}

void tst_ParameterTable::designFlowMaximum()
{
    QFETCH(int, code);
    QFETCH(float, maximum53);
    QFETCH(float, maximum49);

    QCOMPARE(registerStartup(), QString());
    QCOMPARE(registerAnalysis(Application::Fan, 0, code), QString());
    QCOMPARE(param(53).Maximum, maximum53);
    QCOMPARE(param(49).Maximum, maximum49);
}

void tst_ParameterTable::shadowTableGetsRegistrationsOnly()
{
    QCOMPARE(registerStartup(), QString());
    for (int number = 1; number <= 59; ++number) {
        const ParameterRecord* shadow = tables.shadow.record(number);
        // Different addresses with equal contents: the shadow table holds records of its own.
        QVERIFY(shadow && shadow != tables.values.record(number));
        QCOMPARE(*shadow, param(number));
    }

    // A direct edit reaches the values table alone; the shadow keeps the registered 4 until the
    // next registration writes both.
    tables.values.record(20)->CurrentValue = 12.0f;
    QCOMPARE(tables.shadow.record(20)->CurrentValue, 4.0f);

    QCOMPARE(registerAnalysis(Application::Fan, 2, 0), QString());
    QCOMPARE(*tables.shadow.record(20), param(20));
    QCOMPARE(tables.shadow.record(20)->Unit, u"Pa"_s);
}

void tst_ParameterTable::cutsNameAndUnit()
{
    // The name is cut to its first 38 characters and the unit to its first 10, and the
    // registration still succeeds.
    QCOMPARE(registerTest(7, 0, 10, 5, 1, 0, false,
                 u"Removed Pressure Drop with Drive at the design point"_s, u"m3/h per metre"_s),
        QString());
    for (const ParameterTable* table : { &tables.values, &tables.shadow }) {
        QCOMPARE(table->record(7)->Name, u"Removed Pressure Drop with Drive at th"_s);
        QCOMPARE(table->record(7)->Unit, u"m3/h per m"_s);
    }
}

// A row expects either success or the message of the failed check, followed by the parameter
// number without padding, as in 7 and 123.
void tst_ParameterTable::checks_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<float>("minimum");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<float>("defaultValue");
    QTest::addColumn<float>("step");
    QTest::addColumn<int>("editType");
    QTest::addColumn<QString>("error");

    const QString minMax = u"PARAMETER LIST ERROR MIN>=MAX LIST NO. :"_s;
    const QString stepZero = u"RANGE STEP LIST ERROR LIST NO. :"_s;
    const QString stepBelowOne = u"RANGE STEP LIST ERROR LIST < 1 NO. :"_s;
    const QString defaultOut = u"DEFAULT VALUE VF not in Range LIST NO :"_s;
    const QString editType = u"EDIT TYPE is not 0/1 LIST NO :"_s;
    const QString numberOut = u"PARAMETER NUMBER not in 1..300 LIST NO :"_s;

    QTest::newRow("valid") << 7 << 0.0f << 10.0f << 5.0f << 1.0f << 0 << QString();
    // Both ends of the range are allowed for the default. The step of 1000 passes although the
    // range is only 10 wide, so the two are not compared.
    QTest::newRow("default at minimum") << 7 << 0.0f << 10.0f << 0.0f << 1000.0f << 0 << QString();
    QTest::newRow("default at maximum") << 7 << 0.0f << 10.0f << 10.0f << 1.0f << 0 << QString();
    QTest::newRow("edit type 2") << 7 << 0.0f << 10.0f << 5.0f << 1.0f << 2 << QString();
    QTest::newRow("last slot") << 300 << 0.0f << 10.0f << 5.0f << 1.0f << 0 << QString();

    QTest::newRow("min = max") << 7 << 5.0f << 5.0f << 5.0f << 1.0f << 0 << minMax + u"7"_s;
    QTest::newRow("min > max") << 7 << 6.0f << 5.0f << 5.0f << 1.0f << 0 << minMax + u"7"_s;
    // Zero is below one too, yet it has its own message, so it must be recognised before the
    // below-one case.
    QTest::newRow("step 0") << 7 << 0.0f << 10.0f << 5.0f << 0.0f << 0 << stepZero + u"7"_s;
    QTest::newRow("step < 1") << 7 << 0.0f << 10.0f << 5.0f << 0.5f << 0 << stepBelowOne + u"7"_s;
    QTest::newRow("default below")
        << 7 << 0.0f << 10.0f << -0.5f << 1.0f << 0 << defaultOut + u"7"_s;
    QTest::newRow("default above")
        << 7 << 0.0f << 10.0f << 10.5f << 1.0f << 0 << defaultOut + u"7"_s;
    QTest::newRow("edit type 3") << 7 << 0.0f << 10.0f << 5.0f << 1.0f << 3 << editType + u"7"_s;
    QTest::newRow("three digits") << 123 << 0.0f << 10.0f << 5.0f << 1.0f << 3
                                  << editType + u"123"_s;
    // The nearest numbers outside 1..300. registerTest() casts to quint16, so a row's number has
    // to fit that type to arrive unchanged.
    QTest::newRow("number 0") << 0 << 0.0f << 10.0f << 5.0f << 1.0f << 0 << numberOut + u"0"_s;
    QTest::newRow("number 301") << 301 << 0.0f << 10.0f << 5.0f << 1.0f << 0
                                << numberOut + u"301"_s;

    // A record failing several checks reports the first one.
    QTest::newRow("number before min/max")
        << 301 << 5.0f << 5.0f << 5.0f << 0.0f << 3 << numberOut + u"301"_s;
    // The step 0, the default 9 and the edit type 3 would fail as well. With its neighbours this
    // row fixes the order: number, minimum and maximum, step, default, edit type.
    QTest::newRow("min/max before step")
        << 7 << 5.0f << 5.0f << 9.0f << 0.0f << 3 << minMax + u"7"_s;
    QTest::newRow("step before default")
        << 7 << 0.0f << 10.0f << 20.0f << 0.5f << 3 << stepBelowOne + u"7"_s;
    QTest::newRow("default before edit type")
        << 7 << 0.0f << 10.0f << 20.0f << 1.0f << 3 << defaultOut + u"7"_s;
}

void tst_ParameterTable::checks()
{
    QFETCH(int, number);
    QFETCH(float, minimum);
    QFETCH(float, maximum);
    QFETCH(float, defaultValue);
    QFETCH(float, step);
    QFETCH(int, editType);
    QFETCH(QString, error);

    QCOMPARE(registerTest(number, minimum, maximum, defaultValue, step, editType), error);
    QCOMPARE(tables.values.count(), 1); // counted before the checks

    // The default is given twice because a new record's current value starts out equal to it.
    const ParameterRecord expected { quint16(number), u'A', u'1', quint16(number), u"Test"_s,
        u"%"_s, defaultValue, defaultValue, minimum, maximum, step, quint8(editType) };
    for (const ParameterTable* table : { &tables.values, &tables.shadow }) {
        const ParameterRecord* record = table->record(number);
        if (error.isEmpty()) {
            QVERIFY(record);
            QCOMPARE(*record, expected);
        } else {
            // A refused record reaches neither table, although it has used up one of the counted
            // registrations.
            QVERIFY(!record);
        }
    }
}

void tst_ParameterTable::capacity()
{
    for (int number = 1; number <= ParameterTable::Capacity; ++number)
        QCOMPARE(registerTest(number, 0, 10, 5, 1, 0), QString());

    // Slot 1 exists already, but the limit applies to the count of registrations, so without
    // refresh even a known number is refused once the count is full.
    QCOMPARE(registerTest(1, 0, 10, 5, 1, 0), u"Maximum number of parameters exceeded !"_s);
    QCOMPARE(param(1).DefaultValue, 5.0f);
    // a refresh is not counted
    QCOMPARE(registerTest(1, 0, 10, 6, 1, 0, true), QString());
    QCOMPARE(param(1).DefaultValue, 6.0f);
}

void tst_ParameterTable::refreshOfEmptySlotCreatesUncounted()
{
    // A refresh needs no earlier record: it fills slot 12 in both tables while the count stays 0.
    // The count therefore need not equal the number of filled slots.
    QCOMPARE(registerTest(12, 0, 10, 5, 10, 0, true), QString());
    QCOMPARE(tables.values.count(), 0);
    QCOMPARE(param(12).Number, quint16(12));
    QCOMPARE(tables.shadow.record(12)->DefaultValue, 5.0f);
}

void tst_ParameterTable::decimals_data()
{
    QTest::addColumn<float>("step");
    QTest::addColumn<int>("decimals");

    // The result is the step's power of ten: 100 is 10 squared and gives 2 decimals.
    QTest::newRow("1") << 1.0f << 0;
    QTest::newRow("10") << 10.0f << 1;
    QTest::newRow("100") << 100.0f << 2;
    QTest::newRow("1000") << 1000.0f << 3;
}

void tst_ParameterTable::decimals()
{
    QFETCH(float, step);
    QFETCH(int, decimals);

    ParameterRecord record;
    record.Step = step;
    QCOMPARE(record.decimals(), decimals);
}

void tst_ParameterTable::fieldKey_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("key");

    // The number takes two digits at the end of the key, so 7 gives A107 and not A17.
    QTest::newRow("7") << 7 << u"A107"_s;
    QTest::newRow("20") << 20 << u"A120"_s;
    QTest::newRow("59") << 59 << u"A159"_s;
}

void tst_ParameterTable::fieldKey()
{
    QFETCH(int, number);
    QFETCH(QString, key);

    // The key is read from a registered record, so the startup set has to be in the tables first.
    QCOMPARE(registerStartup(), QString());
    QCOMPARE(param(number).fieldKey(), key);
}

QTEST_GUILESS_MAIN(tst_ParameterTable)
#include "tst_ParameterTable.moc"
