/*
 * Runs single report texts through readFigure and checks whether each is taken as a number, with
 * which value and with which spreadsheet format. Each data row brings its own separators and
 * currency symbol, which the test stores in the shared appState() before the call, so no row
 * depends on the one before it. Rows that must be read come first, then rows that must be refused.
 */
#include "core/app/AppState.h"
#include "core/report/export/ReportFigure.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which texts of the report a spreadsheet holds as numbers, and the format
// that shows them as the report does.
class tst_ReportFigure : public QObject
{
    Q_OBJECT

private slots:
    void readFigure_data()
    {
        QTest::addColumn<QString>("notation"); // thousands and decimal separator
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("figure");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");

        const QString us = u",."_s;
        const QString german = u".,"_s;
        QTest::newRow("whole") << us << u"$"_s << u"100"_s << true << 100.0 << u"#,##0"_s;
        QTest::newRow("grouped") << us << u"$"_s << u"12,345"_s << true << 12345.0 << u"#,##0"_s;
        QTest::newRow("decimals") << us << u"$"_s << u"1,234.50"_s << true << 1234.5
                                  << u"#,##0.00"_s;
        // Only the groups after a separator need exactly three digits; the first may be longer, as
        // 1234 is here.
        QTest::newRow("billions, the first group longer")
            << us << u"$"_s << u"1234,567,890,123"_s << true << 1234567890123.0 << u"#,##0"_s;
        QTest::newRow("blanks around") << us << u"$"_s << u"  42 "_s << true << 42.0 << u"#,##0"_s;
        QTest::newRow("negative money after")
            << us << u"$"_s << u"-1,500 $"_s << true << -1500.0 << u"#,##0\" $\""_s;
        // Four digits without a separator give the format 0 instead of #,##0, so the sheet shows
        // 1500 and not 1,500. "$ 50" in the next row is too short to tell and gets the grouped
        // format.
        QTest::newRow("money before, four digits without groups")
            << us << u"$"_s << u"$1500"_s << true << 1500.0 << u"\"$\"0"_s;
        QTest::newRow("money before, spaced")
            << us << u"$"_s << u"$ 50"_s << true << 50.0 << u"\"$ \"#,##0"_s;
        QTest::newRow("negative after money")
            << us << u"$"_s << u"$-75"_s << true << -75.0 << u"\"$\"#,##0"_s;
        // A spreadsheet multiplies by 100 when it shows a percent format, so the value is the
        // hundredth part: 100% is 1.0, and 12.5% is 0.125 with one decimal in the format.
        QTest::newRow("percent") << us << u"$"_s << u"100%"_s << true << 1.0 << u"#,##0%"_s;
        QTest::newRow("percent with decimals")
            << us << u"$"_s << u"12.5%"_s << true << 0.125 << u"#,##0.0%"_s;
        QTest::newRow("percent, spaced") << us << u""_s << u"40 %"_s << true << 0.4 << u"#,##0 %"_s;
        // The format is spelled with a comma for groups and a point for decimals in every
        // notation; only the reading of the text follows the row's separators.
        QTest::newRow("german") << german << u"€"_s << u"1.234,56 €"_s << true << 1234.56
                                << u"#,##0.00\" €\""_s;
        QTest::newRow("russian, space groups")
            << u" ,"_s << u"руб."_s << u"1 234,5 руб."_s << true << 1234.5 << u"#,##0.0\" руб.\""_s;
        QTest::newRow("no-break space groups")
            << u"\u00A0,"_s << u"$"_s << u"12\u00A0345"_s << true << 12345.0 << u"#,##0"_s;

        // The value and format of a refused row are fillers: the test returns before it compares
        // them.
        QTest::newRow("a unit") << us << u"$"_s << u"7.5 kW"_s << false << 0.0 << QString();
        QTest::newRow("a limit mark") << us << u"$"_s << u"12,345*"_s << false << 0.0 << QString();
        QTest::newRow("two numbers") << us << u"$"_s << u"10 20"_s << false << 0.0 << QString();
        QTest::newRow("group of two") << us << u"$"_s << u"1,23"_s << false << 0.0 << QString();
        // The point separates thousands here, and a single digit after it is no group, so the text
        // is neither 12.5 nor 125.
        QTest::newRow("the other notation")
            << german << u"€"_s << u"12.5"_s << false << 0.0 << QString();
        QTest::newRow("a date") << german << u"€"_s << u"15.03.2024"_s << false << 0.0 << QString();
        QTest::newRow("money on both sides")
            << us << u"$"_s << u"$ 5 $"_s << false << 0.0 << QString();
        QTest::newRow("money and percent") << us << u"$"_s << u"$5%"_s << false << 0.0 << QString();
        QTest::newRow("another currency") << us << u"$"_s << u"5 €"_s << false << 0.0 << QString();
        QTest::newRow("years") << us << u"$"_s << u"2.5 years"_s << false << 0.0 << QString();
        QTest::newRow("a sign alone") << us << u"$"_s << u"-"_s << false << 0.0 << QString();
        QTest::newRow("money alone") << us << u"$"_s << u"$"_s << false << 0.0 << QString();
        QTest::newRow("empty") << us << u"$"_s << QString() << false << 0.0 << QString();
        QTest::newRow("an underline") << us << u"$"_s << u"======"_s << false << 0.0 << QString();
    }

    void readFigure()
    {
        QFETCH(QString, notation);
        QFETCH(QString, currency);
        QFETCH(QString, text);
        QFETCH(bool, figure);
        QFETCH(double, value);
        QFETCH(QString, format);
        appState().ThousandChar = notation.at(0);
        appState().DecimalChar = notation.at(1);
        appState().CurrencySymbol = currency;

        // The leading :: is needed: inside the class the plain name finds this test method, which
        // hides the free function.
        const std::optional<ReportFigure> read = ::readFigure(text);
        // A failed QCOMPARE leaves the method, so read is dereferenced below only when it holds a
        // figure.
        QCOMPARE(read.has_value(), figure);
        if (!figure)
            return;
        QCOMPARE(read->value, value);
        QCOMPARE(read->format, format);
    }
};

QTEST_GUILESS_MAIN(tst_ReportFigure)
#include "tst_ReportFigure.moc"
