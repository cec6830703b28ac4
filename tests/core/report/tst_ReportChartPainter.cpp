/*
 * Checks the painted charts of the report against the chart data of one example analysis. The
 * analysis is opened once, and copies of its charts stay in a hash that the tests read through
 * chart(); a test that changes a chart works on a copy of its own. Each test paints either to a
 * PDF, whose texts come back through pdftotext, or to a picture whose pixels are counted by
 * colour. Tests that need the PDF tools are skipped where these are missing, while the pixel tests
 * run regardless.
 */
#include "ChartPictures.h"
#include "cli/CliProgram.h"
#include "core/analysis/Analysis.h"
#include "core/charts/AxisScale.h"
#include "core/files/AnalysisFileCommands.h"
#include "core/form/AnalysisForm.h"
#include "core/report/ReportChartPainter.h"
#include "support/TemporarySettings.h"

#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <cmath>

using namespace ChartPictures;

// The report's charts drawn from the chart data of a real analysis (the
// supply fan of the examples): read back from a PDF by pdftotext, and looked
// at pixel by pixel in a picture at 150 dpi.
class tst_ReportChartPainter : public QObject
{
    Q_OBJECT

    QHash<QString, ChartData> m_charts;

    // The five charts of the report's chart band.
    static QStringList reportCharts()
    {
        // These names are the keys of m_charts, so a chart that a test asks for has to be listed
        // here. The order also sets the places in chartsDrawInsideTheirAreasOnly(), from left to
        // right.
        return { QStringLiteral("DutyChart3"), QStringLiteral("ControlChart2"),
            QStringLiteral("PowerChart1"), QStringLiteral("PowerChart2"),
            QStringLiteral("PayBackChart1") };
    }

    static QString source(const QString& path)
    {
        // An unset variable reads as an empty string, which leaves a path starting at the root, so
        // opening the example needs AMPELON_SOURCE_DIR in the environment.
        return qEnvironmentVariable("AMPELON_SOURCE_DIR") + QLatin1Char('/') + path;
    }

    // The labels of an axis' ticks, as the window shows them.
    static QStringList tickLabels(const ChartAxis& axis)
    {
        QStringList labels;
        for (const AxisScale::Tick& tick : AxisScale::ticks(axis))
            labels.append(tick.label);
        return labels;
    }

    // Whole words are compared so that a short label cannot hide in a longer one: "10" is not
    // found in "100", as it would be by a plain search in the text.
    static QStringList words(const QString& text)
    {
        return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }

    // The name must be one of reportCharts(), loaded by initTestCase(): the iterator is
    // dereferenced without a look at the end. The reference is const, which keeps one test from
    // changing the charts of the next.
    const ChartData& chart(const QString& name) const { return *m_charts.constFind(name); }

private slots:
    // Qt Test runs this once, before the first test. The program lives only in this function, so
    // the charts are copied into the hash and outlast it. The temporary settings are declared
    // before the program and are therefore destroyed after it.
    void initTestCase()
    {
        TemporarySettings settings;
        CliProgram program(0);
        QVERIFY(program.created());
        QVERIFY(program.analysis().fileCommands().OpenAnalysis(
            source(QStringLiteral("resources/examples/supply-fan-outlet-dampers.DMC"))));
        // This has to come before the loop, because the hash holds copies that do not follow later
        // changes in the form.
        program.chooseEnergySavings();
        for (const QString& name : reportCharts())
            m_charts.insert(name, program.analysis().form().chart(name));
        // The analysis filled every chart.
        QVERIFY(!chart(QStringLiteral("DutyChart3")).series.constFirst().bars.isEmpty());
        // The payback chart is made of lines, so its values are looked for in the points, not in
        // the bars as for the duty chart.
        QVERIFY(!chart(QStringLiteral("PayBackChart1")).series.constFirst().points.isEmpty());
    }

