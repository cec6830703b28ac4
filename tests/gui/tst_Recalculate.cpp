#include "core/app/AppState.h"
#include "core/engine/EnergyAndCosts.h"
#include "core/engine/CurveModel.h"
#include "core/engine/SystemProfile.h"
#include "core/text/NumberText.h"
#include "support/MainWindowFixture.h"

#include <QTest>

// The curve model, the recalculation and the comparison systems on the real
// main window: fields are typed in, the engine runs, the fields and labels it
// writes are read back. Expected figures are worked out by hand from the
// engine's formulas; each case says how.
class tst_Recalculate : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

    // Step 2 of a fan analysis in in wg, cfm and HP: head 4, set point 1,
    // no removed drop, shaft 10 HP, motor and drive 15 HP, motor 90 % and
    // drive 96 % efficient, 0.1 per kWh.
    static QStringList systemData()
    {
        return { QStringLiteral("A120=4"), QStringLiteral("A121=1"), QStringLiteral("A123=0"),
            QStringLiteral("A122=10"), QStringLiteral("A105=15"), QStringLiteral("A125=15"),
            QStringLiteral("A106=90"), QStringLiteral("A107=96"), QStringLiteral("A104=0.1"),
            QStringLiteral("A109=15000") };
    }

    // The curve data that the first recalculation derives for systemData():
    // design flow 6362 x 0.85 x 10 / 4 = 13519.25 cfm, peak efficiency at the
    // design flow, the additional point (80 % of the peak) at half of it,
    // point 1 at 6000 cfm and 4.8 in wg, point 2 and the end at twice the
    // design flow.
    static QStringList curveData()
    {
        return { QStringLiteral("HORIZ=1"), QStringLiteral("LOCKA144=1"), QStringLiteral("A144=85"),
            QStringLiteral("A145=85"), QStringLiteral("A146=68"), QStringLiteral("A149=13519.25"),
            QStringLiteral("A150=13519.25"), QStringLiteral("A151=6759.63"),
            QStringLiteral("A152=6000"), QStringLiteral("A153=13519.25"),
            QStringLiteral("A154=27038.50"), QStringLiteral("A155=4.8"), QStringLiteral("A156=4"),
            QStringLiteral("A157=2"), QStringLiteral("A158=0"), QStringLiteral("A159=27038.50") };
    }

    // A complete analysis: system data, the derived curve data replaced by
    // the entries, one recalculation.
    void recalculateWith(const QStringList& entries)
    {
        m_program.type(systemData());
        m_program.engine().NoteSystemDataChange();
        m_program.engine().Recalculate();
        m_program.type(curveData());
        m_program.type(entries);
        m_program.engine().Recalculate();
    }

    // Step 2 with the entries, the curve data derived from it.
    void recalculateDerived(const QStringList& entries)
    {
        m_program.type(systemData());
        m_program.type(entries);
        m_program.engine().NoteSystemDataChange();
        m_program.engine().Recalculate();
    }

    static QStringList steps(const char* prefix, bool padded)
    {
        QStringList names;
        for (int percent = 100; percent >= 10; percent -= 10)
            names << QLatin1String(prefix)
                    + (padded ? QStringLiteral("%1").arg(percent, 3, 10, QLatin1Char('0'))
                              : QString::number(percent));
        return names;
    }

