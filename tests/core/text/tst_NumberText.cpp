/*
 * Checks conversions between numbers and text in both directions: text to double, float and int,
 * numbers to grouped, fixed and field text, and the rules for separators in typed numbers. Each
 * _data function supplies rows of inputs and expected results to the test of the same name, which
 * runs once per row. The separators are held in the shared application state and stay there from
 * row to row, so a test that depends on them sets its notation before it calls the conversion. One
 * test closes the circle: it formats a number, checks the grouping of the text and reads it back.
 */
#include "core/app/AppState.h"
#include "core/text/NumberText.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The notations, written as a sample number: thousands separator at index 1,
// decimal separator at index 5.
const QString commaPoint = QStringLiteral("9,999.99");
const QString pointComma = QStringLiteral("9.999,99");
const QString spaceComma = QStringLiteral("9 999,99");
const QString noBreakComma = QStringLiteral("9\u00A0999,99");

// Changes global state and does not restore it. The sample must have at least six characters laid
// out as above: "9.999,99" gives a point for thousands and a comma for decimals.
void useNotation(const QString& sample)
{
    appState().ThousandChar = sample[1];
    appState().DecimalChar = sample[5];
}

constexpr double inf = std::numeric_limits<double>::infinity();

} // namespace

class tst_NumberText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first to build the table, then the plain slot
    // for each row. The names must therefore match apart from the suffix.
    void textToReal_data();
    void textToReal();
    void textToSingle_data();
    void textToSingle();
    void textToInteger_data();
    void textToInteger();
    void formatGrouped_data();
    void formatGrouped();
    void formatFixed_data();
    void formatFixed();
    void formatFixedFromText_data();
    void formatFixedFromText();
    void fieldText_data();
    void fieldText();
    void padText_data();
    void padText();
    void validGrouping_data();
    void validGrouping();
    void formattedNumbersHaveValidGrouping_data();
    void formattedNumbersHaveValidGrouping();
    void typedNumberChar_data();
    void typedNumberChar();
};

// An errorPosition of 0 means the whole text was converted. Otherwise it is the 1-based position
// of the character that stopped the conversion, and the value holds what was read up to there:
// "12a4" gives 12 and position 3. When the text ends too early, the position is one past its end.
void tst_NumberText::textToReal_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("errorPosition");

    QTest::newRow("grouped") << commaPoint << u"1,234.5"_s << 1234.5 << 0;
    QTest::newRow("grouped, comma decimal") << pointComma << u"1.234,5"_s << 1234.5 << 0;
    // Thousands separators are dropped wherever they stand, so "1.5" reads as 15 in this notation.
    // The conversion does not judge the grouping; ValidGrouping rejects this same text.
    QTest::newRow("point is grouping") << pointComma << u"1.5"_s << 15.0 << 0;
    // With a space or no-break space for thousands, neither comma nor point is needed for
    // grouping, and both are accepted as the decimal separator.
    QTest::newRow("space: comma") << spaceComma << u"1,5"_s << 1.5 << 0;
    QTest::newRow("space: point") << spaceComma << u"1.5"_s << 1.5 << 0;
    QTest::newRow("space: grouped") << spaceComma << u"1 234,5"_s << 1234.5 << 0;
    // The blank is the thousands separator here and is dropped. The same text in the comma and
    // point notation stops at the blank, at position 3.
    QTest::newRow("space: trailing blank") << spaceComma << u"12 "_s << 12.0 << 0;
    QTest::newRow("no-break: grouped") << noBreakComma << u"1\u00A0234,5"_s << 1234.5 << 0;
    QTest::newRow("no-break: comma") << noBreakComma << u"1,5"_s << 1.5 << 0;
    QTest::newRow("no-break: point") << noBreakComma << u"1.5"_s << 1.5 << 0;
    QTest::newRow("blanks, sign, exponent") << commaPoint << u"  -12.5e3"_s << -12500.0 << 0;
    QTest::newRow("plus, no integer digits") << commaPoint << u"+.5"_s << 0.5 << 0;
    QTest::newRow("no decimal digits") << commaPoint << u"7."_s << 7.0 << 0;
    QTest::newRow("capital exponent") << commaPoint << u"2E-3"_s << 0.002 << 0;

    QTest::newRow("empty") << commaPoint << QString() << 0.0 << 1;
    QTest::newRow("letter inside") << commaPoint << u"12a4"_s << 12.0 << 3;
    QTest::newRow("second point") << commaPoint << u"1.5.3"_s << 1.5 << 4;
    // Positions count in the text after the separators are removed. "1.234,5x" becomes "1234.5x",
    // where the x is character 7, although it is character 8 of the input.
    QTest::newRow("position in plain text") << pointComma << u"1.234,5x"_s << 1234.5 << 7;
    QTest::newRow("second comma") << pointComma << u"1,2,3"_s << 1.2 << 4;
    QTest::newRow("trailing blank") << commaPoint << u"12 "_s << 12.0 << 3;
    // An exponent that is begun but has no digits is an error, yet the number before it survives
    // as the value. Here the text has two characters, so the position is 3.
    QTest::newRow("exponent ends") << commaPoint << u"1e"_s << 1.0 << 3;
    QTest::newRow("exponent sign ends") << commaPoint << u"1e+"_s << 1.0 << 4;
    QTest::newRow("exponent without digits") << commaPoint << u"1ex"_s << 1.0 << 3;
    QTest::newRow("sign only") << commaPoint << u"-"_s << 0.0 << 2;
    QTest::newRow("point only") << commaPoint << u"."_s << 0.0 << 2;
    QTest::newRow("blanks only") << commaPoint << u"  "_s << 0.0 << 3;
    QTest::newRow("two signs") << commaPoint << u"+-1"_s << 0.0 << 2;
    QTest::newRow("word") << commaPoint << u"abc"_s << 0.0 << 1;
    // A number beyond the range of a double gives 0, not infinity, and the position points at the
    // first character after the sign.
    QTest::newRow("too large") << commaPoint << u"-1e400"_s << 0.0 << 2;
}

