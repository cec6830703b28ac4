// The analysis form without a window: what a component reads before anyone
// set it, which changes are announced, the radio groups, charts, and forms
// defined from one another.
#include "core/form/AnalysisComponents.h"
#include "core/form/AnalysisForm.h"

#include <QSignalSpy>
#include <QTest>

using Aspect = AnalysisForm::Aspect;

class tst_AnalysisForm : public QObject
{
    Q_OBJECT

    using Change = std::pair<QString, Aspect>;

    static QList<Change> changes(const QSignalSpy& spy)
    {
        QList<Change> list;
        for (const QList<QVariant>& arguments : spy)
            list.append({ arguments.at(0).toString(), arguments.at(1).value<Aspect>() });
        return list;
    }

private slots:
    void aComponentNobodySetReadsAsNew()
    {
        const AnalysisForm form;
        QVERIFY(!form.has(QStringLiteral("A120")));
        QCOMPARE(form.text(QStringLiteral("A120")), QString());
        QVERIFY(!form.checked(QStringLiteral("HORIZ")));
        QVERIFY(form.shown(QStringLiteral("Step2")));
        QVERIFY(form.enabled(QStringLiteral("A144")));
        QCOMPARE(form.index(QStringLiteral("CalcPanel")), 0);
        QCOMPARE(form.tag(QStringLiteral("A120")), 0);
        QCOMPARE(form.look(QStringLiteral("DUTYTOTAL")), AnalysisForm::Look::Normal);
        QVERIFY(form.chart(QStringLiteral("CurveChart")).series.isEmpty());
    }

    // Each change that alters a value is announced once; setting the value a
    // component already has announces nothing.
    void onlyRealChangesAreAnnounced()
    {
        AnalysisForm form;
        QSignalSpy spy(&form, &AnalysisForm::changed);
        form.setText(QStringLiteral("A120"), QStringLiteral("3.50"));
        form.setText(QStringLiteral("A120"), QStringLiteral("3.50"));
        form.setShown(QStringLiteral("Step2"), true); // shown already
        form.setShown({ "NOTE1", "NOTE2" }, false);
        form.setIndex(QStringLiteral("CalcPanel"), 4);
        form.setTag(QStringLiteral("A120"), 20);
        form.setLook(QStringLiteral("DUTYTOTAL"), AnalysisForm::Look::Alert);
        form.setEnabled(QStringLiteral("A153"), false);
        QCOMPARE(changes(spy),
            QList<Change>({ { QStringLiteral("A120"), Aspect::Text },
                { QStringLiteral("NOTE1"), Aspect::Shown }, { QStringLiteral("NOTE2"), Aspect::Shown },
                { QStringLiteral("CalcPanel"), Aspect::Index }, { QStringLiteral("A120"), Aspect::Tag },
                { QStringLiteral("DUTYTOTAL"), Aspect::Look },
                { QStringLiteral("A153"), Aspect::Enabled } }));
        QCOMPARE(form.text(QStringLiteral("A120")), QStringLiteral("3.50"));
        QVERIFY(form.has(QStringLiteral("A120")));
    }

    // The comparison systems and the flow locks are radio buttons: checking
    // one unchecks the others, announced before the checked one; the checked
    // one cannot be unchecked by itself.
    void radioGroups()
    {
        AnalysisForm form;
        defineAnalysisComponents(form);
        QVERIFY(!form.has(QStringLiteral("R1")));
        form.setChecked(QStringLiteral("R1"), true);
        QSignalSpy spy(&form, &AnalysisForm::changed);
        form.setChecked(QStringLiteral("R4"), true);
        QCOMPARE(changes(spy),
            QList<Change>({ { QStringLiteral("R1"), Aspect::Checked },
                { QStringLiteral("R4"), Aspect::Checked } }));
        QVERIFY(!form.checked(QStringLiteral("R1")));
        form.setChecked(QStringLiteral("R4"), false);
        QVERIFY(form.checked(QStringLiteral("R4")));

        // The groups are apart: a flow lock leaves the comparison system alone,
        // and a check box outside any group unchecks freely.
        form.setChecked(QStringLiteral("LOCKA149"), true);
        form.setChecked(QStringLiteral("LOCKA144"), true);
        QVERIFY(!form.checked(QStringLiteral("LOCKA149")));
        QVERIFY(form.checked(QStringLiteral("R4")));
        form.setChecked(QStringLiteral("HORIZ"), true);
        form.setChecked(QStringLiteral("HORIZ"), false);
        QVERIFY(!form.checked(QStringLiteral("HORIZ")));
    }

