/*
 * Tests the translation tables and the Linguist files behind them. Some tests ask a
 * TranslationTable for texts by key, by English caption and by count, after switching its
 * language. The others parse the .ts files directly with a small XML reader and compare their
 * messages: the same set in each language, complete entries for the edition's languages, and one
 * spelling for each unit. Those files are found through the environment variable
 * AMPELON_SOURCE_DIR, which must name the source folder before the tests run.
 */
#include "core/text/TranslationTable.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// A few messages of the main window's table, declared as the window declares them.
const std::array<MessageEntry, 2> mainWindowMessages { {
    QT_TRANSLATE_NOOP3("TFANFORM", "Exit Program?", "IDS_55"),
    QT_TRANSLATE_NOOP3("TFANFORM", "A message no language has", "IDS_999"),
} };

// The order is the language number: number 1 is at index 0, number 10 at index 9. English must
// also stay first, because its messages are the reference for the files read after it.
const QStringList linguistFileCodes { u"en"_s, u"da"_s, u"de"_s, u"fr"_s, u"es"_s, u"pt"_s, u"it"_s,
    u"ko"_s, u"zh"_s, u"ru"_s };

// One message of a Linguist file: context, source text and comment (the key).
struct LinguistMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QStringList numerusForms; // the plural forms of a counted text
    // Set for any type attribute on the translation, not only for the one named "unfinished".
    bool unfinished = false;
};

// Reads the messages of a Linguist file; an empty list with the error in *error on failure.
QList<LinguistMessage> readLinguistFile(const QString& path, QString* language, QString* error)
{
    // *error is written only on failure, so the caller passes an empty string and tests it
    // afterwards. Neither pointer may be null.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<LinguistMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            *language = xml.attributes().value(u"language"_s).toString();
        } else if (name == u"name") {
            // The name element stands before the messages of its context, so the value is kept and
            // given to each message until the next name.
            context = xml.readElementText();
        } else if (name == u"message") {
            LinguistMessage message;
            message.context = context;
            // The loop ends at the closing tag of the message. Each branch must read its child
            // element to the end, or the next call would start inside that child.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"comment") {
                    message.comment = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    // The attributes belong to the current start tag and have to be read before
                    // readNext moves on.
                    const QString type = xml.attributes().value(u"type"_s).toString();
                    message.unfinished = !type.isEmpty(); // unfinished, vanished or obsolete
                    // A counted text holds its plural forms; any other text is the element's.
                    while (!xml.atEnd()) {
                        // readElementText below consumes each plural form with its closing tag, so
                        // an end tag seen here is that of the translation itself.
                        const auto token = xml.readNext();
                        if (token == QXmlStreamReader::EndElement)
                            break;
                        if (token == QXmlStreamReader::Characters)
                            message.translation += xml.text();
                        else if (token == QXmlStreamReader::StartElement)
                            message.numerusForms << xml.readElementText();
                    }
                    // Replaces the white space gathered between the form elements. Three forms a,
                    // b and c become "a|b|c", which lets the searches in translations cover
                    // counted texts too.
                    if (!message.numerusForms.isEmpty())
                        message.translation = message.numerusForms.join(u'|');
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages << message;
        }
    }
    // A parse error also makes atEnd true and ends the loop, so it has to be told apart from a
    // normal end here. The messages read before it are discarded.
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return {};
    }
    return messages;
}

// The messages of the Linguist file of a language code; empty when it cannot be read.
QList<LinguistMessage> linguistFile(const QString& code)
{
    const QString path = qEnvironmentVariable("AMPELON_SOURCE_DIR")
        + u"/resources/translations/ampelon_"_s + code + u".ts"_s;
    QString language, error;
    const QList<LinguistMessage> messages = readLinguistFile(path, &language, &error);
    // A file that cannot be read gives only a warning and an empty list, so a test that needs
    // messages has to check that the list is not empty.
    if (!error.isEmpty())
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
    return messages;
}