void tst_NumberText::textToReal()
{
    QFETCH(QString, notation);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, errorPosition);

    useNotation(notation);
    const RealConversion result = TextToReal(text);
    // QCOMPARE allows a small relative difference between doubles, so these rows do not pin down
    // the last bit of the result.
    QCOMPARE(result.value, value);
    QCOMPARE(result.errorPosition, errorPosition);
}

void tst_NumberText::textToSingle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("errorPosition");

    QTest::newRow("grouped") << u"1,234.5"_s << 1234.5f << 0;
    // Just above the midpoint between 1 and the next float: through a double
    // it would first become the midpoint and then round down to 1.
    QTest::newRow("rounded once") << u"1.00000005960464477539062500001"_s << 1.0f + 0x1p-23f << 0;
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the range check has to be
    // made against 32 bits. Without a sign the reported position is 1.
    QTest::newRow("too large for 32 bits") << u"1e39"_s << 0.0f << 1;
    QTest::newRow("exponent ends") << u"-3e"_s << -3.0f << 4;
}

void tst_NumberText::textToSingle()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    QFETCH(int, errorPosition);

    useNotation(commaPoint);
    const SingleConversion result = TextToSingle(text);
    // Compared with == on purpose: the tolerance of QCOMPARE for floats would accept 1 in place of
    // the next float above it, and the row on single rounding would prove nothing. Nine
    // significant digits are enough to tell any two floats apart in the message.
    QVERIFY2(result.value == value, qPrintable(QString::number(result.value, 'g', 9)));
    QCOMPARE(result.errorPosition, errorPosition);
}

