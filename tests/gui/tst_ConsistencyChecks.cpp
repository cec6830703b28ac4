/*
 * Types field values into the main window, runs the system data check or the curve data check on
 * them, and compares the pass result, the messages, the note and the field texts the check leaves
 * behind. Data tables hold one row per rule or boundary; a row lists only the fields that differ
 * from a consistent base list. The row's fields are typed after the base, so the later entry for a
 * field wins. Both table-driven tests run a row first silently and then with dialogs, since the
 * result must be the same and only the messages may differ. The curve rows also set values
 * directly in the engine's curve model, because the check reads them from there.
 */
#include "core/app/AppState.h"
#include "core/engine/ConsistencyChecks.h"
#include "core/engine/CurveModel.h"
#include "support/MainWindowFixture.h"

#include <QTest>

// The consistency checks of the system data and of the curve data, run on the
// real main window with its fields typed in.
class tst_ConsistencyChecks : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests and helpers, but started in init() and finished in cleanup(), which Qt
    // Test calls around each test function and each data row. No row therefore sees fields or
    // notes of the row before.
    MainWindowFixture m_program;

    // Every message shown so far is an information with OK and a real text.
    void expectInformationMessages()
    {
        // Covers the messages recorded since the last clearRecords() and passes when there are
        // none, so callers compare the message keys separately. A failing QCOMPARE here returns
        // only from this helper: the test is marked as failed, but the caller goes on.
        for (const ScriptedServices::ShownMessage& message : m_program.services().messages()) {
            QCOMPARE(message.kind, DialogKind::Information);
            QCOMPARE(message.buttons, DialogButtons(DialogButton::Ok));
            QVERIFY(!message.plainBox);
            QVERIFY(!message.text.isEmpty());
        }
    }

    // The note shows the text of the key, or is hidden for an empty key.
    void expectNote(const QString& key)
    {
        // The three controls appear and disappear together, so one of them in the wrong state is
        // enough to fail.
        for (const char* name : { "NOTE1", "NOTE2", "BEVELNOTE" })
            QCOMPARE(m_program.shown(name), !key.isEmpty());
        // Hiding must also empty the text; a hidden note that still holds old text fails here.
        QCOMPARE(m_program.text("NOTE2"),
            key.isEmpty() ? QString() : m_program.window().table().message(key));
    }

    // Step 2 data that passes every system check: head 4, set point 1,
    // removed drop 0.5, shaft 10, motor 15 and drive 20 power.
    static QStringList consistentSystemData()
    {
        // Entries are "field=value", and "field=" empties a field. The order 10, 15, 20 of shaft,
        // motor and drive power matters: a row that raises one power usually has to raise another
        // to break just one rule.
        return { QStringLiteral("A120=4"), QStringLiteral("A121=1"), QStringLiteral("A123=0.5"),
            QStringLiteral("A122=10"), QStringLiteral("A105=15"), QStringLiteral("A125=20") };
    }

    // Curve data that passes every curve check, in cfm and in wg: design
    // point 13519.25 cfm at 4 in wg and 85 % (shaft power 10 HP), point 1 at
    // 6000 cfm and 4.8 in wg, point 2 at twice the design flow and 2 in wg.
    static QStringList consistentCurveData()
    {
        // Half and twice the design flow are 6759.63 and 27038.50. Design and peak efficiency are
        // both 85 at the same flow, so the base also passes under the flow lock. LOCKA144 is
        // selected here; rows for the flow lock add LOCKA149=1, which is typed later and takes
        // over.
        return { QStringLiteral("HORIZ=1"), QStringLiteral("LOCKA144=1"),
            QStringLiteral("A149=13519.25"), QStringLiteral("A152=6000"),
            QStringLiteral("A154=27038.50"), QStringLiteral("A155=4.8"),
            QStringLiteral("A156=4.00"), QStringLiteral("A157=2"), QStringLiteral("A158=0"),
            QStringLiteral("A159=27038.50"), QStringLiteral("A144=85"), QStringLiteral("A145=85"),
            QStringLiteral("A146=60"), QStringLiteral("A150=13519.25"),
            QStringLiteral("A151=6759.63") };
    }