private slots:
    void init()
    {
        m_program.start();
        QVERIFY(m_program.window().created());
        m_program.engine().connectControls();
    }

    void cleanup() { m_program.finish(); }

    // With the design efficiency as the input, the design flow follows from
    // flow = constant x efficiency x shaft power / head and is written back
    // in the selected flow unit.
    void designFlowFromEfficiency_data()
    {
        QTest::addColumn<int>("flowUnit");
        QTest::addColumn<QString>("designFlow");
        // 6362 x 0.85 x 10 / 4 = 13519.25 cfm.
        QTest::newRow("cfm") << 0 << QStringLiteral("13,519.25");
        // 13519.25 x 0.0283 = 382.594775 m3/min.
        QTest::newRow("m3/min") << 1 << QStringLiteral("382.59");
        // 13519.25 x 1.699 = 22969.20575 m3/h.
        QTest::newRow("m3/h") << 2 << QStringLiteral("22,969.21");
    }

    void designFlowFromEfficiency()
    {
        QFETCH(int, flowUnit);
        QFETCH(QString, designFlow);
        m_program.startAnalysis(Application::Fan);
        appState().FanFlowUnit = flowUnit;
        m_program.type(systemData());
        m_program.type({ QStringLiteral("LOCKA144=1"), QStringLiteral("A144=85") });
        m_program.engine().BuildCurveModel();

        QVERIFY(!m_program.analysis().state().SystemDataInvalid);
        QCOMPARE(m_program.text("A149"), designFlow);
        QCOMPARE(m_program.text("A153"), designFlow);
        QCOMPARE(m_program.text("A156"), QStringLiteral("4.00"));
        // The control efficiencies: 85 % and 0.9 x 85 % = 76.5 %.
        QCOMPARE(m_program.text("A147"), QStringLiteral("85.0"));
        QCOMPARE(m_program.text("A148"), QStringLiteral("76.5"));
        QCOMPARE(m_program.engine().curveModel().DesignFlow, 13519.25);
    }

    // With the design flow as the input, an efficiency above the peak is cut
    // to the peak and the flow follows from it again.
    void designFlowLimitedToPeak_data()
    {
        QTest::addColumn<QString>("enteredFlow");
        // 15000 cfm at 10 HP and 4 in wg: 15000 / (6362 x 10 / 4) = 94.3 %.
        QTest::newRow("above peak") << QStringLiteral("15000");
        // 20000 cfm would be 125.7 %: first cut to 100 %, then to the peak.
        QTest::newRow("above 100 %") << QStringLiteral("20000");
    }

    void designFlowLimitedToPeak()
    {
        QFETCH(QString, enteredFlow);
        m_program.startAnalysis(Application::Fan);
        m_program.type(systemData());
        m_program.type(curveData());
        m_program.type({ QStringLiteral("LOCKA149=1"), QStringLiteral("A149=") + enteredFlow });
        m_program.engine().BuildCurveModel();

        QVERIFY(!m_program.analysis().state().SystemDataInvalid);
        // The peak of 85 %: 6362 x 0.85 x 10 / 4 = 13519.25 cfm.
        QCOMPARE(m_program.text("A144"), QStringLiteral("85.0"));
        QCOMPARE(m_program.text("A149"), QStringLiteral("13,519.25"));
        QVERIFY(m_program.shown("NOTE2"));
        QCOMPARE(m_program.text("NOTE2"),
            QStringLiteral("Design Point Efficiency has been limited to the Peak Efficiency!"));
    }

    // A design flow below the peak gives its own efficiency and hides the note.
    void designFlowBelowPeak()
    {
        m_program.startAnalysis(Application::Fan);
        m_program.type(systemData());
        m_program.type(curveData());
        // 12000 / 15905 = 75.447... % -> 75.4 %.
        m_program.type({ QStringLiteral("LOCKA149=1"), QStringLiteral("A149=12000") });
        m_program.engine().checks().ShowCurveNote(QStringLiteral("old note"));
        m_program.engine().BuildCurveModel();

        QCOMPARE(m_program.text("A144"), QStringLiteral("75.4"));
        QCOMPARE(m_program.text("A149"), QStringLiteral("12000"));
        QVERIFY(!m_program.shown("NOTE2"));
        // 0.9 x 75.4 = 67.86 -> 67.9.
        QCOMPARE(m_program.text("A148"), QStringLiteral("67.9"));
    }

    // An end point before the start point: a message, and the start point
    // reset (a fan to 0, a pump to the end point).
    void endBeforeStart_data()
    {
        QTest::addColumn<bool>("pump");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("start");
        QTest::newRow("fan") << false << QStringLiteral("IDS_25") << QStringLiteral("0");
        QTest::newRow("pump") << true << QStringLiteral("IDS_27") << QStringLiteral("500.00");
    }

    void endBeforeStart()
    {
        QFETCH(bool, pump);
        QFETCH(QString, key);
        QFETCH(QString, start);
        m_program.startAnalysis(pump ? Application::Pump : Application::Fan);
        m_program.type(systemData());
        m_program.type(curveData());
        m_program.type({ QStringLiteral("A158=900"), QStringLiteral("A159=500.00") });
        m_program.services().clearRecords();
        m_program.engine().BuildCurveModel();

        QCOMPARE(m_program.services().messageKeys(), QStringList { key });
        QCOMPARE(m_program.services().messages().first().text,
            QStringLiteral("Curve end point needs to be greater than the start point."));
        QCOMPARE(m_program.text("A158"), start);
        // The rest of the pass starts the curve at its end.
        QCOMPARE(
            m_program.engine().curveModel().StartFlow, m_program.engine().curveModel().EndFlow);
    }

    // A failure inside the model marks the system data invalid and leaves no
    // number that is not one on the window.
    void failureMarksSystemDataInvalid_data()
    {
        QTest::addColumn<QStringList>("entries");
        // flow = constant x efficiency x power / 0.
        QTest::newRow("zero design head") << QStringList { QStringLiteral("A120=0") };
        // Point 1 and the design point at one flow: the fit has no solution.
        QTest::newRow("equal curve flows")
            << QStringList { QStringLiteral("HORIZ=0"), QStringLiteral("A152=13519.25") };
        // A motor efficiency of 0 leaves the motor losses undefined.
        QTest::newRow("motor efficiency 0") << QStringList { QStringLiteral("A106=0") };
    }

    void failureMarksSystemDataInvalid()
    {
        QFETCH(QStringList, entries);
        m_program.startAnalysis(Application::Fan);
        recalculateWith({});
        QVERIFY(!m_program.analysis().state().SystemDataInvalid);

        m_program.type(entries);
        m_program.engine().Recalculate();
        QVERIFY(m_program.analysis().state().SystemDataInvalid);
        m_program.engine().energy().ShowComparisonSystem(ComparisonSystem::GuideVane);
        m_program.expectFiniteNumbers();
    }

    // Constant volume: Ps / motor efficiency at every flow; cycling: the
    // fraction of it that the flow is of the design flow.
    void comparisonPowers_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QStringList>("powers"); // POWER100 .. POWER10
        // 50 HP / 0.9 = 55.56 HP = 41.44 kW at every flow.
        QTest::newRow("constant volume")
            << 1 << texts({ "41", "41", "41", "41", "41", "41", "41", "41", "41", "41" });
        // 41.44 kW x p / 100: 41.4, 37.3, 33.2, 29.0, 24.9, 20.7, 16.6, 12.4, 8.3, 4.1.
        QTest::newRow("cycling") << 2
                                 << texts({ "41", "37", "33", "29", "25", "21", "17", "12", "8",
                                        "4" });
    }

    void comparisonPowers()
    {
        QFETCH(int, system);
        QFETCH(QStringList, powers);
        m_program.startAnalysis(Application::Fan);
        recalculateDerived(texts({ "A122=50", "A105=50", "A125=50", "A106=90" }));
        QVERIFY(!m_program.analysis().state().SystemDataInvalid);
        m_program.engine().energy().ShowComparisonSystem(ComparisonSystem(system));

        const QStringList names = steps("POWER", false);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(m_program.text(names[i]), powers[i]);
        QCOMPARE(m_program.text("SystemName"),
            system == 1 ? QStringLiteral("Constant Volume System")
                        : QStringLiteral("Cycling System"));
        // Cycling at 50 % draws half the constant volume power.
        const SystemProfiles& profiles = m_program.engine().energy().profiles();
        QCOMPARE(profiles.Cycling.InputPower[50], profiles.ConstantVolume.InputPower[50] / 2);
        QCOMPARE(profiles.ConstantVolume.InputPower[0], 0.0);
        m_program.expectFiniteNumbers();
    }

    // The annual energy of the shown system, its total and its cost.
    void comparisonEnergy()
    {
        m_program.startAnalysis(Application::Fan);
        // 24 h x 7 d x 52 w = 8736 h, taken as a full year of 8760 h; the
        // whole year at 100 % flow.
        recalculateDerived(texts({ "A122=50", "A105=50", "A125=50", "A106=90", "A101=24", "A102=7",
            "A103=52", "A110=100", "A111=0", "A112=0", "A113=0", "A114=0", "A115=0", "A116=0",
            "A117=0", "A118=0", "A119=0", "A104=0.1" }));
        QVERIFY(!m_program.analysis().state().SystemDataInvalid);
        m_program.button("R1")->click();

        // 0.746 x 8760 h x 55.556 HP = 363,053 kWh; at 0.1 a kWh 36,305.
        QCOMPARE(m_program.text("ENC100"), QStringLiteral("363,053"));
        QCOMPARE(m_program.text("ENC50"), QStringLiteral("0"));
        QCOMPARE(m_program.text("COMPARETOTALKWHR"), QStringLiteral("363,053"));
        QCOMPARE(m_program.text("ENERGYCOSTCOMPARE"),
            QStringLiteral("36,305 ") + appState().CurrencySymbol);
        QCOMPARE(qRound(m_program.engine().energy().selectedComparisonEnergy()), 363053);
    }

    // Points left of the start of the fan curve lie outside the design
    // limits: marked "*" and held at the power of the last point inside.
    void limitMarks()
    {
        m_program.startAnalysis(Application::Fan);
        // The start point 5400 cfm lies just below 40 % of 13519.25 cfm
        // (39.94 %): the damper flags 39 % .. 1 %.
        recalculateWith({ QStringLiteral("A158=5400") });
        QVERIFY(!m_program.analysis().state().SystemDataInvalid);
        m_program.button("R4")->click();

        const QStringList marks = steps("SURGE", true);
        const QStringList powers = steps("POWER", false);
        for (int i = 0; i < marks.size(); ++i) {
            const int percent = 100 - 10 * i;
            QCOMPARE(
                m_program.text(marks[i]), percent < 40 ? QStringLiteral("*") : QStringLiteral(" "));
            if (percent < 40)
                QCOMPARE(m_program.text(powers[i]), m_program.text("POWER40"));
        }
        QCOMPARE(m_program.text("SurgeLabel"), QStringLiteral(" * = System Design Limits"));
        QCOMPARE(m_program.engine().energy().profiles().FanDamper.InputPower[1],
            m_program.engine().energy().profiles().FanDamper.InputPower[40]);

        // Constant volume has no limits: its marks are blank.
        m_program.button("R1")->click();
        for (const QString& mark : marks)
            QCOMPARE(m_program.text(mark), QStringLiteral(" "));
        QCOMPARE(m_program.text("SurgeLabel"), QString());
    }

    // With the curve starting at 0 nothing lies outside the limits.
    void noLimitMarksFromZero_data()
    {
        QTest::addColumn<int>("system");
        QTest::newRow("outlet dampers") << 4;
        QTest::newRow("inlet guide vanes") << 5;
    }

    void noLimitMarksFromZero()
    {
        QFETCH(int, system);
        m_program.startAnalysis(Application::Fan);
        recalculateWith({ QStringLiteral("A158=0") });
        m_program.engine().energy().ShowComparisonSystem(ComparisonSystem(system));
        for (const QString& mark : steps("SURGE", true) + steps("SD", true))
            QCOMPARE(m_program.text(mark), QStringLiteral(" "));
        QCOMPARE(m_program.text("SurgeLabel"), QString());
        QCOMPARE(m_program.text("SurgeLabel2"), QString());
        QCOMPARE(m_program.engine().curveModel().StartRatio, 0.0);
    }

    // The drive column: at 100 % flow without a removed drop the drive runs
    // at full speed on the design point, and draws more than the shaft power.
    void driveColumn()
    {
        m_program.startAnalysis(Application::Fan);
        recalculateWith({});
        // Peak efficiency at the design flow: the fan runs at 85 % and needs
        // 13519.25 x 4 / (6362 x 0.85) = 10 HP. Motor: full-load loss
        // Lm = 0.1 x 15 / 0.9 = 1.6667 HP, load ratio 1, r = 10 / 15; loss
        // Lm (0.35 + 0.14 r^2) + 0.35 Lm r^2 + 0.16 Lm = 1.2130 HP.
        // Drive: (0.04 / 0.96) x 16.667 x (0.5 x 11.213 / 16.667 + 0.5) = 0.5808 HP.
        // Input 11.794 HP = 8.80 kW.
        QVERIFY(qAbs(m_program.engine().energy().profiles().Drive.InputPower[100] - 11.794) < 0.001);
        QCOMPARE(m_program.text("POWERD100"), QStringLiteral("9"));
        QVERIFY(!m_program.text("END50").isEmpty());
        QVERIFY(!m_program.text("DRIVETOTALKWHR").isEmpty());
        m_program.expectFiniteNumbers();
    }

    // A pump has no inlet guide vanes: R5 shows the throttling valve.
    void pumpShowsThrottlingValve()
    {
        m_program.startAnalysis(Application::Pump);
        m_program.type({ QStringLiteral("A120=40"), QStringLiteral("A121=10"),
            QStringLiteral("A123=0"), QStringLiteral("A122=10"), QStringLiteral("A105=15"),
            QStringLiteral("A125=15"), QStringLiteral("A104=0.1"), QStringLiteral("A109=1000") });
        m_program.engine().NoteSystemDataChange();
        m_program.engine().Recalculate();
        QVERIFY(!m_program.analysis().state().SystemDataInvalid);
        m_program.engine().energy().ShowComparisonSystem(ComparisonSystem::GuideVane);
        QCOMPARE(m_program.text("SystemName"), QStringLiteral("Throttling Valve System"));
        const QStringList powers = steps("POWER", false);
        QStringList shown;
        for (const QString& power : powers)
            shown << m_program.text(power);
        m_program.engine().energy().ShowComparisonSystem(ComparisonSystem::ConstantVolume);
        QCOMPARE(m_program.text("SystemName"), QStringLiteral("Constant Volume System"));
        m_program.engine().energy().ShowComparisonSystem(ComparisonSystem::Damper);
        for (int i = 0; i < powers.size(); ++i)
            QCOMPARE(m_program.text(powers[i]), shown[i]);
        // The valve throttles: less power at 50 % than at 100 %.
        QVERIFY(TextToReal(shown[5]).value < TextToReal(shown[0]).value);
    }

    // A changed design head re-derives the curve defaults on the next
    // recalculation; remembered values (an opened file) keep the entries.
    void changedDesignHeadDerivesCurveDefaults_data()
    {
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<QString>("point1Pressure");
        // 1.2 x 5 = 6.00.
        QTest::newRow("noted change") << false << QStringLiteral("6.00");
        QTest::newRow("remembered") << true << QStringLiteral("4.3");
    }

    void changedDesignHeadDerivesCurveDefaults()
    {
        QFETCH(bool, remembered);
        QFETCH(QString, point1Pressure);
        m_program.startAnalysis(Application::Fan);
        recalculateWith({ QStringLiteral("A155=4.3") });
        QCOMPARE(m_program.text("A155"), QStringLiteral("4.3"));

        m_program.type({ QStringLiteral("A120=5") });
        if (remembered) {
            m_program.engine().curveChange().SystemDataChanged = false;
            m_program.engine().RememberSystemData();
        } else {
            m_program.engine().NoteSystemDataChange();
        }
        m_program.engine().Recalculate();
        QCOMPARE(m_program.text("A155"), point1Pressure);
        QCOMPARE(m_program.engine().curveChange().SystemDataChanged, false);
        if (!remembered) {
            // Design flow 6362 x 0.85 x 10 / 5 = 10815.40 cfm; point 2 and
            // the end at twice it, the peak at it, the additional point at half.
            QCOMPARE(m_program.text("A149"), QStringLiteral("10,815.40"));
            QCOMPARE(m_program.text("A154"), QStringLiteral("21,630.80"));
            QCOMPARE(m_program.text("A159"), QStringLiteral("21,630.80"));
            QCOMPARE(m_program.text("A150"), QStringLiteral("10,815.40"));
            QCOMPARE(m_program.text("A151"), QStringLiteral("5,407.70"));
        }
    }

    // Toggling the curve shape refits the curve through the same points.
    void horizontalToggleRefits()
    {
        m_program.startAnalysis(Application::Fan);
        recalculateWith({});
        const auto cubic = m_program.engine().curveModel().CurveCoefficients;
        m_program.services().clearRecords();
        m_program.button("HORIZ")->click();
        QVERIFY(!m_program.checked("HORIZ"));
        const auto parabola = m_program.engine().curveModel().CurveCoefficients;
        QVERIFY(cubic != parabola);
        QCOMPARE(parabola[3], 0.0);
        // The parabola passes through the design point (1, 1).
        QVERIFY(qAbs(parabola[0] + parabola[1] + parabola[2] - 1.0) < 1e-9);
        QVERIFY(m_program.services().messages().isEmpty());
    }

    // The advanced field texts turn white while they are rewritten.
    void advancedFieldText()
    {
        m_program.startAnalysis(Application::Fan);
        auto* field = m_program.field("A150");
        const QColor normal = field->palette().color(QPalette::Active, QPalette::Text);
        m_program.engine().HideAdvancedFieldText();
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::white));
        QCOMPARE(m_program.field("A144")->palette().color(QPalette::Text), QColor(Qt::white));
        QVERIFY(m_program.field("A120")->palette().color(QPalette::Text) != QColor(Qt::white));
        m_program.engine().ShowAdvancedFieldText();
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text), normal);
    }

    // The restore of the curve data shows the fields' texts again however it
    // ends, also when a silent check fails on the restored values (here the
    // design efficiency above the peak).
    void restoringTheCurveDataShowsTheTextsAgain_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("checks pass") << QStringList();
        QTest::newRow("a check fails")
            << QStringList { QStringLiteral("A144=90"), QStringLiteral("A145=80") };
    }

    void restoringTheCurveDataShowsTheTextsAgain()
    {
        QFETCH(QStringList, entries);
        m_program.startAnalysis(Application::Fan);
        recalculateWith({});
        auto* field = m_program.field("A150");
        const QColor normal = field->palette().color(QPalette::Active, QPalette::Text);
        m_program.type(entries);
        m_program.services().setNextAnswer(ResultYes);
        m_program.button("BitBtn13")->click();
        for (const char* name : { "A144", "A145", "A150", "A159" })
            QCOMPARE(
                m_program.field(name)->palette().color(QPalette::Active, QPalette::Text), normal);
    }

    // A negative head of the drive's control curve sends the user back to
    // the system data.
    void negativeSystemHead()
    {
        m_program.startAnalysis(Application::Fan);
        recalculateWith({});
        m_program.services().clearRecords();
        // A removed drop above the design head: at 100 % the drive's head is
        // (1 + (4 - 1 - 6)) / 4 < 0.
        m_program.type({ QStringLiteral("A123=6") });
        m_program.engine().BuildCurveModel();
        m_program.engine().energy().ComputeSystemEnergy();
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_16") });
        QCOMPARE(m_program.wizardPage(), 1);
        QVERIFY(m_program.shown("Step2"));
        QVERIFY(!m_program.shown("FanAdvanced"));
    }
};

QTEST_MAIN(tst_Recalculate)
#include "tst_Recalculate.moc"
