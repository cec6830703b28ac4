#include "core/form/AnalysisForm.h"
#include "core/form/FormSnapshot.h"
#include "gui/binding/FormBinding.h"
#include "gui/mainwindow/MainWindowViews.h"
#include "gui/mainwindow/WizardView.h"

#include <QFile>
#include <QMainWindow>
#include <QtTest>

// The main window's components built into the program (for a form without a
// window) are those its views define. After a change of the views,
// AMPELON_REGENERATE_FORM=1 writes the new snapshot into the sources.
class tst_FormSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void theBuiltInComponentsAreThoseOfTheWindow()
    {
        QMainWindow window;
        buildMainWindow(&window);
        buildWizardViews(window.centralWidget());
        AnalysisForm form;
        FormBinding binding(&window, form);
        binding.bind();
        const QByteArray snapshot = FormSnapshot::write(form);

        if (qEnvironmentVariableIsSet("AMPELON_REGENERATE_FORM")) {
            QFile file(qEnvironmentVariable("AMPELON_SOURCE_DIR")
                + QStringLiteral("/resources/form/TFANFORM.json"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(snapshot);
            QSKIP("the snapshot was written; build again and compare");
        }
        QCOMPARE(QString::fromUtf8(FormSnapshot::mainWindow()), QString::fromUtf8(snapshot));
    }

    // Reading a snapshot gives a form with the same components in the same states.
    void aSnapshotReadsBackWhole()
    {
        AnalysisForm form;
        QVERIFY(FormSnapshot::read(form, FormSnapshot::mainWindow()));
        QVERIFY(form.names().size() > 500);
        QCOMPARE(FormSnapshot::write(form), FormSnapshot::mainWindow());
        QVERIFY(form.traits(QStringLiteral("HORIZ")).checkable);
        QVERIFY(form.traits(QStringLiteral("A120Label")).translated);
        QVERIFY(!form.traits(QStringLiteral("A120")).translated);
        QVERIFY(form.chart(QStringLiteral("CurveChart")).find(QStringLiteral("PointSeries2")));
    }

    void somethingElseIsNoSnapshot()
    {
        AnalysisForm form;
        QString error;
        QVERIFY(!FormSnapshot::read(form, "[1, 2]", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!FormSnapshot::read(form, "{ broken", &error));
        QVERIFY(form.names().isEmpty());
    }
};

QTEST_MAIN(tst_FormSnapshot)
#include "tst_FormSnapshot.moc"