// Serves both as the text in failure messages and as the identity of a message when files are
// compared, so leaving out a part would make different messages look like duplicates.
QString describe(const LinguistMessage& message)
{
    return message.context + u" / \""_s + message.source + u"\" / "_s + message.comment;
}

} // namespace

class tst_Translation : public QObject
{
    Q_OBJECT

private slots:
    void languageNumbers_data();
    void languageNumbers();
    void languageCodes_data();
    void languageCodes();
    void messageLookup_data();
    void messageLookup();
    void unknownKeyIsEmptyInEveryLanguage();
    void componentEntries_data();
    void componentEntries();
    void everyLanguageHoldsTheSameMessages();
    void languageIsComplete_data();
    void languageIsComplete();
    void unitsHaveOneSpelling_data();
    void unitsHaveOneSpelling();
    void russianWritesE();
    void countedTexts_data();
    void countedTexts();
};

// The language setting and the language number are two different scales: 0, 1 and 2 map to 1, 3
// and 10. Any other setting tried here gives 1, English.
void tst_Translation::languageNumbers_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("languageNumber");

    QTest::newRow("English") << 0 << 1;
    QTest::newRow("German") << 1 << 3;
    QTest::newRow("Russian") << 2 << 10;
    QTest::newRow("3") << 3 << 1;
    QTest::newRow("10") << 10 << 1;
    QTest::newRow("-1") << -1 << 1;
}

void tst_Translation::languageNumbers()
{
    QFETCH(int, language);
    QFETCH(int, languageNumber);

    QCOMPARE(languageNumberFor(language), languageNumber);
}

void tst_Translation::languageCodes_data()
{
    QTest::addColumn<int>("languageNumber");
    QTest::addColumn<QString>("code");

    // English, Danish, German, French, Spanish, Portuguese, Italian, Korean, Chinese, Russian.
    for (int number = 1; number <= 10; ++number)
        QTest::addRow("%d", number) << number << linguistFileCodes[number - 1];
    QTest::newRow("0") << 0 << u"en"_s;
    QTest::newRow("11") << 11 << u"en"_s;
    QTest::newRow("-1") << -1 << u"en"_s;
}

void tst_Translation::languageCodes()
{
    QFETCH(int, languageNumber);
    QFETCH(QString, code);

    QCOMPARE(languageCode(languageNumber), code);
}

void tst_Translation::messageLookup_data()
{
    QTest::addColumn<int>("languageNumber");
    QTest::addColumn<QString>("text");

    QTest::newRow("English") << int(EnglishLanguage) << u"Exit Program?"_s;
    QTest::newRow("Russian") << int(RussianLanguage) << u"Выйти из программы?"_s;
    // No Danish entries in this edition: the English text.
    QTest::newRow("Danish") << int(DanishLanguage) << u"Exit Program?"_s;
    // A number outside 1..10 selects English.
    QTest::newRow("11") << 11 << u"Exit Program?"_s;
}

void tst_Translation::messageLookup()
{
    QFETCH(int, languageNumber);
    QFETCH(QString, text);

    TranslationTable table("TFANFORM", mainWindowMessages);
    // A table starts in English and switches later, as the windows do.
    QCOMPARE(GetText(table, u"IDS_55"_s), u"Exit Program?"_s);
    table.setLanguage(languageNumber);
    QCOMPARE(GetText(table, u"IDS_55"_s), text);
    // The English text stays available by key whatever language is set.
    QCOMPARE(table.englishMessage(u"IDS_55"_s), u"Exit Program?"_s);
}

void tst_Translation::unknownKeyIsEmptyInEveryLanguage()
{
    // One table goes through all ten languages, so an entry left over from the previous language
    // would show up here.
    TranslationTable table("TFANFORM", mainWindowMessages);
    for (int number = 1; number <= 10; ++number) {
        table.setLanguage(number);
        QVERIFY2(GetText(table, u"IDS_56"_s).isEmpty(), qPrintable(languageCode(number)));
        QVERIFY(GetText(table, QString()).isEmpty());
        // A key of the table with no entry in any file falls back to English.
        QCOMPARE(GetText(table, u"IDS_999"_s), u"A message no language has"_s);
    }
    QVERIFY(table.englishMessage(u"IDS_56"_s).isEmpty());
}