private slots:
    void init()
    {
        // Not shown, the window keeps the settings' start values.
        m_program.start(StartOptions().notShown());
        QVERIFY(m_program.window().created());
    }

    // Qt Test runs this after a failed test as well, so the window is taken down in either case.
    void cleanup() { m_program.finish(); }

    void showCurveNote()
    {
        Engine& engine = m_program.engine();
        expectNote(QString());

        // The argument is the text itself, not a message key, so expectNote() with a key can't be
        // used for this step.
        engine.checks().ShowCurveNote(QStringLiteral("Some check"));
        for (const char* name : { "NOTE1", "NOTE2", "BEVELNOTE" })
            QVERIFY(m_program.shown(name));
        QCOMPARE(m_program.text("NOTE2"), QStringLiteral("Some check"));
        QCOMPARE(m_program.text("NOTE1"), QStringLiteral("Check:"));

        engine.checks().ShowCurveNote(QString());
        expectNote(QString());
    }

    void systemData_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("key");

        // clang-format off
        QTest::newRow("consistent") << QStringList() << true << "";
        // Empty fields are not read as a head of 0 here: the same row with A120=0 would fail with
        // IDS_01.
        QTest::newRow("empty head and drop") << texts({ "A120=", "A123=" }) << true << "";
        QTest::newRow("head 0") << texts({ "A120=0" }) << false << "IDS_01";
        QTest::newRow("head below 0") << texts({ "A120=-1" }) << false << "IDS_01";
        // Together with the next row this places the limit for a head that counts as zero between
        // 0.02 and 0.03. Set point and drop are 0 so that no other rule can fail.
        QTest::newRow("head 0.02") << texts({ "A120=0.02", "A121=0", "A123=0" }) << false << "IDS_01";
        QTest::newRow("head 0.03") << texts({ "A120=0.03", "A121=0", "A123=0" }) << true << "";
        // A head of 0 also lies below the drop of 1; the single key IDS_01 shows that the first
        // broken rule ends the check.
        QTest::newRow("head 0 before drop") << texts({ "A120=0", "A123=1" }) << false << "IDS_01";
        // The drop of 0.5 comes from the base list. Against a drop, an empty head does count as 0,
        // unlike in the rule for the head alone.
        QTest::newRow("empty head, drop 0.5") << texts({ "A120=" }) << false << "IDS_02";
        QTest::newRow("head equals drop") << texts({ "A120=4", "A123=4" }) << true << "";
        QTest::newRow("head below drop") << texts({ "A123=4.01" }) << false << "IDS_02";
        // Drop and set point both exceed the head of 4, which fixes the order of these two rules.
        QTest::newRow("drop before set point") << texts({ "A121=5", "A123=5" }) << false << "IDS_02";
        QTest::newRow("set point above head") << texts({ "A121=5" }) << false << "IDS_03";
        QTest::newRow("set point equals head") << texts({ "A121=4" }) << true << "";
        // The set point rule is skipped for an empty head. The drop has to be emptied too, or the
        // row would stop at IDS_02.
        QTest::newRow("set point, head empty") << texts({ "A120=", "A121=5", "A123=" }) << true << "";
        // The drive is raised to 60 so that only the motor is too small for the shaft power of 50.
        QTest::newRow("shaft above motor") << texts({ "A122=50", "A105=45", "A125=60" }) << false << "IDS_04";
        QTest::newRow("shaft above motor, empty") << texts({ "A122=50", "A105=", "A125=60" }) << true << "";
        // Motor and drive are both below the shaft power; the motor is reported first.
        QTest::newRow("motor before drive") << texts({ "A122=50", "A105=45", "A125=45" }) << false << "IDS_04";
        QTest::newRow("shaft above drive") << texts({ "A122=50", "A105=55", "A125=45" }) << false << "IDS_05";
        // An empty motor skips only the motor rule, and the shaft is still compared with the
        // drive.
        QTest::newRow("shaft above drive, empty") << texts({ "A122=50", "A105=", "A125=45" }) << false << "IDS_05";
        QTest::newRow("motor above drive") << texts({ "A122=30", "A105=45", "A125=40" }) << false << "IDS_06";
        QTest::newRow("motor above drive, empty") << texts({ "A122=", "A105=45", "A125=40" }) << false << "IDS_06";
        // An empty drive skips both comparisons with the drive, although 45 would exceed a drive
        // of 0.
        QTest::newRow("motor above empty drive") << texts({ "A122=30", "A105=45", "A125=" }) << true << "";
        QTest::newRow("equal powers") << texts({ "A122=20", "A105=20", "A125=20" }) << true << "";
        // clang-format on
    }

    void systemData()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, passes);
        QFETCH(QString, key);
        m_program.startAnalysis(Application::Fan);

        for (const bool dialogs : { false, true }) {
            // Typing the whole list again gives the second pass the same start as the first.
            m_program.type(consistentSystemData() + fields);
            m_program.services().clearRecords();
            // The silent pass must return the same result as the pass with dialogs.
            QCOMPARE(m_program.engine().checks().CheckSystemData(dialogs), passes);
            QCOMPARE(m_program.services().messageKeys(),
                dialogs && !key.isEmpty() ? QStringList { key } : QStringList());
            expectInformationMessages();
        }
    }

    void curveData_data()
    {
        QTest::addColumn<bool>("pump");
        QTest::addColumn<int>("flowUnit");
        QTest::addColumn<double>("shaftPower"); // of the curve model, HP
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QStringList>("silentKeys");
        QTest::addColumn<QStringList>("dialogKeys");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("shown");

        const QStringList none;
        // Curve data in m3/min (fans) and m3/h (pumps) that passes the curve rules.
        const QStringList fanCubicMetresPerMinute = texts({ "A149=382.59", "A150=382.59",
            "A151=191.30", "A152=170", "A154=765.19", "A159=765.19" });
        // Keeps the proportions of the base list: the additional point at half the design flow
        // (965.52), point 2 and the end point at twice (3862.08).
        const QStringList pumpCubicMetresPerHour = texts({ "A149=1931.04", "A150=1931.04",
            "A151=965.52", "A152=1000", "A154=3862.08", "A159=3862.08" });

        // clang-format off
        QTest::newRow("consistent")
            << false << 0 << 10.0 << none << true << none << none << ""
            << texts({ "A153=13519.25", "A159=27038.50", "A144=85", "A149=13519.25" });
        // The end point is reset to twice the design flow, 2 x 150 = 300.00, and the start to 0,
        // and the check still passes. IDS_10 is shown even in the silent pass. Point 1's flow is
        // emptied because the base value of 6000 lies beyond 150 and would fail C1.
        QTest::newRow("C0 end point below design flow")
            << false << 0 << 10.0 << texts({ "A149=150", "A159=100", "A158=20", "A152=" })
            << true << texts({ "IDS_10" }) << texts({ "IDS_10" }) << ""
            << texts({ "A159=300.00", "A158=0", "A153=150" });
        // The correction of C0 doesn't end the check: the later C5 still fails. Only its message
        // depends on the dialogs flag.
        QTest::newRow("C0 then C5 point 2 at the design point")
            << false << 0 << 10.0
            << texts({ "A149=150", "A159=100", "A152=50", "A154=150", "A155=5", "A157=4" })
            << false << texts({ "IDS_10" }) << texts({ "IDS_10", "IDS_64" }) << "IDS_64"
            << texts({ "A159=300.00", "A158=0", "A153=150" });
        // The additional efficiency of 90 would fail C14 and be rewritten as 90.0. That it stays
        // "90" shows the later rules were not reached.
        QTest::newRow("empty point 2 flow ends the check")
            << false << 0 << 10.0 << texts({ "A154=", "A146=90" })
            << true << none << none << "" << texts({ "A146=90" });
        QTest::newRow("empty design flow ends the check")
            << false << 0 << 10.0 << texts({ "A149=", "A146=90" })
            << true << none << none << "" << texts({ "A153=" });
        QTest::newRow("C1 horizontal at the design flow")
            << false << 0 << 10.0 << texts({ "A152=13519.25" })
            << false << none << texts({ "IDS_60" }) << "IDS_60" << none;
        QTest::newRow("C1 horizontal beyond the design flow")
            << false << 0 << 10.0 << texts({ "A152=20000", "A155=3" })
            << false << none << texts({ "IDS_60" }) << "IDS_60" << none;
        // The same flow as in the first C1 row, but with HORIZ off, so C1 doesn't apply and C2
        // reports it.
        QTest::newRow("C2 point 1 at the design flow")
            << false << 0 << 10.0 << texts({ "HORIZ=0", "A152=13519.25" })
            << false << none << texts({ "IDS_61" }) << "IDS_61" << none;
        // Same flow and same head as the design point is accepted for point 1, whereas for point 2
        // it is the failure C5.
        QTest::newRow("point 1 on the design point")
            << false << 0 << 10.0 << texts({ "HORIZ=0", "A152=13519.25", "A155=4" })
            << true << none << none << "" << none;
        QTest::newRow("C3 point 1 at point 2 flow")
            << false << 0 << 10.0 << texts({ "HORIZ=0", "A152=27038.50", "A155=3" })
            << false << none << texts({ "IDS_62" }) << "IDS_62" << none;
        QTest::newRow("C4 point 2 at the design flow")
            << false << 0 << 10.0 << texts({ "A154=13519.25", "A157=3" })
            << false << none << texts({ "IDS_63" }) << "IDS_63" << none;
        // Equal heads already fail: right of the design point, point 1 must be strictly lower than
        // 4.
        QTest::newRow("C6 point 1 right of design, not lower")
            << false << 0 << 10.0 << texts({ "HORIZ=0", "A152=20000", "A155=4" })
            << false << none << texts({ "IDS_65" }) << "IDS_65" << none;
        QTest::newRow("C7 point 2 right of design, higher")
            << false << 0 << 10.0 << texts({ "A157=4.5" })
            << false << none << texts({ "IDS_66" }) << "IDS_66" << none;
        QTest::newRow("C8 point 1 left of design, not higher")
            << false << 0 << 10.0 << texts({ "A155=4" })
            << false << none << texts({ "IDS_67" }) << "IDS_67" << none;
        QTest::newRow("C9 point 2 left of design, not higher")
            << false << 0 << 10.0 << texts({ "A154=7000", "A157=4" })
            << false << none << texts({ "IDS_68" }) << "IDS_68" << none;
        QTest::newRow("C10a flow lock, peak at design flow")
            << false << 0 << 10.0 << texts({ "LOCKA149=1", "A144=80" })
            << false << none << texts({ "IDS_69" }) << "IDS_69" << texts({ "A144=80" });
        // The same 80 % as in the row above, but without the flow lock, so C10a doesn't apply.
        QTest::newRow("efficiency lock, peak at design flow")
            << false << 0 << 10.0 << texts({ "A144=80" })
            << true << none << none << "" << texts({ "A144=80" });
        // At fixed head and power the implied efficiency grows with the flow: 10000 / 13519.25 x
        // 85 = 62.9. The entered 88 exceeds the peak of 85 and is replaced with a message, but
        // 62.9 is within the peak, so the check passes and leaves no note. The additional 90 stays
        // unformatted, so C14 was not reached.
        QTest::newRow("C10b implied efficiency within the peak")
            << false << 0 << 10.0
            << texts({ "LOCKA149=1", "A149=10000", "A150=9000", "A144=88", "A146=90" })
            << true << none << texts({ "IDS_70" }) << ""
            << texts({ "A144=62.9", "A145=85.0", "A146=90" });
        // Here 15000 / 13519.25 x 85 = 94.3, which is still above the peak, so the replacement
        // doesn't save the check.
        QTest::newRow("C10b implied efficiency above the peak")
            << false << 0 << 10.0 << texts({ "LOCKA149=1", "A149=15000", "A150=9000", "A144=88" })
            << false << none << texts({ "IDS_70" }) << "IDS_70"
            << texts({ "A144=94.3", "A145=85.0" });
        QTest::newRow("C11 flow implies 92.3 %")
            << false << 0 << 10.0 << texts({ "LOCKA149=1", "A149=14680.32", "A150=14680.32" })
            << false << none << texts({ "IDS_71" }) << "IDS_71" << texts({ "A144=92.3" });
        // The flow is converted before the efficiency is derived: 415.45 / 0.0283 is about 14680
        // cfm, the flow of the row above.
        QTest::newRow("C11 flow in m3/min")
            << false << 1 << 10.0
            << fanCubicMetresPerMinute + texts({ "LOCKA149=1", "A149=415.45", "A150=415.45" })
            << false << none << texts({ "IDS_71" }) << "IDS_71" << texts({ "A144=92.3" });
        // Pumps use another constant. With the one for fans, 9137.70 would imply only about 57.5 %
        // and not 92.3 %.
        QTest::newRow("C11 pump constant")
            << true << 0 << 10.0 << texts({ "LOCKA149=1", "A149=9137.70", "A150=9137.70" })
            << false << none << texts({ "IDS_71" }) << "IDS_71" << texts({ "A144=92.3" });
        QTest::newRow("flow lock, implied efficiency at the peak")
            << false << 0 << 10.0 << texts({ "LOCKA149=1" })
            << true << none << none << "" << texts({ "A144=85" });
        // 15984.53 / 13519.25 x 85 = 100.5. Design and peak are both entered as 101 so that
        // neither C10a nor C10b stops the check first.
        QTest::newRow("C12 implied efficiency above 100 %")
            << false << 0 << 10.0
            << texts({ "LOCKA149=1", "A149=15984.53", "A150=15984.53", "A144=101", "A145=101" })
            << false << none << texts({ "IDS_72" }) << "IDS_72" << texts({ "A144=100.5" });
        QTest::newRow("flow lock without shaft power fails quietly")
            << false << 0 << 0.0 << texts({ "LOCKA149=1" })
            << false << none << none << "" << texts({ "A144=85" });
        // The message appears but no note is left, unlike for the neighbouring rules.
        QTest::newRow("C13 additional point at the peak flow")
            << false << 0 << 10.0 << texts({ "A150=12000", "A151=12000" })
            << false << none << texts({ "IDS_73" }) << "" << none;
        QTest::newRow("additional point is the peak")
            << false << 0 << 10.0 << texts({ "A150=12000", "A151=12000", "A146=85" })
            << true << none << none << "" << none;
        QTest::newRow("C14 additional 90 % over peak 85 %")
            << false << 0 << 10.0 << texts({ "A146=90" })
            << false << none << texts({ "IDS_74" }) << "IDS_74"
            << texts({ "A146=90.0", "A145=85.0" });
        // Half of the peak is 42.5; the row for exactly 42.5 passes, so the limit itself is
        // allowed.
        QTest::newRow("C15 additional 40 % below half of 85 %")
            << false << 0 << 10.0 << texts({ "A146=40" })
            << false << none << texts({ "IDS_75" }) << "IDS_75"
            << texts({ "A146=40.0", "A145=85.0" });
        QTest::newRow("additional at half of the peak")
            << false << 0 << 10.0 << texts({ "A146=42.5" })
            << true << none << none << "" << texts({ "A146=42.5" });
        // The peak is raised to the design efficiency and the design flow is recomputed for it:
        // 13519.25 x 88 / 85 = 13,996.40, written with a thousands separator. The check fails all
        // the same.
        QTest::newRow("C16 design 88 % over peak 85 %")
            << false << 0 << 10.0 << texts({ "A144=88" })
            << false << none << texts({ "IDS_76" }) << "IDS_76"
            << texts({ "A144=88.0", "A145=88.0", "A149=13,996.40" });
        // 13996.40 x 0.0283 = 396.10. Scaling the rounded field value instead would give 382.59 x
        // 88 / 85 = 396.09, so the last digit depends on the order of the steps.
        QTest::newRow("C16 in m3/min")
            << false << 1 << 10.0 << fanCubicMetresPerMinute + texts({ "A144=88" })
            << false << none << texts({ "IDS_76" }) << "IDS_76"
            << texts({ "A144=88.0", "A145=88.0", "A149=396.10" });
        QTest::newRow("C16 pump in m3/h")
            << true << 2 << 10.0 << pumpCubicMetresPerHour + texts({ "A144=88" })
            << false << none << texts({ "IDS_76" }) << "IDS_76"
            << texts({ "A144=88.0", "A145=88.0", "A149=1,978.50" });
        // clang-format on
    }

    void curveData()
    {
        QFETCH(bool, pump);
        QFETCH(int, flowUnit);
        QFETCH(double, shaftPower);
        QFETCH(QStringList, fields);
        QFETCH(bool, passes);
        QFETCH(QStringList, silentKeys);
        QFETCH(QStringList, dialogKeys);
        QFETCH(QString, note);
        QFETCH(QStringList, shown);
        m_program.startAnalysis(pump ? Application::Pump : Application::Fan);
        (pump ? appState().PumpFlowUnit : appState().FanFlowUnit) = flowUnit;

        for (const bool dialogs : { false, true }) {
            // The check rewrites fields such as A144, A145, A149 and A159, so without typing them
            // again the second pass would start from corrected data.
            m_program.type(consistentCurveData() + fields);
            // The curve model as the last build left it: design head 4.
            m_program.engine().curveModel().DesignHead = 4;
            // Set in the model and not through a field, so that a row can pair any shaft power
            // with its flows, including 0.
            m_program.engine().curveModel().ShaftPower = shaftPower;
            // A note left by an earlier check.
            m_program.engine().checks().ShowCurveNote(QStringLiteral("earlier note"));
            // Comes after the typing and the earlier note, so that only messages of the check
            // itself are compared.
            m_program.services().clearRecords();

            QCOMPARE(m_program.engine().checks().CheckCurveData(dialogs), passes);
            QCOMPARE(m_program.services().messageKeys(), dialogs ? dialogKeys : silentKeys);
            expectInformationMessages();
            // For an empty key this proves that the check removed the earlier note, also where it
            // fails without a message.
            expectNote(note);
            m_program.expectTexts(shown);
        }
    }

    // A failure inside the check, here a design head of 0 in the curve model
    // under the flow lock (the implied efficiency divides by it), ends it with
    // a fail and without a message, before any later rule rewrites a field.
    void aFailureInsideTheCurveCheckFailsQuietly()
    {
        m_program.startAnalysis(Application::Fan);
        // The additional 90 % serves as a marker: C14 would rewrite it as 90.0.
        m_program.type(consistentCurveData() + texts({ "LOCKA149=1", "A146=90" }));
        m_program.engine().curveModel().DesignHead = 0;
        // A shaft power of 0 fails quietly on its own, as a row above shows, so it is set to 10 to
        // leave the head as the only cause.
        m_program.engine().curveModel().ShaftPower = 10;
        m_program.services().clearRecords();

        // Dialogs are on, so the missing message can't be put down to the silent mode.
        QVERIFY(!m_program.engine().checks().CheckCurveData(true));
        QCOMPARE(m_program.services().messageKeys(), QStringList());
        QCOMPARE(m_program.text("A146"), QStringLiteral("90"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp file;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(tst_ConsistencyChecks)
#include "tst_ConsistencyChecks.moc"