    void chartsAreAnnouncedWhenTheirDataChanges()
    {
        AnalysisForm form;
        ChartData chart;
        ChartSeries control;
        control.name = QStringLiteral("PointSeries1");
        control.legend = QStringLiteral("Control Curve");
        control.points = { QPointF(0, 0.8), QPointF(100, 4) };
        chart.series.append(control);
        QSignalSpy spy(&form, &AnalysisForm::changed);
        form.setChart(QStringLiteral("CurveChart"), chart);
        form.setChart(QStringLiteral("CurveChart"), chart);
        chart.series[0].visible = false;
        form.setChart(QStringLiteral("CurveChart"), chart);
        QCOMPARE(spy.count(), 2);
        QVERIFY(!form.chart(QStringLiteral("CurveChart")).find(QStringLiteral("PointSeries1"))->visible);
        QCOMPARE(form.chart(QStringLiteral("CurveChart")).find(QStringLiteral("Other")), nullptr);
    }

    // A form defined from another starts with its components and then goes
    // its own way: what either one sets or adds afterwards, the other never
    // sees, texts, charts and names alike.
    void formsDefinedFromAnotherAreIndependent()
    {
        AnalysisForm model;
        model.setText(QStringLiteral("A120"), QStringLiteral("3.50"));
        ChartData chart;
        chart.title = QStringLiteral("Fan Curve");
        model.setChart(QStringLiteral("CurveChart"), chart);
        model.setChecked(QStringLiteral("HORIZ"), true);

        AnalysisForm copy;
        copy.defineComponents(model);
        QCOMPARE(copy.names(), model.names());
        QCOMPARE(copy.text(QStringLiteral("A120")), QStringLiteral("3.50"));
        QCOMPARE(copy.chart(QStringLiteral("CurveChart")).title, QStringLiteral("Fan Curve"));
        QVERIFY(copy.checked(QStringLiteral("HORIZ")));

        copy.setText(QStringLiteral("A120"), QStringLiteral("4.00"));
        chart.title = QStringLiteral("Pump Curve");
        copy.setChart(QStringLiteral("CurveChart"), chart);
        copy.setText(QStringLiteral("NOTE2"), QStringLiteral("added to the copy"));
        model.setText(QStringLiteral("A121"), QStringLiteral("added to the model"));

        QCOMPARE(model.text(QStringLiteral("A120")), QStringLiteral("3.50"));
        QCOMPARE(model.chart(QStringLiteral("CurveChart")).title, QStringLiteral("Fan Curve"));
        QVERIFY(!model.has(QStringLiteral("NOTE2")));
        QVERIFY(!copy.has(QStringLiteral("A121")));
        QCOMPARE(copy.names(),
            QStringList({ QStringLiteral("A120"), QStringLiteral("CurveChart"),
                QStringLiteral("HORIZ"), QStringLiteral("NOTE2") }));
        QCOMPARE(model.names(),
            QStringList({ QStringLiteral("A120"), QStringLiteral("CurveChart"),
                QStringLiteral("HORIZ"), QStringLiteral("A121") }));
    }
};

QTEST_GUILESS_MAIN(tst_AnalysisForm)
#include "tst_AnalysisForm.moc"
