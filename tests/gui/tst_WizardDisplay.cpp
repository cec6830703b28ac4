// What the wizard shows while the user moves through it, in Russian: the
// table of step 5 holds still when the comparison system changes, and a
// refused page change never paints the page it refused.
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Counts the paint events of one widget and its children.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* watched)
    {
        for (QWidget* widget : watched->findChildren<QWidget*>())
            widget->installEventFilter(this);
        watched->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class tst_WizardDisplay : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

    // Where every label of the table of step 5 lies in the window.
    QStringList tablePlaces() const
    {
        QStringList places;
        auto* table = m_program.get("EnergyTable");
        const auto place = [&](const QWidget* widget) {
            const QRect r(widget->mapTo(&m_program.window(), QPoint(0, 0)), widget->size());
            places << u"%1 %2,%3 %4x%5"_s.arg(widget->objectName())
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height());
        };
        place(table);
        for (const QLabel* label : table->findChildren<QLabel*>())
            place(label);
        return places;
    }

private slots:
    void init()
    {
        m_program.start(StartOptions().inItsOwnLanguage());
        QVERIFY(QTest::qWaitForWindowExposed(&m_program.window()));
        m_program.startAnalysis(Application::Fan);
        // System data that passes every check.
        for (const char* name : { "A122", "A105", "A125", "A109", "A104" })
            m_program.setText(name, u"10"_s);
        m_program.services().clearRecords();
    }
    void cleanup() { m_program.finish(); }

    // Each comparison system names itself and may add a note on the design
    // limits; neither may move a figure of the table.
    void stepFiveTableHoldsStill()
    {
        QStringList first;
        for (const char* system : { "R1", "R2", "R4", "R5", "R1" }) {
            m_program.chooseWizardPage(2);
            m_program.button(system)->click();
            m_program.chooseWizardPage(3);
            QCOMPARE(m_program.wizardPage(), 3);
            QApplication::processEvents();
            QVERIFY(!m_program.text("SystemName").isEmpty());
            const QStringList places = tablePlaces();
            if (first.isEmpty())
                first = places;
            QCOMPARE(places, first);
        }
        QCOMPARE(m_program.services().messageKeys(), QStringList());
    }

    // The refusal's message is modal: the window goes on painting while it
    // is shown, but not the page that is refused.
    void refusedPageChangeNeverPaintsItsPage()
    {
        m_program.chooseWizardPage(1);
        QApplication::processEvents();
        m_program.setText("A104", QString());
        QWidget* refused = m_program.get("ComparisonCostsPage");
        PaintCounter counter(refused);
        m_program.services().whileShowingMessage([] { QApplication::processEvents(); });
        m_program.chooseWizardPage(2);
        QApplication::processEvents();
        QCOMPARE(m_program.services().messageKeys(), QStringList { u"IDS_22"_s });
        QCOMPARE(m_program.wizardPage(), 1);
        QCOMPARE(counter.paints, 0);

        // An accepted change paints its page.
        m_program.setText("A104", u"0.1"_s);
        m_program.chooseWizardPage(2);
        QCOMPARE(m_program.wizardPage(), 2);
        QTRY_VERIFY(counter.paints > 0);
    }
};

QTEST_MAIN(tst_WizardDisplay)
#include "tst_WizardDisplay.moc"
