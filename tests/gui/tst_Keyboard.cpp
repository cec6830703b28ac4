// The main window and the dialogs from the keyboard: Tab visits every control
// of a view in reading order, Enter in a field continues, Escape cancels a
// dialog, and the menu's shortcuts run their commands.
#include "core/mail/MailReport.h"
#include "gui/app/ErrorTrap.h"
#include "gui/dialogs/ExportOptionsDialog.h"
#include "gui/dialogs/TAPPSEL2.h"
#include "gui/dialogs/TAboutBox.h"
#include "gui/dialogs/TCLG.h"
#include "gui/dialogs/TEMAILREPORT.h"
#include "gui/dialogs/TEngForm.h"
#include "gui/dialogs/TExportForm.h"
#include "gui/dialogs/TMULTIP.h"
#include "gui/mainwindow/TFANFORM.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Tells whether Tab would stop at the widget now. Visibility is asked relative to its window, so a
// control counts as hidden when a parent in between is hidden, whether or not the window itself is
// on screen.
bool takesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
        && widget->isVisibleTo(widget->window());
}

// The controls of a view that Tab visits, in the order it visits them.
QList<QWidget*> tabChain(QWidget* view)
{
    // Qt's focus chain is a ring through all widgets of the window, so the walk starts after the
    // window and ends on coming back to it. Widgets outside the view are passed over but not
    // treated as an end, since the chain may leave the view and return. The view itself is not in
    // the result, because isAncestorOf is false for the widget itself.
    QList<QWidget*> chain;
    QWidget* window = view->window();
    for (QWidget* next = window->nextInFocusChain(); next != window;
         next = next->nextInFocusChain())
        if (view->isAncestorOf(next) && takesTab(next))
            chain << next;
    return chain;
}

// Positions are taken in window coordinates, since the two controls of a step may have different
// parents and their own pos() values could not be compared.
QRect placeOf(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

QString describe(const QWidget* widget)
{
    const QRect place = placeOf(widget);
    return u"%1 (%2,%3)"_s.arg(widget->objectName()).arg(place.x()).arg(place.y());
}

// Reading order: a step of the Tab chain never goes back up unless it moves
// on to a column further right, and never goes left within a line.
QString outOfOrder(const QWidget* from, const QWidget* to)
{
    // QRect edges are inclusive. From a field at x 10 to 109, y 100 to 119, a step to one at x
    // 200, y 20 to 39 is above but starts right of 109, so it passes as a new column; at x 50 it
    // is reported. Two controls share a line as soon as their heights overlap, and a step left
    // counts only when the target ends before the source begins.
    const QRect a = placeOf(from);
    const QRect b = placeOf(to);
    const bool above = b.bottom() < a.top();
    const bool sameLine = !above && b.top() <= a.bottom();
    const bool backUp = above && b.left() <= a.right();
    const bool backLeft = sameLine && b.right() < a.left();
    // An empty string means the step is in order; callers test for that.
    return backUp || backLeft ? describe(from) + u" -> "_s + describe(to) : QString();
}

} // namespace

// Qt Test runs init and cleanup around every data row, so each row gets a freshly started program
// with a fan analysis and no state carried over from the row before.
class tst_Keyboard : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;
    // Filled by makeDialog for the TAboutBox case only, and kept in the test object because the
    // dialog made with it is used after makeDialog has returned.
    std::unique_ptr<ErrorTrap> m_trap; // the about box's

    // Brings up one state of the window: a view by name, then a wizard page, then one panel of
    // step 2. A page of -1 and an empty panel leave that part as it is.
    void showView(const QString& view, int page, const QString& panel)
    {
        if (view == QLatin1String("MAINMENU"))
            m_program.analysis().showViews({ "PROJECTPANEL", "MAINMENU" });
        else
            m_program.analysis().showViews({ qPrintable(view) });
        if (page >= 0)
            m_program.window().navigation().selectPageQuietly(page);
        // Exactly the named panel is made visible and the other three are hidden, so Tab cannot
        // run into a neighbouring panel.
        if (!panel.isEmpty())
            for (const char* name : { "Step2", "DutyCyclePanel", "ADVANCEDGRAPH", "FanAdvanced" })
                m_program.get(name)->setVisible(panel == QLatin1String(name));
        // Pending layout and show events are handled here; without this, positions and visibility
        // read next could still be those of the former view.
        QApplication::processEvents();
    }

    // System data that passes every check.
    void completeTheSystemData()
    {
        for (const char* name : { "A122", "A105", "A125", "A109", "A104" })
            m_program.setText(name, u"10"_s);
    }

    // The field must have the focus before the key arrives, because Enter is expected to make the
    // user leave it and so run its exit check.
    void pressEnter(const char* name)
    {
        QLineEdit* field = m_program.field(name);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_Return);
    }