void tst_NumberText::textToInteger_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("errorPosition");

    QTest::newRow("grouped") << commaPoint << u"1,234"_s << 1234 << 0;
    QTest::newRow("point is grouping") << pointComma << u"1.234"_s << 1234 << 0;
    QTest::newRow("blank and minus") << commaPoint << u" -42"_s << -42 << 0;
    QTest::newRow("plus") << commaPoint << u"+7"_s << 7 << 0;
    QTest::newRow("dollar hex") << commaPoint << u"$fF"_s << 255 << 0;
    QTest::newRow("0x hex") << commaPoint << u"0x1f"_s << 31 << 0;
    QTest::newRow("0X hex") << commaPoint << u"0X10"_s << 16 << 0;
    QTest::newRow("negative hex") << commaPoint << u"-$10"_s << -16 << 0;
    // Hex digits fill the 32-bit pattern, so eight F digits are accepted and read as -1, while a
    // decimal number above 2147483647 is an overflow.
    QTest::newRow("hex, all 32 bits") << commaPoint << u"$FFFFFFFF"_s << -1 << 0;
    QTest::newRow("largest") << commaPoint << u"2147483647"_s << 2147483647 << 0;
    // The magnitude 2147483648 does not fit a positive int, so a conversion that builds the
    // positive number first and then negates it would fail on this row.
    QTest::newRow("smallest") << commaPoint << u"-2147483648"_s << std::numeric_limits<int>::min()
                              << 0;

    QTest::newRow("empty") << commaPoint << QString() << 0 << 1;
    // On overflow the value keeps the digits that still fitted. The first nine give 214748364, and
    // the tenth, an 8, would pass 2147483647, so the position is 10. With a minus sign in front it
    // becomes 11.
    QTest::newRow("overflow") << commaPoint << u"2147483648"_s << 214748364 << 10;
    QTest::newRow("negative overflow") << commaPoint << u"-2147483649"_s << -214748364 << 11;
    // Eight hex digits fit and leave 0x10000000. The ninth is character 10 of the text, counting
    // the dollar sign.
    QTest::newRow("hex overflow") << commaPoint << u"$100000000"_s << 0x10000000 << 10;
    QTest::newRow("decimal point") << commaPoint << u"12.5"_s << 12 << 3;
    QTest::newRow("no exponent") << commaPoint << u"1e3"_s << 1 << 2;
    QTest::newRow("sign only") << commaPoint << u"-"_s << 0 << 2;
    QTest::newRow("dollar only") << commaPoint << u"$"_s << 0 << 2;
    // The prefix is taken as a whole, so the text fails for want of a digit after it, at position
    // 3, and is not read as a plain zero.
    QTest::newRow("0x only") << commaPoint << u"0x"_s << 0 << 3;
    QTest::newRow("bad hex digit") << commaPoint << u"$G"_s << 0 << 2;
}

void tst_NumberText::textToInteger()
{
    QFETCH(QString, notation);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, errorPosition);

    useNotation(notation);
    const IntegerConversion result = TextToInteger(text);
    QCOMPARE(result.value, value);
    QCOMPARE(result.errorPosition, errorPosition);
}

void tst_NumberText::formatGrouped_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("rounds down") << commaPoint << 1234567.4 << u"1,234,567"_s;
    // Rounding has to come before grouping: 999.6 becomes 1000, which needs a separator that the
    // three integer digits of the input do not.
    QTest::newRow("rounds into a group") << commaPoint << 999.6 << u"1,000"_s;
    QTest::newRow("negative") << commaPoint << -1234.0 << u"-1,234"_s;
    QTest::newRow("below a half") << commaPoint << 0.4 << u"0"_s;
    // The minus follows the number before rounding, so -0.4 gives "-0". Negative zero in the next
    // row is not below zero and shows no sign.
    QTest::newRow("negative below a half") << commaPoint << -0.4 << u"-0"_s;
    QTest::newRow("negative zero") << commaPoint << -0.0 << u"0"_s;
    // Halves round away from zero on both sides, not to the even neighbour, which would give 2 and
    // -2.
    QTest::newRow("half") << commaPoint << 2.5 << u"3"_s;
    QTest::newRow("negative half") << commaPoint << -2.5 << u"-3"_s;
    QTest::newRow("three digits") << commaPoint << 999.0 << u"999"_s;
    QTest::newRow("three separators at most")
        << commaPoint << 1234567890123.0 << u"1234,567,890,123"_s;
    // Separators are set from the right and stop after three. The 16 digits of 1e15 therefore
    // leave seven digits in front of the first separator.
    QTest::newRow("1e15") << commaPoint << 1e15 << u"1000000,000,000,000"_s;
    QTest::newRow("beyond 18 digits") << commaPoint << 1e20 << u"100000000000,000,000,000"_s;
    QTest::newRow("point grouping") << pointComma << 1234567.0 << u"1.234.567"_s;
    QTest::newRow("no-break grouping") << noBreakComma << 1234.0 << u"1\u00A0234"_s;
}

void tst_NumberText::formatGrouped()
{
    QFETCH(QString, notation);
    QFETCH(double, x);
    QFETCH(QString, text);

    useNotation(notation);
    QCOMPARE(FormatGrouped(x), text);
}