// These lookups go by the English text instead of a key. An empty result tells the caller that
// there is no entry, unlike GetText, which falls back to English.
void tst_Translation::componentEntries_data()
{
    QTest::addColumn<int>("languageNumber");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("entry");

    QTest::newRow("English menu") << int(EnglishLanguage) << u"&File"_s << u"&File"_s;
    QTest::newRow("Russian menu") << int(RussianLanguage) << u"&File"_s << u"&Файл"_s;
    // No entry: the component keeps its text, so the entry is empty.
    QTest::newRow("Danish menu") << int(DanishLanguage) << u"&File"_s << QString();
    QTest::newRow("Russian, text of no component")
        << int(RussianLanguage) << u"No such caption"_s << QString();
}

void tst_Translation::componentEntries()
{
    QFETCH(int, languageNumber);
    QFETCH(QString, english);
    QFETCH(QString, entry);

    TranslationTable table("TFANFORM", mainWindowMessages);
    table.setLanguage(languageNumber);
    QCOMPARE(table.entryFor(english), entry);
}

void tst_Translation::everyLanguageHoldsTheSameMessages()
{
    const QDir folder(qEnvironmentVariable("AMPELON_SOURCE_DIR") + u"/resources/translations"_s);
    // Filled in the first pass by English. The later passes compare against it and would report
    // every message as extra if it were still empty.
    QSet<QString> reference;
    for (const QString& code : linguistFileCodes) {
        const QString path = folder.filePath(u"ampelon_"_s + code + u".ts"_s);
        QString language, error;
        const QList<LinguistMessage> messages = readLinguistFile(path, &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(path + u": "_s + error));
        QVERIFY2(!messages.isEmpty(), qPrintable(path));
        // The language named inside the file must agree with the code in its file name, which
        // catches a file copied from another language and not adjusted.
        QCOMPARE(language, code);

        QSet<QString> keys;
        for (const LinguistMessage& message : messages) {
            QVERIFY2(!keys.contains(describe(message)),
                qPrintable(u"twice in "_s + code + u": "_s + describe(message)));
            keys.insert(describe(message));
        }
        if (code == u"en") {
            reference = keys;
            continue;
        }
        // The difference is taken in both directions: a message missing here and one that English
        // does not have are separate failures.
        QStringList missing = (reference - keys).values();
        QStringList extra = (keys - reference).values();
        // QSet has no fixed order, so the lists are sorted to keep the failure text the same from
        // run to run.
        missing.sort();
        extra.sort();
        QVERIFY2(
            missing.isEmpty(), qPrintable(u"missing in "_s + code + u": "_s + missing.join(u"; ")));
        QVERIFY2(extra.isEmpty(), qPrintable(u"only in "_s + code + u": "_s + extra.join(u"; ")));
    }
}

// The languages of this edition: every text has its entry, every counted
// text all the plural forms of its language.
// The languages whose texts this edition completes.
static void addEditionLanguages()
{
    // Shared by the tests for completeness and unit spelling, so a language added here has to
    // satisfy both.
    QTest::addColumn<QString>("code");
    QTest::newRow("Russian") << u"ru"_s;
    QTest::newRow("German") << u"de"_s;
}

void tst_Translation::languageIsComplete_data()
{
    addEditionLanguages();
}

void tst_Translation::languageIsComplete()
{
    QFETCH(QString, code);
    const QList<LinguistMessage> messages = linguistFile(code);
    // Without this check an unreadable file would pass, since the loop below would find nothing to
    // complain about.
    QVERIFY(!messages.isEmpty());

    QStringList untranslated;
    for (const LinguistMessage& message : messages) {
        // Plural forms are tested one by one because the joined translation hides a gap: "a||c" is
        // not blank although its second form is. A text without forms gives false here and is
        // judged by its translation alone.
        const bool formMissing = std::any_of(message.numerusForms.cbegin(),
            message.numerusForms.cend(), [](const QString& form) { return form.trimmed().isEmpty(); });
        if (message.unfinished || message.translation.trimmed().isEmpty() || formMissing)
            untranslated << describe(message);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u"; ")));
}