private slots:
    void init()
    {
        m_program.start();
        // Focus and shortcuts work only in the active window, so the tests wait for it before
        // sending any key.
        QVERIFY(QTest::qWaitForWindowActive(&m_program.window()));
        m_program.startAnalysis(Application::Fan);
        completeTheSystemData();
        // Records made while starting up are dropped, so the tests can compare exact counts and
        // message lists with what their own keys caused.
        m_program.services().clearRecords();
    }
    void cleanup() { m_program.finish(); }

    void tabVisitsEveryControlInReadingOrder_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("shownView"); // the part of the window Tab goes through
        // The area checked can differ from the view shown: here the chain is taken from Views, not
        // from MAINMENU alone.
        QTest::newRow("main menu") << u"MAINMENU"_s << -1 << QString() << u"Views"_s;
        QTest::newRow("introduction") << u"GUIDEPANEL"_s << -1 << QString() << u"GUIDEPANEL"_s;
        QTest::newRow("1 customer") << u"CalcPanel"_s << 0 << QString() << u"CustomerPage"_s;
        QTest::newRow("2 system data") << u"CalcPanel"_s << 1 << u"Step2"_s << u"Step2"_s;
        QTest::newRow("2 duty cycle")
            << u"CalcPanel"_s << 1 << u"DutyCyclePanel"_s << u"DutyCyclePanel"_s;
        QTest::newRow("2 advanced") << u"CalcPanel"_s << 1 << u"FanAdvanced"_s << u"FanAdvanced"_s;
        QTest::newRow("2 advanced graph")
            << u"CalcPanel"_s << 1 << u"ADVANCEDGRAPH"_s << u"ADVANCEDGRAPH"_s;
        QTest::newRow("3 comparison and costs")
            << u"CalcPanel"_s << 2 << QString() << u"ComparisonCostsPage"_s;
        // The page is a zero-based index and does not follow the number in the row name: step 5 is
        // page 3, while step 3 is page 2.
        QTest::newRow("5 energy calculations")
            << u"CalcPanel"_s << 3 << QString() << u"EnergyCalculationsPage"_s;
        QTest::newRow("6 energy savings")
            << u"CalcPanel"_s << 4 << QString() << u"EnergySavingsPage"_s;
        QTest::newRow("7 report") << u"CalcPanel"_s << 5 << QString() << u"ReportPage"_s;
        QTest::newRow("graphs") << u"GraphPanel"_s << -1 << QString() << u"GraphPanel"_s;
    }

    void tabVisitsEveryControlInReadingOrder()
    {
        QFETCH(QString, view);
        QFETCH(int, page);
        QFETCH(QString, panel);
        QFETCH(QString, shownView);
        showView(view, page, panel);
        QWidget* shown = m_program.get(shownView);

        // The chain leaves out controls without Tab focus, so a button, field or list that Tab
        // misses would go unnoticed in the order check. This loop finds those that are enabled and
        // visible yet refuse Tab.
        QStringList unreachable;
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            const bool operable = qobject_cast<QAbstractButton*>(control)
                || qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control);
            if (operable && control->isEnabled() && control->isVisibleTo(&m_program.window())
                && !(control->focusPolicy() & Qt::TabFocus))
                unreachable << control->objectName();
        }
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(u", "_s)));

        const QList<QWidget*> chain = tabChain(shown);
        // With fewer than two controls there would be no step to compare and the order check would
        // pass without testing anything.
        QVERIFY(chain.size() > 1);
        QStringList wrong;
        for (qsizetype i = 1; i < chain.size(); ++i)
            if (const QString step = outOfOrder(chain[i - 1], chain[i]); !step.isEmpty())
                wrong << step;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; "_s)));
    }

    // Enter leaves the field, whose exit check shows the value in the
    // notation, and continues to the next step.
    void enterInAFieldContinues_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // after the exit check
        QTest::newRow("customer name") << 0 << QByteArray("PREPFOR") << u"Ann"_s << u"Ann"_s;
        QTest::newRow("project name") << 0 << QByteArray("QNUM1") << u"Plant 7"_s << u"Plant 7"_s;
        QTest::newRow("design head") << 1 << QByteArray("A120") << u"12.5"_s << u"12.50"_s;
        // A figure beyond its limit is set to the limit and Enter still continues: 30 hours become
        // 24, as a cost of 2000000 becomes 1,000,000 further down.
        QTest::newRow("hours above") << 1 << QByteArray("A101") << u"30"_s << u"24"_s;
        QTest::newRow("cost name") << 2 << QByteArray("OTHER1_INI_C") << u"Crane"_s << u"Crane"_s;
        QTest::newRow("cost above") << 2 << QByteArray("A126") << u"2000000"_s << u"1,000,000"_s;
    }

    void enterInAFieldContinues()
    {
        QFETCH(int, page);
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        completeTheSystemData();
        showView(u"CalcPanel"_s, page, QString());
        m_program.setText(field, typed);
        pressEnter(field.constData());
        QCOMPARE(m_program.text(field), shown);
        // Pages are counted from 0, so Enter on the design head, page 1, must end on page 2.
        QCOMPARE(m_program.wizardPage(), page + 1);
    }

    // Enter in a field the check refuses: the user stays on step 2 with the message.
    void enterWithIncompleteDataStays()
    {
        completeTheSystemData();
        showView(u"CalcPanel"_s, 1, QString());
        // The blank field is A104 while Enter is pressed in A122: the check covers the step's
        // data, not just the field being left. The blank must come after the data is completed,
        // which would fill A104 again.
        m_program.setText("A104", QString());
        pressEnter("A122");
        QCOMPARE(m_program.wizardPage(), 1);
        QCOMPARE(m_program.services().messageKeys(), QStringList { u"IDS_22"_s });
    }

    // The duty cycle and curve data views have no Continue: Enter moves on.
    void enterInADataTableMovesToTheNextField_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("next");
        QTest::newRow("duty cycle")
            << u"DutyCyclePanel"_s << QByteArray("A110") << QByteArray("A111");
        // The next field is the next one in Tab order, which need not have the next number: A152
        // leads to A155.
        QTest::newRow("curve data") << u"FanAdvanced"_s << QByteArray("A152") << QByteArray("A155");
    }

    void enterInADataTableMovesToTheNextField()
    {
        QFETCH(QString, panel);
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, next);
        showView(u"CalcPanel"_s, 1, panel);
        // A value outside the limits of both fields, so that a changed text proves the exit check
        // ran.
        m_program.setText(field, u"-5"_s);
        pressEnter(field.constData());
        // The field was left: its exit check put the value back into its limits.
        QVERIFY(m_program.text(field) != QLatin1String("-5"));
        QCOMPARE(QApplication::focusWidget(), m_program.field(next));
        QCOMPARE(m_program.wizardPage(), 1);
        QVERIFY(m_program.shown(panel));
    }

    void escapeCancelsEveryDialog_data()
    {
        QTest::addColumn<QString>("dialog");
        // The names serve both to choose the dialog in makeDialog and as the class name expected
        // of it.
        for (const char* name : { "TMULTIP", "TCLG", "TExportForm", "ExportOptionsDialog",
                 "TEMAILREPORT", "TAPPSEL2", "TEngForm", "TAboutBox" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Each dialog as the program makes it when it is first shown.
    std::unique_ptr<QDialog> makeDialog(const QString& dialog)
    {
        Services& services = m_program.services();
        TFANFORM& window = m_program.window();
        if (dialog == u"TMULTIP")
            return std::make_unique<TMULTIP>(services);
        if (dialog == u"TCLG")
            return std::make_unique<TCLG>(services);
        if (dialog == u"TExportForm")
            return std::make_unique<TExportForm>(services, &window);
        if (dialog == u"ExportOptionsDialog")
            return std::make_unique<ExportOptionsDialog>();
        if (dialog == u"TEMAILREPORT")
            return std::make_unique<TEMAILREPORT>(MailReport::of(window.analysis()), &window);
        if (dialog == u"TAPPSEL2")
            return std::make_unique<TAPPSEL2>();
        if (dialog == u"TEngForm")
            return std::make_unique<TEngForm>();
        // Reached by any name not matched above; the class name check in the test catches a name
        // that ends up here by mistake. The trap has to exist before the box that is given it.
        m_trap = std::make_unique<ErrorTrap>(services, window.analysis());
        return std::make_unique<TAboutBox>(services, *m_trap);
    }

    void escapeCancelsEveryDialog()
    {
        QFETCH(QString, dialog);
        const std::unique_ptr<QDialog> made = makeDialog(dialog);
        QDialog* shown = made.get();
        QCOMPARE(QLatin1String(shown->metaObject()->className()), dialog);
        // Shown with show() and not exec(), which would block here until the dialog closed and
        // never let the key be sent.
        shown->show();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        // The key goes to the focused control, as it does for a user, so a control that swallowed
        // Escape would fail the test. A dialog without a focused control gets it directly.
        QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_Escape);
        // Rejected is also the result of a dialog nobody has answered, so only being hidden shows
        // that Escape closed it.
        QVERIFY(shown->isHidden());
        QCOMPARE(shown->result(), int(QDialog::Rejected));
    }

    // Each shortcut is shown beside its menu command and runs it from the
    // wizard, wherever the focus is.
    void shortcutsRunTheirCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("runs");
        QTest::newRow("open") << u"btnOpen"_s << QKeySequence(u"Ctrl+O"_s) << u"file dialog"_s;
        QTest::newRow("save") << u"btnSave"_s << QKeySequence(u"Ctrl+S"_s) << u"file dialog"_s;
        QTest::newRow("save as") << u"SaveAs"_s << QKeySequence(u"Ctrl+Shift+S"_s)
                                 << u"file dialog"_s;
        QTest::newRow("new") << u"NewAnalysis"_s << QKeySequence(u"Ctrl+N"_s) << u"main menu"_s;
        QTest::newRow("preview") << u"PreviewReport"_s << QKeySequence(u"Ctrl+P"_s) << u"preview"_s;
        QTest::newRow("help") << u"dxBarButton8"_s << QKeySequence(u"F1"_s) << u"help"_s;
    }

    void shortcutsRunTheirCommands()
    {
        QFETCH(QString, command);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, runs);
        QCOMPARE(m_program.get<QAction>(command)->shortcut(), keys);

        showView(u"CalcPanel"_s, 1, QString());
        // The focus is in a text field, which handles some key combinations itself, so the
        // shortcut has to work even while the user is typing.
        m_program.field("A120")->setFocus();
        // With the analysis marked as unmodified, the outcome of commands that leave it does not
        // depend on unsaved changes.
        m_program.analysis().state().Modified = false;
        QTest::keySequence(&m_program.window(), keys);

        const ScriptedServices& services = m_program.services();
        // A new word in the "runs" column needs its own branch here, as the last one takes
        // everything else for help.
        if (runs == QLatin1String("file dialog"))
            QCOMPARE(services.fileDialogs().size(), 1);
        else if (runs == QLatin1String("main menu"))
            QVERIFY(m_program.shown("MAINMENU"));
        else if (runs == QLatin1String("preview"))
            QCOMPARE(services.previewedReports().size(), 1);
        else
            QCOMPARE(services.helpTopics().size(), 1);
    }

    // The report preview of the menu needs an analysis in the wizard.
    void reportPreviewOnlyWithAnAnalysis()
    {
        auto* preview = m_program.get<QAction>("PreviewReport");
        QVERIFY(preview->isEnabled());
        m_program.analysis().state().Modified = false;
        showView(u"CalcPanel"_s, 0, QString());
        // CloseStep1 is clicked with the wizard on page 0 and the analysis unmodified, and must
        // lead back to the main menu.
        m_program.click("CloseStep1");
        QVERIFY(m_program.shown("MAINMENU"));
        QVERIFY(!preview->isEnabled());
        // A disabled action ignores its shortcut, so the keys must leave the list of previews
        // empty.
        QTest::keySequence(&m_program.window(), QKeySequence(u"Ctrl+P"_s));
        QCOMPARE(m_program.services().previewedReports().size(), 0);
    }
};

QTEST_MAIN(tst_Keyboard)
#include "tst_Keyboard.moc"