void tst_NumberText::formatFixed_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("comma grouping") << commaPoint << 2 << 1234.5 << u"1,234.50"_s;
    QTest::newRow("point grouping") << pointComma << 2 << 1234.5 << u"1.234,50"_s;
    QTest::newRow("no-break grouping") << noBreakComma << 2 << 1234.5 << u"1\u00A0234,50"_s;
    QTest::newRow("all separators") << pointComma << 3 << 1234567.891 << u"1.234.567,891"_s;
    // 0.125 is exact in binary, so this is a true half and shows the rounding rule itself, without
    // any error from the stored value.
    QTest::newRow("half up") << commaPoint << 2 << 0.125 << u"0.13"_s;
    QTest::newRow("negative half") << commaPoint << 2 << -0.125 << u"-0.13"_s;
    // 2.675 is held as 2.67499999999999982...: below the half at 18 digits.
    QTest::newRow("just below a half") << commaPoint << 2 << 2.675 << u"2.67"_s;
    // 1000.005 is held as 1000.00499999999999545...: a half at 18 digits.
    QTest::newRow("a half at 18 digits") << commaPoint << 2 << 1000.005 << u"1,000.01"_s;
    // The carry runs through the decimals into the integer part and adds a digit, so the grouping
    // must be worked out from the rounded digits.
    QTest::newRow("carry into a group") << commaPoint << 2 << -999.999 << u"-1,000.00"_s;
    QTest::newRow("carry into the integer") << commaPoint << 3 << 0.0005 << u"0.001"_s;
    QTest::newRow("rounds to zero") << commaPoint << 1 << -0.04 << u"-0.0"_s;
    QTest::newRow("tiny") << commaPoint << 2 << 1e-7 << u"0.00"_s;
    QTest::newRow("smallest double") << commaPoint << 2 << -4.9e-324 << u"-0.00"_s;
    // 18 digits, then zeros up to the 309 integer digits.
    QTest::newRow("largest double")
        << commaPoint << 1 << 1.7976931348623157e308
        << u"179769313486231571"_s + QString(282, u'0') + u",000,000,000.0"_s;
    // The stored value of 0.1 is about 0.1000000000000000055, which shows as a 6 in the eighteenth
    // decimal.
    QTest::newRow("18 decimals") << commaPoint << 18 << 0.1 << u"0.100000000000000006"_s;
    // Asking for 25 decimals yields 18, with no zeros added to make up the difference.
    QTest::newRow("more than 18 decimals") << commaPoint << 25 << 0.1 << u"0.100000000000000006"_s;
    // A negative count acts as 0 decimals, so 1234.5 rounds at the half to 1235 and no decimal
    // separator is written.
    QTest::newRow("negative decimals") << commaPoint << -1 << 1234.5 << u"1,235"_s;
    QTest::newRow("not a number") << commaPoint << 2 << std::nan("") << u"NAN"_s;
    QTest::newRow("infinite") << commaPoint << 2 << inf << u"INF"_s;
    QTest::newRow("negative infinite") << commaPoint << 0 << -inf << u"-INF"_s;
}

void tst_NumberText::formatFixed()
{
    QFETCH(QString, notation);
    QFETCH(int, decimals);
    QFETCH(double, x);
    QFETCH(QString, text);

    useNotation(notation);
    QCOMPARE(FormatFixed(decimals, x), text);
}

void tst_NumberText::formatFixedFromText_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("formatted");

    // Input and output follow different rules: the text is read with a point as decimal separator
    // whatever the notation, and only the result uses the notation's separators.
    QTest::newRow("plain point") << pointComma << u"1234.5"_s << 2 << u"1.234,50"_s;
    // The comma stops the reading after the 1, and the part read so far is formatted. The error
    // itself does not show in the result.
    QTest::newRow("comma is no separator") << pointComma << u"1,5"_s << 1 << u"1,0"_s;
    QTest::newRow("exponent, half") << commaPoint << u" -1.25e-1"_s << 2 << u"-0.13"_s;
    QTest::newRow("nothing converts") << commaPoint << u"abc"_s << 1 << u"0.0"_s;
    QTest::newRow("empty") << commaPoint << QString() << 0 << u"0"_s;
}

void tst_NumberText::formatFixedFromText()
{
    QFETCH(QString, notation);
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, formatted);

    useNotation(notation);
    QCOMPARE(FormatFixedFromText(text, decimals), formatted);
}