void tst_Translation::unitsHaveOneSpelling_data()
{
    addEditionLanguages();
}

// Every text that shows a unit (alone, in brackets, before a slash or after
// "per") shows it as the unit's caption of the main window does, in every
// window, and not in English where the language spells it otherwise. The
// report's fixed energy captions keep the wording of the report's design.
void tst_Translation::unitsHaveOneSpelling()
{
    QFETCH(QString, code);
    const QList<LinguistMessage> messages = linguistFile(code);
    QVERIFY(!messages.isEmpty());

    // Spellings of a unit in the English texts, and the caption that names it.
    const QList<std::pair<QString, QString>> spellings { { u"kW-hr"_s, u"kWh"_s },
        { u"in. wg"_s, u"in wg"_s }, { u"kWh"_s, u"kWh"_s }, { u"kW"_s, u"kW"_s },
        { u"in wg"_s, u"in wg"_s }, { u"cm wg"_s, u"cm wg"_s }, { u"ft wg"_s, u"ft wg"_s },
        { u"m wg"_s, u"m wg"_s }, { u"kPa"_s, u"kPa"_s }, { u"MPa"_s, u"MPa"_s },
        { u"Pa"_s, u"Pa"_s }, { u"mBar"_s, u"mBar"_s }, { u"Bar"_s, u"Bar"_s },
        { u"cfm"_s, u"cfm"_s }, { u"m3/min"_s, u"m3/min"_s }, { u"m3/h"_s, u"m3/h"_s },
        { u"m3/s"_s, u"m3/s"_s }, { u"l/s"_s, u"l/s"_s }, { u"l/min"_s, u"l/min"_s },
        { u"PSI"_s, u"PSI"_s }, { u"GPM"_s, u"GPM"_s }, { u"HP"_s, u"HP"_s } };
    // Maps each English caption of the main window that has no key to its translation. This is the
    // spelling that the other texts must follow.
    QHash<QString, QString> captions;
    for (const LinguistMessage& message : messages)
        if (message.context == u"TFANFORM" && message.comment.isEmpty())
            captions.insert(message.source, message.translation);

    const QStringList designedReportCaptions { u"gtQRLabel2"_s, u"gtQRLabel12"_s,
        u"gtQRLabel14"_s };
    QStringList mixed;
    QSet<QString> found;
    for (const LinguistMessage& message : messages) {
        if (message.context == u"TOVRV" && designedReportCaptions.contains(message.comment))
            continue;
        // A working copy. Each spelling found is cut out of it, so the later ones in the list are
        // sought only in what remains.
        QString rest = message.source;
        for (const auto& [english, caption] : spellings) {
            // A missing caption would yield an empty string below, which every translation
            // contains, and the comparison would pass without testing anything.
            QVERIFY2(captions.contains(caption), qPrintable(caption));
            // The point in "in. wg" would otherwise match any character.
            const QString escaped = QRegularExpression::escape(english);
            // A unit counts only at the start, after an opening bracket or after "per ", and only
            // before the end, a closing bracket, a slash or a colon. "Power (kW)" matches kW, but
            // "kWh" does not, since an h follows.
            const QRegularExpression shown(u"(^|\\(|per )"_s + escaped
                + u"(?=$|\\)|/|:)|^"_s + escaped + u"$"_s);
            if (!rest.contains(shown))
                continue;
            rest.remove(shown);
            found.insert(caption);
            const QString translated = captions.value(caption);
            // Applies only where the language has its own spelling. If the caption of kW were
            // "кВт", the text "кВт (kW)" would be reported although it contains the right caption;
            // the letter test keeps kW from being found inside a longer Latin word.
            const bool stillEnglish = translated != caption
                && message.translation.contains(QRegularExpression(
                    u"(^|[^A-Za-z])"_s + QRegularExpression::escape(english) + u"($|[^A-Za-z])"_s));
            if (!message.translation.contains(translated) || stillEnglish)
                mixed << describe(message) + u" → "_s + message.translation;
        }
    }
    // Each caption itself is such a text.
    QSet<QString> unitCaptions;
    // Built as a set because two spellings may share a caption, as "kW-hr" and "kWh" do. Equality
    // with the units found proves that the pattern matched at least one text for each.
    for (const auto& spelling : spellings)
        unitCaptions.insert(spelling.second);
    QCOMPARE(found, unitCaptions);
    QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(u"; ")));
}

