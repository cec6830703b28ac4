/*
 * Writes the same JSON value twice, once through JsonWriter into a std::string and once through
 * QJsonDocument, and compares the bytes. written() and expected() are the two sides. The table
 * rows cover chosen edge cases, and the drawn numbers go through both sides as one large array.
 * The last two tests drive the writer directly, with member callbacks and with a start level, and
 * take only the reference text from expected().
 */
#include "cli/JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>

// The JSON writer against QJsonDocument's indented text: every value, number
// and string form comes out byte for byte the same.
class tst_JsonWriter : public QObject
{
    Q_OBJECT

private:
    // The writer puts its text into the string it was built on, so the result is read from there
    // once value() returns.
    static QByteArray written(const QJsonValue& value)
    {
        std::string text;
        JsonWriter json(text);
        json.value(value);
        return QByteArray::fromStdString(text);
    }

    // QJsonDocument holds an array or an object at the top. A bare number or string would turn
    // into an empty object in toObject(), so scalars have to be wrapped in an array before they
    // come here.
    static QByteArray expected(const QJsonValue& value)
    {
        return (value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject()))
            .toJson(QJsonDocument::Indented);
    }

private slots:
    void valuesAreWrittenAsQJsonDocumentWritesThem_data()
    {
        QTest::addColumn<QJsonValue>("value");
        const double infinity = std::numeric_limits<double>::infinity();
        QTest::newRow("empty object") << QJsonValue(QJsonObject());
        QTest::newRow("empty array") << QJsonValue(QJsonArray());
        // 9007199254740992 is 2^53, from where neighbouring doubles lie 2 apart. 0.1 + 0.2 needs
        // 17 digits, 5e-324 is the smallest double above zero, and NaN and the infinities have no
        // JSON number form. The last item, 3, goes in as an int, not a double.
        QTest::newRow("numbers") << QJsonValue(QJsonArray { 0.0, -0.0, 5.0, -7.0, 0.1, 1e-7,
                                        0.1 + 0.2, 1e15, 1e17, 9007199254740992.0,
                                        9007199254740994.0, -9007199254740992.0,
                                        123456789012345678.0, 1e20, 1e300, 5e-324,
                                        std::numeric_limits<double>::max(), 28638.25,
                                        std::nan(""), infinity, -infinity, 3 });
        QTest::newRow("literals") << QJsonValue(QJsonArray { true, false, QJsonValue() });
        // Besides escapes and control characters, the list holds surrogates without their partner,
        // alone and before an "x". They have no valid UTF-8 form, so the writer has to treat them
        // just as Qt does.
        QTest::newRow("strings") << QJsonValue(QJsonArray { QString(), QStringLiteral("plain"),
                                        QStringLiteral("quote \" backslash \\ slash /"),
                                        QStringLiteral("\b\f\n\r\t"),
                                        QString(QChar(1)) + QChar(0x1f) + QChar(0x7f),
                                        QStringLiteral("\u00e9 \u20ac \u0416 \ufffe"),
                                        QStringLiteral("\U0001F600"), QString(QChar(0xd800)),
                                        QString(QChar(0xdc00)) + QLatin1Char('x'),
                                        QString(QChar(0xd800)) + QLatin1Char('x') });
        // Each pass puts the value so far between a number and an empty array, so the indentation
        // grows by one level per pass and text follows the nested value on its way out.
        QJsonValue deep = QJsonArray { 1, QJsonObject { { QStringLiteral("k"), 2 } } };
        for (int level = 0; level < 20; ++level)
            deep = QJsonArray { level, deep, QJsonArray() };
        QTest::newRow("twenty levels deep") << deep;
        // The keys test the sort order: "a" is a prefix of "a1", "Z" comes before "z", and the
        // accented letter comes after both.
        QTest::newRow("nested, keys out of order")
            << QJsonValue(QJsonObject { { QStringLiteral("b"), QJsonArray { QJsonObject() } },
                   { QStringLiteral("a"),
                       QJsonObject { { QStringLiteral("z"), 1 }, { QStringLiteral("Z"), 2 },
                           { QStringLiteral("\u00e9"), QJsonArray { QJsonArray() } } } },
                   { QStringLiteral("a1"), QStringLiteral("x") } });
    }

    void valuesAreWrittenAsQJsonDocumentWritesThem()
    {
        QFETCH(QJsonValue, value);
        QCOMPARE(written(value), expected(value));
    }

    // Numbers of every kind, drawn from a fixed seed, each written as
    // QJsonDocument writes it: any bit pattern, binary fractions of every
    // size, decimal fractions as the analysis makes them, whole numbers near
    // the largest that a double holds exactly, powers of ten.
    void drawnNumbersAreWrittenAsQJsonDocumentWritesThem()
    {
        QRandomGenerator random(20250101);
        QJsonArray numbers;
        for (int i = 0; i < 300000; ++i) {
            double value = 0;
            switch (i % 5) {
            case 0: {
                // Raw bits also give NaN, infinities and subnormal numbers, which arithmetic on
                // ordinary values would hardly reach.
                const quint64 bits = random.generate64();
                std::memcpy(&value, &bits, sizeof value);
                break;
            }
            case 1:
                value = std::ldexp(random.generateDouble(), random.bounded(-80, 80));
                break;
            case 2:
                // A whole number up to 1e7 divided by 10^0 to 10^8: 1234567 with exponent 2 gives
                // 12345.67.
                value = std::round(random.generateDouble() * 1e7) / std::pow(10.0, random.bounded(0, 9));
                break;
            case 3:
                // Steps of 2 keep each sum exact, since odd whole numbers above 2^53 do not fit in
                // a double.
                value = 9007199254740992.0 + 2.0 * random.bounded(-50, 50);
                break;
            default:
                value = std::pow(10.0, random.bounded(-30, 30)) * (1 + random.bounded(9));
                break;
            }
            numbers.append(random.bounded(2) ? value : -value);
        }
        // Indented text has one array element per line, so a mismatch points to a single number
        // instead of two huge texts. The sizes are compared first because the loop indexes both
        // lists.
        const QList<QByteArray> ours = written(numbers).split('\n');
        const QList<QByteArray> theirs = expected(numbers).split('\n');
        QCOMPARE(ours.size(), theirs.size());
        for (qsizetype line = 0; line < ours.size(); ++line) {
            if (ours[line] != theirs[line])
                QCOMPARE(ours[line], theirs[line]);
        }
    }

    // The members of object() come out sorted by key, whatever order they are given in.
    void objectMembersComeOutInTheOrderOfTheirKeys()
    {
        std::string text;
        JsonWriter json(text);
        // Each member is a key with a callback that writes its value into the same writer. The
        // calls must therefore run in key order, here First, inner, second, and not in the order
        // of the list.
        json.object({
            { QLatin1String("second"), [&] { json.number(2); } },
            { QLatin1String("First"), [&] { json.string(u"one"); } },
            { QLatin1String("inner"),
                [&] {
                    json.object({
                        { QLatin1String("y"), [&] { json.boolean(false); } },
                        { QLatin1String("x"), [&] { json.null(); } },
                    });
                } },
        });
        const QJsonObject object { { QStringLiteral("second"), 2 },
            { QStringLiteral("First"), QStringLiteral("one") },
            { QStringLiteral("inner"),
                QJsonObject { { QStringLiteral("y"), false }, { QStringLiteral("x"), QJsonValue() } } } };
        QCOMPARE(QByteArray::fromStdString(text), expected(object));
    }

    // A value written at a level stands inside a container written around it:
    // its lines are indented for that level, and it ends without a line end.
    void aValueAtALevelFitsIntoTheContainerAroundIt()
    {
        const QJsonObject object { { QStringLiteral("a"), QJsonArray { 1, 2 } } };
        std::string text = "[\n    ";
        // The prefix already holds the bracket and the first four spaces. Level 1 then puts the
        // object's members at eight spaces and its closing brace at four.
        JsonWriter json(text, 1);
        json.value(object);
        text += "\n]\n";
        QCOMPARE(QByteArray::fromStdString(text), expected(QJsonArray { object }));
    }
};

QTEST_MAIN(tst_JsonWriter)
#include "tst_JsonWriter.moc"
