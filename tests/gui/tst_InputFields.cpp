/*
 * Drives the main window's numeric fields and project name fields with key, focus and click
 * events, then compares what they leave behind: field text, parameter record, Modified flag,
 * messages and beeps. A number passes the key filter while it is typed and the exit check when the
 * field loses focus, which clamps and reformats it or refuses it. set_fields(1) then moves the
 * texts into the records, and set_fields(2) writes the records back as text. The decimal and
 * thousands marks live in the shared appState(), so a test sets them before it fills or types into
 * fields that depend on them. init() and cleanup() start and finish the program around each test.
 */
#include "core/analysis/InputFields.h"
#include "core/app/AppState.h"
#include "core/params/ParameterRegistration.h"
#include "core/params/ParameterTable.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// The numeric fields of the main window, typed into and left as the user does.
class tst_InputFields : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of this class but started anew in init(), so field pointers are fetched
    // inside a test and not kept beyond it.
    MainWindowFixture m_program;

    // Looked up on each call instead of stored, because the window belongs to the program run that
    // init() started.
    InputFields& fields() const { return m_program.window().inputFields(); }

    // Changes process-wide state and leaves texts already in the fields as they are. A test that
    // needs the other fields in the new notation must fill them again, as separatorsAsTyped()
    // does.
    static void setNotation(QChar decimal, QChar thousand)
    {
        appState().DecimalChar = decimal;
        appState().ThousandChar = thousand;
    }

    // The user entering a field, with Tab, which selects its text.
    static void enterField(QLineEdit* edit)
    {
        // The window is not shown, so the focus event goes straight to the field instead of
        // relying on the window system. The Tab reason matters: QLineEdit then selects its text,
        // and the first key typed replaces the old value.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &in);
    }

    // Presses keys: "K" is the keypad's decimal key that types ".", "k" the
    // one that types "," (as on a Russian layout), every other character its key.
    static void pressKeys(QLineEdit* edit, const QString& keys)
    {
        // K and k are therefore not available as letters here. toLatin1() gives 0 for a character
        // outside Latin-1, so such texts go through typeCharacters().
        for (QChar key : keys) {
            if (key == u'K')
                QTest::keyClick(edit, Qt::Key_Period, Qt::KeypadModifier);
            else if (key == u'k')
                QTest::keyClick(edit, Qt::Key_Comma, Qt::KeypadModifier);
            else
                QTest::keyClick(edit, key.toLatin1());
        }
    }

    // The messages that refused a text with thousands separators where it can have none.
    QList<ScriptedServices::ShownMessage> groupingMessages() const
    {
        QList<ScriptedServices::ShownMessage> found;
        // A message with a key, such as IDS_33, is left out; this one is recognised by its English
        // wording. Under another language the list stays empty, which is why
        // refusedGroupingMessage() reads the messages directly.
        for (const ScriptedServices::ShownMessage& message : m_program.services().messages())
            if (message.key.isEmpty() && message.text.contains(QLatin1String("not a valid number")))
                found << message;
        return found;
    }

    static void typeInto(QLineEdit* edit, const QString& text)
    {
        // clear() bypasses the key filter, while the keys that follow go through it one at a time.
        // No focus event is sent, so the program learns no text on entry here; tests that need one
        // call enterField() first.
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // Types any characters, also those without a key of their own on a US keyboard.
    static void typeCharacters(QLineEdit* edit, const QString& text)
    {
        for (QChar c : text) {
            // The character travels only as the event's text, with no usable key code. A filter
            // has to judge the text of the event for these tests to pass.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &release);
        }
    }

    // A fan analysis in the "999.999,99" notation with every field at its default.
    void startFanAnalysis()
    {
        // Must be set before the fields are filled: the default of a field can depend on the
        // application. A120 gets 4,00 for a fan but stays empty for a pump.
        m_program.analysis().state().FanActive = true;
        setNotation(u',', u'.');
        // Mode 0 writes the defaults as text in the current notation, so the marks have to be in
        // place before this call.
        fields().set_fields(0);
        // Reset after the fill, together with the recorded messages and beeps, so that later
        // checks count only what the test itself causes.
        m_program.analysis().state().Modified = false;
        m_program.services().clearRecords();
    }

private slots:
    void init()
    {
        // Not shown, the window keeps the settings' start values.
        m_program.start(StartOptions().notShown());
        QVERIFY(m_program.window().created());
        // Gives the fields their parameter numbers. The tests use them to find a field's record,
        // so nothing below works if this fails.
        QVERIFY(fields().BindParameterFields());
    }

    // Qt Test calls this after a failed test too, so a failure does not leave its program running
    // for the next one.
    void cleanup() { m_program.finish(); }

    void everyParameterHasItsFieldAndTheHeadsAndFlowsTheirUnits()
    {
        // Number 24 is skipped, as no field is expected for it. The other numbers from 1 to 59
        // must each have one.
        for (int number = 1; number <= 59; ++number) {
            if (number == 24)
                continue;
            // Pads the number to two digits: 4 gives A104 and 49 gives A149.
            const QString name = QStringLiteral("A1%1").arg(number, 2, 10, QLatin1Char('0'));
            QCOMPARE(m_program.field(name)->property("tag").toInt(), number);
            // The unit labels show the translated spelling of the settings' units.
            if (number == 20 || number == 21 || number == 23 || number >= 49) {
                auto* unit = m_program.window().findChild<QLabel*>(name + QStringLiteral("Ext"));
                QVERIFY2(unit, qPrintable(name));
                // Among the numbers let in above, 20, 21, 23 and 55 to 57 are pressures in "in
                // wg"; 49 to 54, 58 and 59 are flows in "cfm".
                const bool pressure = number <= 23 || (number >= 55 && number <= 57);
                QCOMPARE(unit->text(), pressure ? QStringLiteral("in wg") : QStringLiteral("cfm"));
            }
        }
        // The copies A101A to A103A carry the same tag as A101 to A103, so a field and its copy
        // lead to one record.
        for (int number = 1; number <= 3; ++number)
            QCOMPARE(m_program.field(QStringLiteral("A10%1A").arg(number))->property("tag").toInt(),
                number);
        QVERIFY(m_program.services().messages().isEmpty());
    }

    void aParameterWithoutAFieldEndsTheProgram()
    {
        // init() has already bound the fields with success, so the second binding fails because of
        // the parameter 60 added here, for which the window has no field.
        QVERIFY(!RegisterParameter(m_program.analysis().parameters(), 60, u'A', u'1', 60, QStringLiteral("Extra"), QString(), 0.0f,
            0.0f, 1.0f, 1.0f, 0, false));
        QVERIFY(!fields().BindParameterFields());
        QCOMPARE(m_program.services().messages().size(), 1);
        QCOMPARE(
            m_program.services().messages()[0].text, QStringLiteral("TAG NUMBER A1 NOT FOUND!"));
        QCOMPARE(m_program.services().messages()[0].kind, DialogKind::Error);
        QCOMPARE(m_program.services().messages()[0].buttons, DialogButtons(DialogButton::Ok));
        // The scripted services note the status instead of ending the process, so the test can go
        // on and read it.
        QCOMPARE(m_program.services().terminationStatus(), 1);
    }

    void anUnboundFieldEndsTheProgram()
    {
        // Takes the parameter number away from a field that init() had bound. Tag 0 stands for no
        // parameter, and the initialization must stop there instead of looking up a record.
        m_program.window().form().setTag(QStringLiteral("A120"), 0);
        QVERIFY(!fields().INITIALIZE_EDIT4(QStringLiteral("A120"), 0));
        QCOMPARE(m_program.services().messages().size(), 1);
        QCOMPARE(m_program.services().messages()[0].text, QStringLiteral("LIST TAG NUMBER = 0"));
        QCOMPARE(m_program.services().messages()[0].kind, DialogKind::Warning);
        // Unlike the missing field above, this is a warning with a Yes button, but it ends the
        // program with the same status.
        QCOMPARE(m_program.services().messages()[0].buttons, DialogButtons(DialogButton::Yes));
        QCOMPARE(m_program.services().terminationStatus(), 1);
    }

    void initializeEditFormats_data()
    {
        // The number picks the function in initializeEditFormats(): 1 is INITIALIZE_EDIT, 3 is
        // INITIALIZE_EDIT3 and 4 is INITIALIZE_EDIT4. The values are exact as floats, so rounding
        // cannot blur the comparison after reading back.
        QTest::addColumn<int>("format"); // 1 plain, 3 grouped, 4 localized
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("expected");

        // clang-format off
        QTest::newRow("plain, point, no grouping") << 1 << "A149" << 1234567.75f << "1234567.75";
        // With two decimals the text would be 98765432.00, which has 11 characters; the first ten
        // remain. The row before it, 1234567.75, has exactly ten and stays whole.
        QTest::newRow("plain, cut to 10") << 1 << "A149" << 98765432.0f << "98765432.0";
        QTest::newRow("plain, whole") << 1 << "A101" << 24.0f << "24";
        QTest::newRow("grouped") << 3 << "A109" << 1234567.0f << "1.234.567";
        QTest::newRow("localized") << 4 << "A149" << 1234567.75f << "1.234.567,75";
        // The number of decimals belongs to the parameter and not to the function: A104 shows
        // three where A149 shows two.
        QTest::newRow("localized, 3 decimals") << 4 << "A104" << 0.125f << "0,125";
        // A negative value can be shown and read back, although the key filter would not let the
        // user type the minus.
        QTest::newRow("localized, negative") << 4 << "A152" << -3.5f << "-3,50";
        // clang-format on
    }

    void initializeEditFormats()
    {
        QFETCH(int, format);
        QFETCH(QString, name);
        QFETCH(float, value);
        QFETCH(QString, expected);
        setNotation(u',', u'.');
        QLineEdit* edit = m_program.field(name);
        // The tag property is the link from field to record, so the row needs to name just the
        // field.
        ParameterRecord* record = m_program.analysis().parameters().values.record(edit->property("tag").toInt());

        // Mode 2 shows the current value, mode 0 the default, mode 1 reads the field back.
        record->CurrentValue = value;
        const auto initialize = [&](int mode) {
            return format == 1 ? fields().INITIALIZE_EDIT(name, mode)
                : format == 3  ? fields().INITIALIZE_EDIT3(name, mode)
                               : fields().INITIALIZE_EDIT4(name, mode);
        };
        QVERIFY(initialize(2));
        QCOMPARE(edit->text(), expected);

        record->DefaultValue = value;
        // With the current value at 0 and the field emptied, the expected text can come only from
        // the default value.
        record->CurrentValue = 0;
        edit->clear();
        QVERIFY(initialize(0));
        QCOMPARE(edit->text(), expected);

        if (format != 1) { // the plain text uses "." which this notation reads as grouping
            // Reading back must undo the formatting: 1.234.567,75 becomes 1234567.75 again, with
            // the points dropped and the comma taken as the decimal mark.
            QVERIFY(initialize(1));
            QCOMPARE(record->CurrentValue, value);
        }
    }

    void fieldsKeepWhatTheyStoreUntilShownAgain()
    {
        startFanAnalysis();
        // Both texts are set without leaving the fields, so no exit check reformats them before
        // they are stored.
        m_program.setText("A120", QStringLiteral("7,25"));
        m_program.setText("A101A", QStringLiteral("5"));
        fields().set_fields(1);
        QCOMPARE(m_program.analysis().parameters().values.record(20)->CurrentValue, 7.25f);
        // Storing leaves the texts alone. The copy still says 5 although its parameter keeps the
        // 24 from A101, which the last check of this test shows.
        QCOMPARE(m_program.text("A101A"), QStringLiteral("5"));

        m_program.field("A120")->clear();
        // Mode 2 rewrites the fields from the records: the emptied A120 gets its stored 7,25 back,
        // and the copy A101A drops its 5 for the 24 of the shared record.
        fields().set_fields(2);
        QCOMPARE(m_program.text("A120"), QStringLiteral("7,25"));
        QCOMPARE(m_program.text("A101A"), QStringLiteral("24"));
    }

    void fillFunctions_data()
    {
        // The function column names the ending of the set_fields function to call. The value 99
        // used for "kept" rows is the text that fillFunctions() puts into the fields beforehand.
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("pump");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        // clang-format off
        const QString untouched = QStringLiteral("99");
        // These fields have no default to show, so the fill has to remove the 99 instead of
        // leaving it in place.
        for (const char* emptied : { "A104", "A105", "A109", "A122", "A125" })
            QTest::addRow("A: %s emptied", emptied) << "A" << false << emptied << "";
        QTest::newRow("A: fan design head") << "A" << false << "A120" << "4,00";
        QTest::newRow("A: fan set point") << "A" << false << "A121" << "0,80";
        QTest::newRow("A: fan removed drop") << "A" << false << "A123" << "0,40";
        // The same three fields as in the fan rows above, now with a pump active: they are emptied
        // rather than given the fan's default.
        QTest::newRow("A: pump design head") << "A" << true << "A120" << "";
        QTest::newRow("A: pump set point") << "A" << true << "A121" << "";
        QTest::newRow("A: pump removed drop") << "A" << true << "A123" << "";
        QTest::newRow("A: hours plain") << "A" << false << "A101" << "24";
        QTest::newRow("A: days localized") << "A" << false << "A102" << "7,0";
        QTest::newRow("A: hours copy") << "A" << false << "A101A" << "24";
        QTest::newRow("A: motor efficiency") << "A" << true << "A106" << "90,0";
        QTest::newRow("A: cost") << "A" << false << "A126" << "0";
        QTest::newRow("A: design flow") << "A" << false << "A149" << "67.596,00";
        QTest::newRow("2: days localized") << "2" << false << "A102" << "7,0";
        QTest::newRow("2: days copy") << "2" << false << "A102A" << "7,0";
        QTest::newRow("2: electricity emptied") << "2" << false << "A104" << "";
        QTest::newRow("2: incentive") << "2" << false << "A108" << "0";
        QTest::newRow("2: fan design head") << "2" << false << "A120" << "4,00";
        QTest::newRow("2: pump removed drop") << "2" << true << "A123" << "";
        // The "kept" rows pin down the limits of a function. If set_fields2() also filled the duty
        // cycle, A110 would lose its 99 here.
        QTest::newRow("2: duty cycle kept") << "2" << false << "A110" << untouched;
        QTest::newRow("2: costs kept") << "2" << false << "A126" << untouched;
        QTest::newRow("3: cost") << "3" << false << "A143" << "0";
        QTest::newRow("3: step 2 kept") << "3" << false << "A120" << untouched;
        QTest::newRow("4: duty cycle") << "4" << false << "A113" << "21";
        QTest::newRow("4: costs kept") << "4" << false << "A126" << untouched;
        QTest::newRow("5: additional efficiency") << "5" << false << "A146" << "68,0";
        QTest::newRow("5: end flow") << "5" << false << "A159" << "135.193,00";
        QTest::newRow("5: duty cycle kept") << "5" << false << "A110" << untouched;
        // clang-format on
    }

    void fillFunctions()
    {
        QFETCH(QString, function);
        QFETCH(bool, pump);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        setNotation(u',', u'.');
        // Exactly one of the two flags is set, and before the fill, because the defaults depend on
        // it.
        m_program.analysis().state().PumpActive = pump;
        m_program.analysis().state().FanActive = !pump;
        AnalysisForm& form = m_program.analysis().form();
        // Labels such as A120Label and A120Ext also begin with A1, so the field trait is needed to
        // leave them out. The 99 lets a kept field be told from one that was emptied or given its
        // default.
        for (const QString& field : form.names())
            if (field.startsWith(QLatin1String("A1")) && form.traits(field).field)
                form.setText(field, QStringLiteral("99"));

        // Mode 0 fills with the defaults. A function name not listed falls through to
        // set_fields5(), so a misspelt name in a row would test that function without notice.
        if (function == QLatin1String("A"))
            fields().set_fieldsA(0);
        else if (function == QLatin1String("2"))
            fields().set_fields2(0);
        else if (function == QLatin1String("3"))
            fields().set_fields3(0);
        else if (function == QLatin1String("4"))
            fields().set_fields4(0);
        else
            fields().set_fields5(0);
        QCOMPARE(m_program.text(name), expected);
        QVERIFY(m_program.services().messages().isEmpty());
    }

    void exitChecks_data()
    {
        // A beep marks a value moved to its limit. Plain reformatting, such as 12,5 to 12,50, is
        // silent.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousand");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("modified");

        // clang-format off
        const QChar comma = u',', point = u'.';
        QTest::newRow("head, comma decimal") << "A120" << comma << point << "12,5" << "12,50" << 0 << true;
        QTest::newRow("head, point decimal") << "A120" << point << comma << "12.5" << "12.50" << 0 << true;
        // The comparison is by value and not by text: 4 and the default 4,00 are equal, so the
        // project stays unmodified although the text changes.
        QTest::newRow("head, same value") << "A120" << comma << point << "4" << "4,00" << 0 << false;
        QTest::newRow("head, empty") << "A120" << comma << point << "" << "" << 0 << false;
        // 30 is cut to the limit 24. This counts as a modification even though 24 is also the
        // default the field had before.
        QTest::newRow("hours above") << "A101" << comma << point << "30" << "24" << 1 << true;
        QTest::newRow("hours below") << "A101" << comma << point << "0" << "1" << 1 << true;
        QTest::newRow("hours copy above") << "A101A" << comma << point << "25" << "24" << 1 << true;
        // What an empty field becomes depends on the field: a duty cycle and the cost A126 turn
        // into 0, while A120 and A109 stay empty. None of them beeps or sets Modified.
        QTest::newRow("duty, empty") << "A110" << comma << point << "" << "0" << 0 << false;
        QTest::newRow("duty above") << "A111" << comma << point << "101" << "100" << 1 << true;
        QTest::newRow("drive cost") << "A109" << point << comma << "1234567" << "1,234,567" << 0 << true;
        QTest::newRow("drive cost, empty") << "A109" << point << comma << "" << "" << 0 << false;
        QTest::newRow("drive cost above") << "A109" << point << comma << "999999999" << "100,000,000" << 1 << true;
        QTest::newRow("days above") << "A102" << comma << point << "8" << "7,0" << 1 << true;
        // The text is brought to the parameter's three decimals, so 0,1234 loses its last digit
        // without a beep.
        QTest::newRow("electricity") << "A104" << comma << point << "0,1234" << "0,123" << 0 << true;
        QTest::newRow("cost above") << "A126" << comma << point << "2000000" << "1.000.000" << 1 << true;
        QTest::newRow("cost, empty") << "A126" << comma << point << "" << "0" << 0 << false;
        QTest::newRow("peak flow") << "A150" << comma << point << "1.234,5" << "1.234,50" << 0 << true;
        QTest::newRow("efficiency below") << "A144" << comma << point << "0,5" << "1,0" << 1 << true;
        // clang-format on
    }

    void exitChecks()
    {
        QFETCH(QString, name);
        QFETCH(QChar, decimal);
        QFETCH(QChar, thousand);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        QFETCH(bool, modified);
        startFanAnalysis();
        // Replaces the notation set by startFanAnalysis(). The other fields keep their old texts,
        // which does no harm because this test retypes the one field it looks at.
        setNotation(decimal, thousand);

        QLineEdit* edit = m_program.field(name);
        typeInto(edit, typed);
        // Makes sure the key filter let the text through unchanged, so that a difference after
        // leaving comes from the exit check.
        QCOMPARE(edit->text(), typed);
        m_program.leave(edit);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(m_program.services().beeps(), beeps);
        QCOMPARE(m_program.analysis().state().Modified, modified);
    }

    void aPastedValueIsCheckedOnExit()
    {
        startFanAnalysis();
        QLineEdit* cost = m_program.field("A127");
        cost->setText(QStringLiteral("-5x")); // pasted text is not filtered by key
        m_program.leave(cost);
        // The exit check cannot count on the key filter having run. A text that is no valid number
        // ends as 0 with one beep, like a value below the limit.
        QCOMPARE(cost->text(), QStringLiteral("0"));
        QCOMPARE(m_program.services().beeps(), 1);
    }

    void anotherWindowTakingTheFocusDoesNotLeaveTheField_data()
    {
        // 30 lies above the limit of 24 for A101, so the text shows whether the exit check ran: 24
        // if it did, 30 if it did not.
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("dialog") << Qt::ActiveWindowFocusReason << "30";
        // When a dialog or a popup takes the focus, the user is still editing the field. A check
        // at that moment would change an unfinished entry.
        QTest::newRow("popup") << Qt::PopupFocusReason << "30";
        QTest::newRow("mouse") << Qt::MouseFocusReason << "24";
        QTest::newRow("tab") << Qt::TabFocusReason << "24";
        QTest::newRow("program") << Qt::OtherFocusReason << "24";
        // clang-format on
    }

    void anotherWindowTakingTheFocusDoesNotLeaveTheField()
    {
        QFETCH(Qt::FocusReason, reason);
        QFETCH(QString, shown);
        startFanAnalysis();
        QLineEdit* hours = m_program.field("A101");
        typeInto(hours, QStringLiteral("30"));
        m_program.leave(hours, reason);
        QCOMPARE(hours->text(), shown);
    }

    void peakValuesGiveTheAdditionalPoint_data()
    {
        // The additional efficiency is 80 % of the peak, so 80 gives 64,0; the additional flow is
        // half of the peak, so 1000,5 gives 500,25.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("derivedName");
        QTest::addColumn<QString>("derived");
        // clang-format off
        QTest::newRow("peak efficiency") << "A145" << "80" << "A146" << "64,0";
        // The peak is limited to 100 before the other value is derived, hence 80,0. Derived from
        // the typed 120 it would be 96,0.
        QTest::newRow("peak efficiency above") << "A145" << "120" << "A146" << "80,0";
        QTest::newRow("peak flow") << "A150" << "1000,5" << "A151" << "500,25";
        // clang-format on
    }

    void peakValuesGiveTheAdditionalPoint()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, derivedName);
        QFETCH(QString, derived);
        startFanAnalysis();
        QLineEdit* peak = m_program.field(name);
        QLineEdit* additional = m_program.field(derivedName);

        typeInto(peak, typed);
        m_program.leave(peak);
        // The derived value appears when the peak field is left, with no call to a fill function
        // in between.
        QCOMPARE(additional->text(), derived);

        // Leaving it again with the same text keeps what the user set since.
        additional->setText(QStringLiteral("70"));
        m_program.leave(peak);
        // The peak text is compared with the one remembered from the last exit. Without that,
        // merely passing through the peak field would overwrite the user's 70.
        QCOMPARE(additional->text(), QStringLiteral("70"));

        // Until the remembered texts are forgotten (a new design head or shaft power).
        fields().forgetRememberedCurveTexts();
        // With nothing remembered, the unchanged peak counts as new again, and the derived value
        // replaces the 70.
        m_program.leave(peak);
        QCOMPARE(additional->text(), derived);
    }

    void keyFilter_data()
    {
        // These rows look at the text while it is typed; the field is not left, so no exit check
        // takes part.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousand");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");

        // clang-format off
        const QChar comma = u',', point = u'.', space = u' ';
        QTest::newRow("minus") << "A120" << comma << point << "-" << "";
        QTest::newRow("letters") << "A120" << comma << point << "abcXYZ" << "";
        // The space is refused here because the grouping mark is a point. Two rows on, with a
        // space as the grouping mark, it passes.
        QTest::newRow("plus and space") << "A104" << comma << point << "+ " << "";
        QTest::newRow("mixed") << "A110" << comma << point << "1a-2 +3" << "123";
        QTest::newRow("both separators") << "A150" << comma << point << "1.234,5" << "1.234,5";
        QTest::newRow("other notation") << "A150" << point << comma << "1,234.5" << "1,234.5";
        QTest::newRow("space grouping") << "A126" << comma << space << "1 234" << "1 234";
        // The letter e is dropped like any other letter, so no exponent can be typed: 1'2;3e4
        // becomes 1234.
        QTest::newRow("no other marks") << "A126" << comma << point << "1'2;3e4" << "1234";
        QTest::newRow("cost names too") << "A143" << point << comma << "$5" << "5";
        // clang-format on
    }

    void keyFilter()
    {
        QFETCH(QString, name);
        QFETCH(QChar, decimal);
        QFETCH(QChar, thousand);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        setNotation(decimal, thousand);
        QLineEdit* edit = m_program.field(name);
        typeInto(edit, typed);
        QCOMPARE(edit->text(), kept);
    }

    void separatorsAsTyped_data()
    {
        // The typed column is the text before the field is left, the shown column the text after
        // it, and the value what the record holds once the fields are read.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousand");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("refused");

        // clang-format off
        const QChar comma = u',', point = u'.';
        // "999.999,99": the design head starts at 4,00, the peak flow at 67.596,00, the installation cost at 0.
        QTest::newRow(",: comma") << "A120" << comma << point << "4,5" << "4,5" << "4,50" << 4.5f << false;
        // A grouping mark after a digit is kept as typed, since a group may follow. On exit 4.5
        // has a group of one digit, so it is refused and not read as 45 or 4,5.
        QTest::newRow(",: point after a digit") << "A120" << comma << point << "4.5" << "4.5" << "4,00" << 4.0f << true;
        QTest::newRow(",: point, two digits") << "A120" << comma << point << "4.50" << "4.50" << "4,00" << 4.0f << true;
        // No group can be set off at the front of a number, so the grouping mark is turned into
        // the decimal mark: .5 becomes ,5 and is shown as 0,50.
        QTest::newRow(",: point first") << "A120" << comma << point << ".5" << ",5" << "0,50" << 0.5f << false;
        // A number does not begin with a group of a single zero, so here too the point is turned
        // into the decimal mark.
        QTest::newRow(",: point after zero") << "A120" << comma << point << "0.75" << "0,75" << "0,75" << 0.75f << false;
        // The first point follows a digit and stays. The second follows a point, becomes a comma
        // and gives 1.,5, whose group is empty, so the exit check refuses it.
        QTest::newRow(",: point after a point") << "A120" << comma << point << "1..5" << "1.,5" << "4,00" << 4.0f << true;
        // Either decimal key of the keypad types the decimal mark of the notation, even after a
        // digit, where the point of the main keyboard would stay a grouping mark.
        QTest::newRow(",: keypad point") << "A120" << comma << point << "4K5" << "4,5" << "4,50" << 4.5f << false;
        QTest::newRow(",: keypad comma") << "A120" << comma << point << "4k5" << "4,5" << "4,50" << 4.5f << false;
        QTest::newRow(",: grouped") << "A150" << comma << point << "1.234,5" << "1.234,5" << "1.234,50" << 1234.5f << false;
        QTest::newRow(",: two groups") << "A150" << comma << point << "1.234.567" << "1.234.567" << "1.234.567,00" << 1234567.0f << false;
        QTest::newRow(",: no grouping") << "A150" << comma << point << "1234,5" << "1234,5" << "1.234,50" << 1234.5f << false;
        // Grouping marks are optional, as the row before shows, but where one stands exactly three
        // digits must follow it. 1234.5 has one and 1.2345 has four; both are refused.
        QTest::newRow(",: short group") << "A150" << comma << point << "1234.5" << "1234.5" << "67.596,00" << 67596.0f << true;
        QTest::newRow(",: long group") << "A150" << comma << point << "1.2345" << "1.2345" << "67.596,00" << 67596.0f << true;
        QTest::newRow(",: short group before decimal") << "A150" << comma << point << "12.34,5" << "12.34,5" << "67.596,00" << 67596.0f << true;
        QTest::newRow(",: cost grouped") << "A126" << comma << point << "2.500" << "2.500" << "2.500" << 2500.0f << false;
        QTest::newRow(",: cost short group") << "A126" << comma << point << "2.5" << "2.5" << "0" << 0.0f << true;
        // "999,999.99"
        QTest::newRow(".: point") << "A120" << point << comma << "4.5" << "4.5" << "4.50" << 4.5f << false;
        QTest::newRow(".: comma after a digit") << "A120" << point << comma << "1,5" << "1,5" << "4.00" << 4.0f << true;
        QTest::newRow(".: comma first") << "A120" << point << comma << ",5" << ".5" << "0.50" << 0.5f << false;
        QTest::newRow(".: comma after zero") << "A120" << point << comma << "0,25" << "0.25" << "0.25" << 0.25f << false;
        // Behind a decimal mark no grouping is possible, so the comma becomes a second decimal
        // point. The text 1.5.2 is then read up to that second point and gives 1.50 without a
        // message.
        QTest::newRow(".: comma after the decimal") << "A150" << point << comma << "1.5,2" << "1.5.2" << "1.50" << 1.5f << false;
        QTest::newRow(".: keypad point") << "A120" << point << comma << "4K5" << "4.5" << "4.50" << 4.5f << false;
        QTest::newRow(".: keypad comma") << "A120" << point << comma << "4k5" << "4.5" << "4.50" << 4.5f << false;
        QTest::newRow(".: grouped") << "A150" << point << comma << "1,234.5" << "1,234.5" << "1,234.50" << 1234.5f << false;
        QTest::newRow(".: short group") << "A150" << point << comma << "12,34" << "12,34" << "67,596.00" << 67596.0f << true;
        QTest::newRow(".: cost grouped") << "A126" << point << comma << "12,500" << "12,500" << "12,500" << 12500.0f << false;
        QTest::newRow(".: cost short group") << "A126" << point << comma << "1,5" << "1,5" << "0" << 0.0f << true;
        // clang-format on
    }

    // Typed as a person does: Tab into the field (its text selected), the
    // keys, Tab out; then the window reads its fields, as on a page change.
    void separatorsAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(QChar, decimal);
        QFETCH(QChar, thousand);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(float, value);
        QFETCH(bool, refused);
        startFanAnalysis();
        setNotation(decimal, thousand);
        // startFanAnalysis() filled the fields in the comma notation, so they are filled again in
        // the notation of the row. Otherwise a restored text would show the wrong marks.
        fields().set_fields(0);
        // Stores the defaults in the records, so that after a refused entry the record can be
        // compared with the value the field started with.
        fields().set_fields(1);
        m_program.analysis().state().Modified = false;
        QLineEdit* edit = m_program.field(name);
        ParameterRecord* record = m_program.analysis().parameters().values.record(edit->property("tag").toInt());

        // Besides selecting the old text, entering lets the program note it, and a refused entry
        // is replaced by that text.
        enterField(edit);
        pressKeys(edit, keys);
        QCOMPARE(edit->text(), typed);
        m_program.leave(edit);
        QCOMPARE(edit->text(), shown);
        const QList<ScriptedServices::ShownMessage> messages = groupingMessages();
        QCOMPARE(messages.size(), refused ? 1 : 0);
        if (refused) {
            // The message quotes the text as it stood in the field and not the keys pressed: for
            // the keys 1..5 it names 1.,5.
            QVERIFY2(messages[0].text.contains(QLatin1Char('"') + typed + QLatin1Char('"')),
                qPrintable(messages[0].text));
            QCOMPARE(messages[0].kind, DialogKind::Warning);
            QCOMPARE(messages[0].buttons, DialogButtons(DialogButton::Ok));
            QVERIFY(!m_program.analysis().state().Modified);
        }

        // Reads the fields as a page change would. After a refusal this must give the old value,
        // which shows that the refused text never reaches the record.
        fields().set_fields(1);
        QCOMPARE(record->CurrentValue, value);
    }

    void refusedGroupingMessage_data()
    {
        // The marks in the expected texts come from the notation of the row and not from the
        // language: the German row has a decimal point, and its message asks for one.
        QTest::addColumn<int>("language");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousand");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        // clang-format off
        QTest::newRow("English") << int(EnglishLanguage) << QChar(u',') << QChar(u'.') << "4.5"
            << "The entry \"4.5\" is not a valid number. Use \",\" as the decimal separator; "
               "\".\" may only separate groups of three digits.";
        QTest::newRow("Russian") << int(RussianLanguage) << QChar(u',') << QChar(u'.') << "4.5"
            << "Значение «4.5» не является допустимым числом. Используйте «,» в качестве "
               "десятичного разделителя; «.» может стоять только между группами из трех цифр.";
        QTest::newRow("German") << int(GermanLanguage) << QChar(u'.') << QChar(u',') << "1,5"
            << "Die Eingabe „1,5“ ist keine gültige Zahl. Verwenden Sie „.“ als "
               "Dezimaltrennzeichen; „,“ darf nur Gruppen von drei Ziffern trennen.";
        // clang-format on
    }

    void refusedGroupingMessage()
    {
        QFETCH(int, language);
        QFETCH(QChar, decimal);
        QFETCH(QChar, thousand);
        QFETCH(QString, text);
        QFETCH(QString, message);
        startFanAnalysis();
        setNotation(decimal, thousand);
        // The notation has to survive the change of language, as the message expected below names
        // the marks set just before.
        m_program.analysis().chooseLanguage(language);
        QLineEdit* head = m_program.field("A120");
        // Set directly, so the key filter cannot turn a separator into another one and the message
        // quotes the text exactly.
        head->setText(text);
        m_program.leave(head);
        QCOMPARE(m_program.services().messages().size(), 1);
        QCOMPARE(m_program.services().messages()[0].text, message);
    }

    void aRefusedEntryRestoresTheTextOnEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<QString>("onEntry");
        QTest::addColumn<QString>("shown");

        // clang-format off
        // Without a known text on entry the field shows the parameter's value, 12.
        QTest::newRow("entered") << "A120" << true << "7,25" << "7,25";
        // An empty text on entry is a known text as well, so the field becomes empty again and
        // does not fall back to 12.
        QTest::newRow("entered, empty") << "A120" << true << "" << "";
        QTest::newRow("not entered") << "A120" << false << "7,25" << "12,00";
        // The text on entry is itself wrongly grouped, so restoring it would bring back an invalid
        // entry. The parameter's value takes its place.
        QTest::newRow("entered, invalid on entry") << "A120" << true << "7.25" << "12,00";
        QTest::newRow("cost, not entered") << "A126" << false << "7" << "12";
        // clang-format on
    }

    void aRefusedEntryRestoresTheTextOnEntry()
    {
        QFETCH(QString, name);
        QFETCH(bool, entered);
        QFETCH(QString, onEntry);
        QFETCH(QString, shown);
        startFanAnalysis();
        QLineEdit* edit = m_program.field(name);
        ParameterRecord* record = m_program.analysis().parameters().values.record(edit->property("tag").toInt());
        // Differs from the texts on entry, so the result tells whether the field was restored from
        // its old text or from the record.
        record->CurrentValue = 12.0f;

        edit->setText(onEntry);
        if (entered)
            enterField(edit);
        edit->setText(QStringLiteral("99.9")); // pasted
        m_program.leave(edit);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(groupingMessages().size(), 1);
        // A refusal leaves no trace but the message: the record and the Modified flag stay as they
        // were and nothing beeps, unlike a value cut to its limit.
        QCOMPARE(record->CurrentValue, 12.0f);
        QVERIFY(!m_program.analysis().state().Modified);
        QCOMPARE(m_program.services().beeps(), 0);

        // Entered and left again, the field passes its check as usual.
        enterField(edit);
        m_program.leave(edit);
        // The restored text must pass the check itself. If it did not, the user would get the same
        // message on every later exit.
        QCOMPARE(groupingMessages().size(), 1);
    }

    void leavingForAnotherWindowKeepsTheTextOnEntry()
    {
        startFanAnalysis();
        QLineEdit* head = m_program.field("A120");
        // The text to fall back to is now 4,00, the default of the design head.
        enterField(head);
        pressKeys(head, QStringLiteral("6"));
        // A message window takes the focus and gives it back: the field was not left.
        m_program.leave(head, Qt::ActiveWindowFocusReason);
        // Coming back from another window must not be taken for a new entry, or the unfinished 6
        // would replace the remembered 4,00. QLineEdit does not select the text for this reason
        // either, so the next keys are appended.
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(head, &back);
        QCOMPARE(head->text(), QStringLiteral("6"));
        pressKeys(head, QStringLiteral(".5"));
        m_program.leave(head);
        // The text was 6.5, refused for its short group. The field goes back to 4,00, from before
        // the message window, and not to the 6 it held in between.
        QCOMPARE(head->text(), QStringLiteral("4,00"));
        QCOMPARE(groupingMessages().size(), 1);
    }

    void separatorsAtTheCursor_data()
    {
        // The keys are judged by what stands to the left of the cursor, not by the end of the
        // text; for a selection, its start counts.
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousand");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // the selection; from == to: the cursor
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");

        // clang-format off
        const QChar comma = u',', point = u'.';
        QTest::newRow("point inside a number") << comma << point << "1234" << 1 << 1 << "." << "1.234";
        QTest::newRow("point at the front") << comma << point << "1234" << 0 << 0 << "." << ",1234";
        // The cursor stands behind 1,2, so a decimal mark is already to its left and the point is
        // turned into a second comma.
        QTest::newRow("point behind the decimal") << comma << point << "1,234" << 3 << 3 << "." << "1,2,34";
        // The selected 234 is replaced and the 1 remains to the left, so the point follows a digit
        // and stays. With the selection starting at the front, as in the next row, nothing is left
        // of it and the point becomes a comma.
        QTest::newRow("point over a selection") << comma << point << "1234" << 1 << 4 << ".5" << "1.5";
        QTest::newRow("point, selection from the front") << comma << point << "1234" << 0 << 2 << "." << ",34";
        QTest::newRow("comma inside a number") << point << comma << "12345" << 2 << 2 << "," << "12,345";
        QTest::newRow("comma after a zero") << point << comma << "05" << 1 << 1 << "," << "0.5";
        QTest::newRow("keypad in a number") << comma << point << "1234" << 1 << 1 << "K" << "1,234";
        // clang-format on
    }

    void separatorsAtTheCursor()
    {
        QFETCH(QChar, decimal);
        QFETCH(QChar, thousand);
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        setNotation(decimal, thousand);
        QLineEdit* edit = m_program.field("A150");
        edit->setText(text);
        // With from equal to to the length is 0, which just places the cursor.
        edit->setSelection(from, to - from);
        pressKeys(edit, keys);
        QCOMPARE(edit->text(), typed);
    }

    void aSeparatorDoesNotPassTheFieldLength()
    {
        setNotation(u',', u'.');
        QLineEdit* hours = m_program.field("A101");
        typeInto(hours, QStringLiteral("123456"));
        // Tries both ways a separator gets in: the point stays as typed, while the keypad key is
        // translated into the comma. Neither may push a text of six characters beyond the field's
        // length.
        pressKeys(hours, QStringLiteral(".K"));
        QCOMPARE(hours->text(), QStringLiteral("123456"));
    }

    void enterIsDiscardedAndEditingKeysPass()
    {
        QLineEdit* edit = m_program.field("A120");
        QSignalSpy entered(edit, &QLineEdit::returnPressed);
        typeInto(edit, QStringLiteral("123"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        // The signal must not be emitted at all, so the keys have to be discarded before QLineEdit
        // handles them.
        QCOMPARE(entered.count(), 0);

        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("12"));
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QStringLiteral("2"));
        // The shortcuts use letter keys, which the filter drops when they are typed as text. With
        // Ctrl held they must get through.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The 2 comes from the clipboard, where the cut above put it, so this line depends on that
        // one. The test overwrites the user's clipboard.
        QCOMPARE(edit->text(), QStringLiteral("2"));
    }

    void typingStopsAtTheFieldLengthButValuesShowInFull()
    {
        setNotation(u'.', u',');
        QLineEdit* hours = m_program.field("A101");
        typeInto(hours, QStringLiteral("12345678"));
        // Of the eight digits the first six are kept; the length limit of A101 drops the rest.
        QCOMPARE(hours->text(), QStringLiteral("123456"));

        // QLineEdit cuts even a text set by the program to its maximum length. The limit for
        // typing must not shorten a stored value this way: 100,000,000 needs 11 characters.
        m_program.analysis().parameters().values.record(9)->CurrentValue = 100000000.0f;
        fields().set_fields(2);
        QCOMPARE(m_program.text("A109"), QStringLiteral("100,000,000"));
    }

    void projectNameKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("modified");
        // clang-format off
        QTest::newRow("step 1, slash") << "QNUM1" << "Plant A/B" << "Plant AB" << true;
        QTest::newRow("project strip, slash") << "QNUM" << "Plant A/B" << "Plant AB" << false;
        // The nine characters are those Windows does not allow in file names. They are dropped
        // singly, and the letters around them stay.
        QTest::newRow("all nine") << "QNUM1" << "a\"*/:<>?\\|b" << "ab" << true;
        QTest::newRow("other marks pass") << "QNUM" << "Hall 3 (east), #2-b" << "Hall 3 (east), #2-b" << false;
        QTest::newRow("beyond ASCII") << "QNUM1" << "Завод №5, Zürich" << "Завод №5, Zürich" << true;
        // clang-format on
    }

    void projectNameKeys()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, modified);
        QLineEdit* edit = m_program.field(name);
        edit->clear();
        // Comes after clear(), since emptying the step 1 field may itself count as a change.
        // Typing in QNUM1 sets the flag again, typing in the strip QNUM does not.
        m_program.analysis().state().Modified = false;
        typeCharacters(edit, typed);
        QCOMPARE(edit->text(), kept);
        QCOMPARE(m_program.analysis().state().Modified, modified);
    }

    void projectNameSetsTheCaption_data()
    {
        QTest::addColumn<bool>("pump");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("pump") << true << "Plant 7" << "Ampelon® Pump Application > Project: Plant 7";
        QTest::newRow("fan") << false << "Plant 7" << "Ampelon® Fan Application > Project: Plant 7";
        // Without a project name the caption leaves out the application as well, although a fan
        // analysis is active.
        QTest::newRow("no name") << false << "" << "Ampelon®";
        // clang-format on
    }

    void projectNameSetsTheCaption()
    {
        QFETCH(bool, pump);
        QFETCH(QString, project);
        QFETCH(QString, caption);
        m_program.analysis().state().PumpActive = pump;
        m_program.analysis().state().FanActive = !pump;
        QLineEdit* step1 = m_program.field("QNUM1");
        QLineEdit* strip = m_program.field("QNUM");
        // QLineEdit signals a change only if the text differs. Starting from another text makes
        // even the empty project name a real change that updates the strip and the caption.
        step1->setText(QStringLiteral("old"));

        step1->setText(project);
        QCOMPARE(strip->text(), project);
        QCOMPARE(m_program.window().windowTitle(), caption);

        // The strip does not write back.
        QTest::keyClicks(strip, QStringLiteral("X"));
        // The link runs one way, from step 1 to the strip. Keys typed into the strip stay there.
        QCOMPARE(step1->text(), project);
    }

    void flowLock_data()
    {
        // The peak efficiency is at its default of 85,0, so 90,0 lies above the peak and 85,0
        // exactly on it.
        QTest::addColumn<QString>("designEfficiency");
        QTest::addColumn<QString>("expectedEfficiency");
        QTest::addColumn<QString>("expectedFlow");
        // clang-format off
        QTest::newRow("above the peak") << "90,0" << "85,0" << "500,00";
        QTest::newRow("at the peak") << "85,0" << "85,0" << "67.596,00";
        // clang-format on
    }

    void flowLock()
    {
        QFETCH(QString, designEfficiency);
        QFETCH(QString, expectedEfficiency);
        QFETCH(QString, expectedFlow);
        startFanAnalysis();
        fields().set_fields5(0);
        QLineEdit* efficiency = m_program.field("A144");
        QLineEdit* flow = m_program.field("A149");
        // The button checked names the field that can be edited: LOCKA144 frees the efficiency
        // A144 and locks the flow A149.
        QVERIFY(m_program.checked("LOCKA144"));
        QVERIFY(efficiency->isEnabled());
        QVERIFY(!flow->isEnabled());

        efficiency->setText(designEfficiency);
        // Moves the peak flow away from its default, so that a design flow of 500,00 can come only
        // from the peak.
        m_program.setText("A150", QStringLiteral("500,00"));
        m_program.button("LOCKA149")->click();
        // A design efficiency of 90,0 cannot exceed the peak of 85,0, so it is cut to the peak and
        // the flow takes the peak flow. At 85,0 nothing is cut, and the flow keeps its 67.596,00.
        QCOMPARE(efficiency->text(), expectedEfficiency);
        QCOMPARE(flow->text(), expectedFlow);
        QVERIFY(!efficiency->isEnabled());
        QVERIFY(flow->isEnabled());

        m_program.button("LOCKA144")->click();
        QVERIFY(efficiency->isEnabled());
        QVERIFY(!flow->isEnabled());
        // Switching back swaps the locks but does not bring the 90,0 back.
        QCOMPARE(efficiency->text(), expectedEfficiency);
    }

    void restoringTheAdvancedDefaultsAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("peakEfficiency");
        QTest::addColumn<QString>("peakFlow");
        QTest::addColumn<QString>("endFlow");
        // clang-format off
        // Yes restores the defaults of the current units; the derived flows of the
        // last restore step follow only once the curve data of the restored
        // defaults passes the engine's checks.
        QTest::newRow("yes") << int(ResultYes) << "85,0" << "67.596,00" << "135.193,00";
        QTest::newRow("cancel") << int(ResultCancel) << "70,0" << "1,00" << "2,00";
        // clang-format on
    }

    void restoringTheAdvancedDefaultsAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(QString, peakEfficiency);
        QFETCH(QString, peakFlow);
        QFETCH(QString, endFlow);
        startFanAnalysis();
        // The states and texts set here differ from the defaults, so a restore can be seen in each
        // of them and a cancel must leave them as they are.
        m_program.button("HORIZ")->setChecked(false);
        m_program.button("LOCKA149")->setChecked(true);
        m_program.setText("A145", QStringLiteral("70,0"));
        m_program.setText("A150", QStringLiteral("1,00"));
        m_program.setText("A159", QStringLiteral("2,00"));
        QLabel* note = m_program.get<QLabel>("NOTE2");
        note->setText(QStringLiteral("Check this"));
        note->show();

        // The answer has to be waiting before the click, because the question is asked and
        // answered while the click is handled.
        m_program.services().setNextAnswer(answer);
        m_program.button("BitBtn13")->click();
        // Exactly one message is expected in both rows, so a restore confirmed with Yes must run
        // through without a further message.
        QCOMPARE(m_program.services().messageKeys(), QStringList { QStringLiteral("IDS_33") });
        QCOMPARE(m_program.services().messages()[0].kind, DialogKind::Confirmation);
        QCOMPARE(
            m_program.services().messages()[0].buttons, DialogButton::Yes | DialogButton::Cancel);

        const bool restored = answer == ResultYes;
        QCOMPARE(m_program.text("A145"), peakEfficiency);
        QCOMPARE(m_program.text("A150"), peakFlow);
        QCOMPARE(m_program.text("A159"), endFlow);
        QCOMPARE(m_program.checked("HORIZ"), restored);
        QCOMPARE(m_program.checked("LOCKA144"), restored);
        // The restore clears the old note; the checks that follow may show their own.
        QCOMPARE(note->text() == QStringLiteral("Check this"), !restored);
    }

    void restoringBeforeTheWindowIsReadyDoesNothing()
    {
        // With the flag down, the click must do nothing at all: the question is not asked either,
        // and the 70,0 stays.
        appState().MainFormReady = false;
        m_program.setText("A145", QStringLiteral("70,0"));
        m_program.button("BitBtn13")->click();
        QVERIFY(m_program.services().messages().isEmpty());
        QCOMPARE(m_program.text("A145"), QStringLiteral("70,0"));
    }
};

// Creates the QApplication that the widgets need and runs the private slots as tests; each
// function ending in _data supplies the rows of the test it is named after.
QTEST_MAIN(tst_InputFields)
#include "tst_InputFields.moc"