// One spelling of е and ё, as Russian technical texts write: е throughout.
void tst_Translation::russianWritesE()
{
    QStringList withYo;
    for (const LinguistMessage& message : linguistFile(u"ru"_s))
        if (message.translation.contains(u'ё') || message.translation.contains(u'Ё'))
            withYo << describe(message);
    QVERIFY2(withYo.isEmpty(), qPrintable(withYo.join(u"; ")));
}

// Russian picks its form by the last digits: 1 and 21 take the first, 3 and 4992 the second, 5 and
// 11 the third. The row for 11 matters because it ends in 1 but does not follow 21.
void tst_Translation::countedTexts_data()
{
    QTest::addColumn<int>("languageNumber");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("hours");

    QTest::newRow("Russian 1") << int(RussianLanguage) << 1 << u"1 год"_s << u"час"_s;
    QTest::newRow("Russian 3") << int(RussianLanguage) << 3 << u"3 года"_s << u"часа"_s;
    QTest::newRow("Russian 5") << int(RussianLanguage) << 5 << u"5 лет"_s << u"часов"_s;
    QTest::newRow("Russian 11") << int(RussianLanguage) << 11 << u"11 лет"_s << u"часов"_s;
    QTest::newRow("Russian 21") << int(RussianLanguage) << 21 << u"21 год"_s << u"час"_s;
    QTest::newRow("Russian 4992") << int(RussianLanguage) << 4992 << u"4992 года"_s << u"часа"_s;
    QTest::newRow("German 1") << int(GermanLanguage) << 1 << u"1 Jahr"_s << u"Stunde"_s;
    QTest::newRow("German 2") << int(GermanLanguage) << 2 << u"2 Jahre"_s << u"Stunden"_s;
    // English keeps its one word of hours whatever the count.
    QTest::newRow("English 1") << int(EnglishLanguage) << 1 << u"1 Year"_s << u"hours"_s;
    QTest::newRow("English 5") << int(EnglishLanguage) << 5 << u"5 Years"_s << u"hours"_s;
    // A language without entries takes the English forms.
    QTest::newRow("Danish 1") << int(DanishLanguage) << 1 << u"1 Year"_s << u"hours"_s;
    QTest::newRow("Danish 2") << int(DanishLanguage) << 2 << u"2 Years"_s << u"hours"_s;
}

void tst_Translation::countedTexts()
{
    QFETCH(int, languageNumber);
    QFETCH(int, count);
    QFETCH(QString, years);
    QFETCH(QString, hours);

    static constexpr MessageEntry counted[] = { QT_TRANSLATE_N_NOOP3("TFANFORM", "hours", "IDS_93") };
    TranslationTable table("TFANFORM", counted);
    table.setLanguage(languageNumber);
    // counted takes the English text itself and puts the number in place of %n, while
    // countedMessage goes by key and here returns the word alone, in the form that fits the count.
    QCOMPARE(table.counted("%n Year(s)", count), years);
    QCOMPARE(table.countedMessage(u"IDS_93"_s, count), hours);
    QVERIFY(table.countedMessage(u"IDS_94"_s, count).isEmpty());
}

// Creates a QCoreApplication without any GUI, so the tests run on a machine with no display.
QTEST_GUILESS_MAIN(tst_Translation)
#include "tst_Translation.moc"
