#include "core/text/TranslationTable.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// A few messages of the main window's table, declared as the window declares them.
const std::array<MessageEntry, 2> mainWindowMessages { {
    QT_TRANSLATE_NOOP3("TFANFORM", "Exit Program?", "IDS_55"),
    QT_TRANSLATE_NOOP3("TFANFORM", "A message no language has", "IDS_999"),
} };

const QStringList linguistFileCodes { u"en"_s, u"da"_s, u"de"_s, u"fr"_s, u"es"_s, u"pt"_s, u"it"_s,
    u"ko"_s, u"zh"_s, u"ru"_s };

// One message of a Linguist file: context, source text and comment (the key).
struct LinguistMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool unfinished = false;
};

// Reads the messages of a Linguist file; an empty list with the error in *error on failure.
QList<LinguistMessage> readLinguistFile(const QString& path, QString* language, QString* error)
{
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
            context = xml.readElementText();
        } else if (name == u"message") {
            LinguistMessage message;
            message.context = context;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"comment") {
                    message.comment = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    const QString type = xml.attributes().value(u"type"_s).toString();
                    message.unfinished = !type.isEmpty(); // unfinished, vanished or obsolete
                    message.translation
                        = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages << message;
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return {};
    }
    return messages;
}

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
    void russianIsComplete();
};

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
    QCOMPARE(table.englishMessage(u"IDS_55"_s), u"Exit Program?"_s);
}

void tst_Translation::unknownKeyIsEmptyInEveryLanguage()
{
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
    QSet<QString> reference;
    for (const QString& code : linguistFileCodes) {
        const QString path = folder.filePath(u"ampelon_"_s + code + u".ts"_s);
        QString language, error;
        const QList<LinguistMessage> messages = readLinguistFile(path, &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(path + u": "_s + error));
        QVERIFY2(!messages.isEmpty(), qPrintable(path));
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
        QStringList missing = (reference - keys).values();
        QStringList extra = (keys - reference).values();
        missing.sort();
        extra.sort();
        QVERIFY2(
            missing.isEmpty(), qPrintable(u"missing in "_s + code + u": "_s + missing.join(u"; ")));
        QVERIFY2(extra.isEmpty(), qPrintable(u"only in "_s + code + u": "_s + extra.join(u"; ")));
    }
}

void tst_Translation::russianIsComplete()
{
    const QString path
        = qEnvironmentVariable("AMPELON_SOURCE_DIR") + u"/resources/translations/ampelon_ru.ts"_s;
    QString language, error;
    const QList<LinguistMessage> messages = readLinguistFile(path, &language, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());

    QStringList untranslated;
    for (const LinguistMessage& message : messages)
        if (message.unfinished || message.translation.trimmed().isEmpty())
            untranslated << describe(message);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u"; ")));
}

QTEST_GUILESS_MAIN(tst_Translation)
#include "tst_Translation.moc"