void tst_NumberText::fieldText_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    // The semicolon directly follows the number and counts towards the width: "3.14;" has 5
    // characters, so 7 blanks fill it up to 12.
    QTest::newRow("padded") << 2 << 12 << 3.14159 << u"3.14;       "_s;
    // The width is a minimum. A longer number is written whole, since cutting it would change its
    // value.
    QTest::newRow("not grouped, not cut") << 0 << 0 << -1234567.6 << u"-1234568;"_s;
    QTest::newRow("negative rounds to zero") << 3 << 4 << -0.0004 << u"-0.000;"_s;
    QTest::newRow("a half at 18 digits") << 2 << 8 << 1000.005 << u"1000.01;"_s;
    QTest::newRow("not a number") << 1 << 6 << std::nan("") << u"NAN;  "_s;
}

void tst_NumberText::fieldText()
{
    QFETCH(int, decimals);
    QFETCH(int, width);
    QFETCH(double, x);
    QFETCH(QString, text);

    // The analysis file ignores the notation.
    useNotation(pointComma);
    QCOMPARE(FieldText(decimals, width, x), text);
}

void tst_NumberText::padText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("padded");

    QTest::newRow("longer than width") << u"ABC"_s << 2 << u"ABC"_s;
    QTest::newRow("padded") << u"ABC"_s << 5 << u"ABC  "_s;
    QTest::newRow("empty") << QString() << 3 << u"   "_s;
}

void tst_NumberText::padText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, padded);

    // No notation is set here, so the rows have to hold under whatever separators an earlier test
    // left behind.
    QCOMPARE(PadText(text, width), padded);
}

void tst_NumberText::validGrouping_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << pointComma << QString() << true;
    QTest::newRow("no grouping") << pointComma << u"12345,678"_s << true;
    QTest::newRow("decimal only") << pointComma << u"4,5"_s << true;
    QTest::newRow("grouped") << pointComma << u"1.234,5"_s << true;
    QTest::newRow("grouped, other notation") << commaPoint << u"1,234.5"_s << true;
    QTest::newRow("two groups") << pointComma << u"12.345.678"_s << true;
    QTest::newRow("negative") << pointComma << u"-1.234,50"_s << true;
    // A long first group must pass, because the formatting functions set no more than three
    // separators and leave the remaining digits together in front.
    QTest::newRow("long first group") << pointComma << u"1234.567,89"_s << true;
    QTest::newRow("blanks around") << pointComma << u" 1.234 "_s << true;
    QTest::newRow("exponent after group") << commaPoint << u"1,234e2"_s << true;
    QTest::newRow("space grouping") << spaceComma << u"1 234,5"_s << true;
    QTest::newRow("space: trailing blank") << spaceComma << u"12 "_s << true;
    QTest::newRow("no-break grouping") << noBreakComma << u"1\u00A0234"_s << true;
    QTest::newRow("space: point is no grouping") << spaceComma << u"1.5"_s << true;

    // TextToReal would silently read this as 15. The check catches it because a separator must be
    // followed by exactly three digits.
    QTest::newRow("point as decimal") << pointComma << u"1.5"_s << false;
    QTest::newRow("comma as decimal") << commaPoint << u"1,5"_s << false;
    QTest::newRow("two digits after") << pointComma << u"4.50"_s << false;
    QTest::newRow("four digits after") << pointComma << u"1.2345"_s << false;
    QTest::newRow("ends at separator") << pointComma << u"12."_s << false;
    QTest::newRow("short group before decimal") << pointComma << u"1.23,4"_s << false;
    QTest::newRow("short last group") << pointComma << u"1.234.56"_s << false;
    QTest::newRow("no digit before") << pointComma << u".500"_s << false;
    QTest::newRow("after sign") << commaPoint << u"-,500"_s << false;
    // "0.500" has three digits after the separator but was most likely meant as a half. A leading
    // zero before a separator is refused, so it is not taken for 500.
    QTest::newRow("leading zero") << pointComma << u"0.500"_s << false;
    QTest::newRow("negative, leading zero") << commaPoint << u"-0,250"_s << false;
    QTest::newRow("two separators") << pointComma << u"1..234"_s << false;
    // The point is the decimal separator here, and no thousands separator may follow it.
    QTest::newRow("after the decimal") << commaPoint << u"1.234,567"_s << false;
    QTest::newRow("blank before separator") << pointComma << u"1 .234"_s << false;
    QTest::newRow("space: one digit after") << spaceComma << u"1 5"_s << false;
    QTest::newRow("no-break: two digits after") << noBreakComma << u"1\u00A023"_s << false;
}