    // The title, both axis titles and the first and last tick labels are text in the PDF.
    void aPdfChartShowsItsTitlesAndTickLabels_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : reportCharts())
            QTest::newRow(qPrintable(name)) << name;
    }

    void aPdfChartShowsItsTitlesAndTickLabels()
    {
        QFETCH(QString, name);
        const ChartData& data = chart(name);
        // A null string means that the tool could not be used and skips the test; a text that is
        // merely empty goes on to the checks below.
        const QString text = pdfTool(QStringLiteral("pdftotext"), pdf(data));
        if (text.isNull())
            QSKIP("pdftotext (poppler-utils) is missing");
        // A title may be broken over several lines in the extracted text. Runs of white space
        // become single spaces here, so it can be found as one phrase.
        const QString flowing = text.simplified();
        for (const QString& title : { data.title, data.bottom.title, data.left.title })
            QVERIFY2(flowing.contains(title), qPrintable(title + QStringLiteral(" in ") + flowing));
        const QStringList left = tickLabels(data.left);
        // An axis with categories is labelled by them, another one by its computed ticks. The
        // middle label is looked for as well, at index 5 of 10 for example, so that a bottom axis
        // labelled only at its ends fails.
        const QStringList bottom
            = data.bottom.categories.isEmpty() ? tickLabels(data.bottom) : data.bottom.categories;
        const QStringList found = words(text);
        for (const QString& label : { left.constFirst(), left.constLast(), bottom.constFirst(),
                 bottom.constLast(), bottom.at(bottom.size() / 2) })
            QVERIFY2(found.contains(label), qPrintable(label + QStringLiteral(" in ") + flowing));
    }

    void cyrillicTextsAreDrawnInTheReportFace()
    {
        // A copy, so the Russian texts do not reach the charts of the other tests.
        ChartData data = chart(QStringLiteral("PowerChart1"));
        data.title = QStringLiteral("Требуемая мощность");
        data.left.title = QStringLiteral("кВт");
        data.series[0].legend = QStringLiteral("Сравниваемая система");
        const QByteArray file = pdf(data);
        const QString text = pdfTool(QStringLiteral("pdftotext"), file);
        if (text.isNull())
            QSKIP("pdftotext (poppler-utils) is missing");
        for (const QString& shown : { data.title, data.left.title, data.series[0].legend })
            QVERIFY2(text.contains(shown), qPrintable(text));
        // The tool lists the fonts of the file by name. The name is searched for, not compared,
        // because an embedded subset carries a prefix before it.
        QVERIFY2(pdfTool(QStringLiteral("pdffonts"), file).contains(QStringLiteral("Tahoma")),
            "the chart is drawn in Tahoma");
    }

    // All five side by side: each draws in its own area and nowhere else.
    void chartsDrawInsideTheirAreasOnly()
    {
        QList<ChartData> charts;
        QList<QRectF> areas;
        constexpr double gutter = 24;
        for (const QString& name : reportCharts()) {
            charts.append(chart(name));
            // The size of the list before the append is the index of the chart: the first area
            // starts at x = 24, the second at 24 + width + 24.
            areas.append(QRectF(
                QPointF(gutter + double(areas.size()) * (chartSize.width() + gutter), gutter),
                chartSize));
        }
        const QSizeF sheet(areas.constLast().right() + gutter, chartSize.height() + 2 * gutter);
        const QImage picture = image(charts, areas, sheet);
        // Set the variable to a file name to keep the sheet and look at it.
        if (qEnvironmentVariableIsSet("AMPELON_CHART_SHEET"))
            picture.save(qEnvironmentVariable("AMPELON_CHART_SHEET"));

        QList<QRect> inside;
        for (const QRectF& area : std::as_const(areas))
            inside.append(pixels(area));
        int outside = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const bool drawable = std::any_of(inside.begin(), inside.end(),
                    [x, y](const QRect& rect) { return rect.contains(x, y); });
                // The condition before the question mark is the whole of "not drawable and not
                // white", so the count grows by one for each stray pixel. Even a faint antialiased
                // pixel outside the areas fails the test.
                outside += !drawable && picture.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            }
        QCOMPARE(outside, 0);
        // Pixels that are not exactly white are what the chart has drawn. Without this check a
        // painter that draws nothing would pass the one above.
        for (const QRect& rect : std::as_const(inside))
            QVERIFY(rect.width() * rect.height() - count(picture, rect, Qt::white, 0) > 1000);
    }

    // Every bar stands at its category, as high as its value; two series
    // stand side by side, the first on the left.
    void barsStandWhereTheValuesSay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("duty cycle") << QStringLiteral("DutyChart3");
        QTest::newRow("annual energy") << QStringLiteral("PowerChart2");
    }

    // The bars are measured against each other, so the test needs no scale of the axis. The
    // tallest bar stands for the largest value: if that is 40 and 200 px high, a value of 10 must
    // be 50 px high, give or take 2.5. The spacing comes from the first and last bar, which takes
    // at least two values other than zero in each series.
    void barsStandWhereTheValuesSay()
    {
        QFETCH(QString, name);
        const ChartData& data = chart(name);
        const QImage picture = image(data);
        QList<QList<Bar>> drawn;
        for (const ChartSeries& series : data.series) {
            const QList<Bar> found = bars(picture, series.colour);
            QList<int> shown; // the categories with a bar
            const double tallest = *std::max_element(series.bars.begin(), series.bars.end());
            // A value of zero draws no bar, so the bars found are matched to the categories left
            // over. With values 0, 5, 0, 8 the list is 1, 3, and the second bar must stand two
            // steps from the first.
            for (qsizetype i = 0; i < series.bars.size(); ++i)
                if (series.bars.at(i) != 0)
                    shown.append(int(i));
            QCOMPARE(found.size(), shown.size());
            const Bar& top = *std::max_element(found.begin(), found.end(),
                [](const Bar& a, const Bar& b) { return a.height < b.height; });
            const double step = (found.constLast().centre - found.constFirst().centre)
                / (shown.constLast() - shown.constFirst());
            for (qsizetype i = 0; i < found.size(); ++i) {
                const double value = series.bars.at(shown.at(i));
                QVERIFY2(std::abs(found.at(i).height - top.height * value / tallest) <= 2.5,
                    qPrintable(
                        QStringLiteral("bar %1 is %2 px high").arg(i).arg(found.at(i).height)));
                QVERIFY(std::abs(found.at(i).centre - found.constFirst().centre
                            - step * (shown.at(i) - shown.constFirst()))
                    <= 1.5);
            }
            drawn.append(found);
        }
        // The last bars are compared, which takes both series to end at the same category. A chart
        // with a single series has nothing to compare.
        if (drawn.size() == 2)
            QVERIFY(drawn.constFirst().constLast().centre < drawn.constLast().constLast().centre);
    }

    // The lines in the window's colours; a hidden series is neither drawn nor named.
    void linesInTheirColoursAndHiddenSeriesLeftOut_data()
    {
        QTest::addColumn<bool>("surgeShown");
        QTest::newRow("surge line shown") << true;
        QTest::newRow("surge line hidden") << false;
    }

    void linesInTheirColoursAndHiddenSeriesLeftOut()
    {
        QFETCH(bool, surgeShown);
        ChartData data = chart(QStringLiteral("ControlChart2"));
        // The pointer leads into the copy above, so what is set through it shows in both the
        // picture and the PDF painted from data.
        ChartSeries* surge = data.find(QStringLiteral("SurgeSeries4"));
        QVERIFY(surge);
        // The example's drive stays inside the fan's limits: a surge line of its own.
        surge->points = { QPointF(20, 1), QPointF(60, 2.5), QPointF(100, 4.5) };
        surge->visible = surgeShown;
        const QImage picture = image(data);
        const QRect all = picture.rect();
        // Red and blue must be there in both rows: hiding the surge line may not take the other
        // lines with it.
        QVERIFY(count(picture, all, Qt::red, 10) > 200);
        QVERIFY(count(picture, all, Qt::blue, 10) > 200);
        QCOMPARE(count(picture, all, surge->colour, 10) > 50, surgeShown);
        const QString text = pdfTool(QStringLiteral("pdftotext"), pdf(data));
        if (text.isNull())
            QSKIP("pdftotext (poppler-utils) is missing");
        QCOMPARE(text.simplified().contains(surge->legend), surgeShown);
    }

    // The comparison system needs more power at part load: its line runs above the drive's.
    void linesStandAtTheirValues()
    {
        const ChartData& data = chart(QStringLiteral("PowerChart1"));
        const QImage picture = image(data);
        const QColor compare = data.series.at(0).colour;
        const QColor drive = data.series.at(1).colour;
        const int bottom = plotBottom(picture);
        int both = 0;
        int compareAbove = 0;
        for (int x = 0; x < picture.width(); ++x) {
            int compareTop = -1;
            int driveTop = -1;
            // The scan goes upwards from the bottom of the plot, so the last match kept is the
            // topmost pixel of that colour in the column. Whatever lies below the plot is left
            // out.
            for (int y = bottom - 1; y >= 0; --y) {
                if (near(picture.pixel(x, y), compare, 10))
                    compareTop = y;
                if (near(picture.pixel(x, y), drive, 10))
                    driveTop = y;
            }
            if (compareTop < 0 || driveTop < 0)
                continue;
            ++both;
            // Rows count downwards, so the smaller number is the higher line: 80 against 120 puts
            // the comparison above the drive. Columns that lack one of the colours were passed
            // over. The lines may meet or cross in places, hence four fifths of the columns and
            // not all of them.
            compareAbove += compareTop < driveTop ? 1 : 0;
        }
        QVERIFY(both > 200);
        QVERIFY2(compareAbove > both * 8 / 10, qPrintable(QString::number(compareAbove)));
    }

    // Complete shares blue, incomplete ones a red cross-hatch, others the series' colour.
    void dutyBarsShowWhetherTheSharesAreComplete_data()
    {
        QTest::addColumn<ChartSeries::Look>("look");
        QTest::addColumn<bool>("blue");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("ownColour");
        QTest::newRow("normal") << ChartSeries::Look::Normal << false << false << true;
        QTest::newRow("complete") << ChartSeries::Look::Complete << true << false << false;
        QTest::newRow("incomplete") << ChartSeries::Look::Incomplete << false << true << false;
    }

    void dutyBarsShowWhetherTheSharesAreComplete()
    {
        QFETCH(ChartSeries::Look, look);
        QFETCH(bool, blue);
        QFETCH(bool, red);
        QFETCH(bool, ownColour);
        ChartData data = chart(QStringLiteral("DutyChart3"));
        data.series[0].look = look;
        const QImage picture = image(data);
        const QRect all = picture.rect();
        QCOMPARE(count(picture, all, Qt::blue, 10) > 500, blue);
        QCOMPARE(count(picture, all, data.series[0].colour, 10) > 500, ownColour);
        // Hatched: red lines over a fraction of what a solid fill covers.
        data.series[0].look = ChartSeries::Look::Normal;
        // The same bars filled solidly give the measure for the hatch. With 8000 solid pixels, an
        // incomplete series must show more than 1000 red ones but fewer than 6000, so a solid red
        // fill fails too. The wider tolerance of 60 takes in the paler reds at the edges of the
        // thin lines.
        const int solid = count(image(data), all, data.series[0].colour, 10);
        const int reds = count(picture, all, Qt::red, 60);
        QCOMPARE(reds > solid / 8, red);
        QVERIFY(reds < solid * 3 / 4);
    }

    // The duty cycle and the power chart look as they did when they were
    // last judged by eye (tests/data/report); small differences of
    // antialiasing pass. AMPELON_REGENERATE_REPORT=1 writes the picture anew.
    void theChartsLookAsTheReferencePicture()
    {
        const QRectF left(QPointF(0, 0), chartSize);
        const QRectF right(QPointF(chartSize.width() + 8, 0), chartSize);
        const QImage picture
            = image({ chart(QStringLiteral("DutyChart3")), chart(QStringLiteral("PowerChart1")) },
                { left, right }, QSizeF(right.right(), chartSize.height()));
        const QString reference = qEnvironmentVariable("AMPELON_TEST_DATA")
            + QStringLiteral("/report/duty-and-power-charts.png");
        if (qEnvironmentVariableIsSet("AMPELON_REGENERATE_REPORT")) {
            QVERIFY(picture.save(reference));
            // Skipping keeps a run that only wrote the reference from counting as a passed
            // comparison.
            QSKIP("the reference picture was written; look at it");
        }
        // A reference that cannot be read gives a null image, which fails at the size check before
        // any pixel is read.
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(expected.size(), picture.size());
        double difference = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb a = picture.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                    + std::abs(qBlue(a) - qBlue(b));
            }
        // The mean difference per colour channel, on the scale of 0 to 255. If one pixel in a
        // hundred is off by 50 in all three channels, the mean is 0.5 and the test fails.
        difference /= 3.0 * picture.width() * picture.height();
        QVERIFY2(difference < 0.5, qPrintable(QString::number(difference)));
    }
};

// Painting text takes a GUI application, so the main function is not the guiless one.
QTEST_MAIN(tst_ReportChartPainter)
#include "tst_ReportChartPainter.moc"