void tst_NumberText::validGrouping()
{
    QFETCH(QString, notation);
    QFETCH(QString, text);
    QFETCH(bool, valid);

    useNotation(notation);
    QCOMPARE(ValidGrouping(text), valid);
}

void tst_NumberText::formattedNumbersHaveValidGrouping_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("x");

    QTest::newRow("zero") << 2 << 0.0;
    QTest::newRow("below one") << 3 << 0.125;
    QTest::newRow("three digits") << 0 << 999.0;
    QTest::newRow("one group") << 2 << 1234.5;
    QTest::newRow("two groups, negative") << 1 << -1234567.25;
    QTest::newRow("three groups") << 0 << 100000000.0;
    // Thirteen integer digits give "9876,543,210,123.00" in the first notation, so the long first
    // group also passes through the check and back.
    QTest::newRow("beyond the grouped digits") << 2 << 9876543210123.0;
}

// The exit check of the fields must accept every number the program writes.
void tst_NumberText::formattedNumbersHaveValidGrouping()
{
    QFETCH(int, decimals);
    QFETCH(double, x);

    for (const QString& notation : { commaPoint, pointComma, spaceComma, noBreakComma }) {
        useNotation(notation);
        const QString text = FormatFixed(decimals, x);
        QVERIFY2(ValidGrouping(text), qPrintable(text));
        // The expected value is the input rounded to the written decimals: -1234567.25 with one
        // decimal scales to -12345672.5, rounds away from zero to -12345673 and returns as
        // -1234567.3.
        const double scale = std::pow(10.0, decimals);
        QCOMPARE(TextToReal(text).value, std::round(x * scale) / scale);
    }
}

// The typed decimal separator passes unchanged. The typed thousands separator remains one only
// where grouping can continue, after a digit of an integer part without a leading zero; elsewhere
// it turns into the decimal separator.
void tst_NumberText::typedNumberChar_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("gives");

    const QChar point = u'.', comma = u',', space = u' ';
    QTest::newRow("decimal at the start") << pointComma << QString() << comma << comma;
    QTest::newRow("decimal after a decimal") << pointComma << u"1,5"_s << comma << comma;
    QTest::newRow("point at the start") << pointComma << QString() << point << comma;
    QTest::newRow("point after a digit") << pointComma << u"4"_s << point << point;
    QTest::newRow("point in a grouped number") << pointComma << u"1.234"_s << point << point;
    QTest::newRow("point after the decimal") << pointComma << u"1,5"_s << point << comma;
    QTest::newRow("point after a separator") << pointComma << u"1."_s << point << comma;
    QTest::newRow("point after a sign") << pointComma << u"-"_s << point << comma;
    // No group can follow a leading zero, so the point must mean a decimal: "0" and "05" give a
    // comma. In "10" the zero does not lead, and the point remains.
    QTest::newRow("point after zero") << pointComma << u"0"_s << point << comma;
    QTest::newRow("point after leading zero") << pointComma << u"05"_s << point << comma;
    QTest::newRow("point after ten") << pointComma << u"10"_s << point << point;
    QTest::newRow("comma after a digit") << commaPoint << u"1"_s << comma << comma;
    QTest::newRow("comma after the decimal") << commaPoint << u"1.2"_s << comma << point;
    QTest::newRow("comma at the start") << commaPoint << QString() << comma << point;
    QTest::newRow("comma after -0") << commaPoint << u"-0"_s << comma << point;
    // The point has no grouping role in this notation, so it becomes the decimal comma even
    // directly after a digit.
    QTest::newRow("space grouping: point") << spaceComma << u"1"_s << point << comma;
    QTest::newRow("space grouping: space") << spaceComma << u"1"_s << space << space;
    QTest::newRow("no-break grouping: point") << noBreakComma << u"12"_s << point << comma;
    QTest::newRow("other characters") << pointComma << u"1"_s << QChar(u'7') << QChar(u'7');
    QTest::newRow("letter") << commaPoint << u"1"_s << QChar(u'e') << QChar(u'e');
}

void tst_NumberText::typedNumberChar()
{
    QFETCH(QString, notation);
    QFETCH(QString, before);
    QFETCH(QChar, typed);
    QFETCH(QChar, gives);

    useNotation(notation);
    QCOMPARE(TypedNumberChar(typed, before), gives);
}

// Runs the slots without creating an application object, so nothing tested here may rely on one.
QTEST_APPLESS_MAIN(tst_NumberText)
#include "tst_NumberText.moc"
