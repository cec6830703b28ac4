/*
 * Looks program texts up in the compiled Linguist files. A TranslationTable keeps a context, a
 * span of messages and a language number, and its lookups pass these to translatedEntry or
 * numerusEntry, which reach the files through translatorFor. A message key is first resolved to
 * its English text, since the files are searched by that text. The message and text lookups fall
 * back to English, while entryFor and translatedEntry hand back an empty string so the caller can
 * tell that nothing was found. Loaded translators and component entries sit in function statics
 * that all tables share.
 */
#include "core/text/TranslationTable.h"

#include "core/text/NameHash.h"

#include <QTranslator>
#include <array>
#include <memory>
#include <vector>

int languageNumberFor(int language)
{
    switch (language) {
    case 1:
        return GermanLanguage;
    case 2:
        return RussianLanguage;
    default:
        return EnglishLanguage;
    }
}

QString languageCode(int languageNumber)
{
    static const std::array<const char*, 10> codes { "en", "da", "de", "fr", "es", "pt", "it", "ko",
        "zh", "ru" };
    if (languageNumber < 1 || languageNumber > 10)
        return QStringLiteral("en");
    return QString::fromLatin1(codes[languageNumber - 1]);
}

// The compiled Linguist file of a language, loaded once from the resources.
static const QTranslator& translatorFor(int languageNumber)
{
    static std::array<std::unique_ptr<QTranslator>, 10> translators;
    // Numbers outside 1 to 10 share English's slot: 10 gives index 9, but 11 gives index 0.
    const int index = (languageNumber >= 1 && languageNumber <= 10) ? languageNumber - 1 : 0;
    // The slot is filled even when loading fails, so a missing file is tried once and its lookups
    // then come back empty.
    if (!translators[index]) {
        translators[index] = std::make_unique<QTranslator>();
        // A language without a compiled file simply has no entries.
        (void)translators[index]->load(
            QStringLiteral(":/i18n/ampelon_") + languageCode(index + 1) + QStringLiteral(".qm"));
    }
    return *translators[index];
}

QString translatedEntry(
    int languageNumber, const char* context, const char* english, const char* disambiguation)
{
    // The source text is itself the English entry. English's compiled file matters to
    // numerusEntry, for its plural forms.
    if (languageNumber == EnglishLanguage)
        return QString::fromUtf8(english);
    return translatorFor(languageNumber).translate(context, english, disambiguation);
}

TranslationTable::TranslationTable(const char* context, std::span<const MessageEntry> messages)
    : m_context(context)
    , m_messages(messages)
{
}

void TranslationTable::setLanguage(int languageNumber)
{
    m_language = (languageNumber >= 1 && languageNumber <= 10) ? languageNumber : EnglishLanguage;
}

// The entries of component texts of one context in one language, each looked
// up once per run: a form switches all its texts at every start, and
// ampelon-cli starts afresh for every file. The compiled files never change
// while the program runs.
static NameTable<QString>& componentEntries(const char* context, int languageNumber)
{
    struct Entries
    {
        QByteArray context;
        int languageNumber;
        NameTable<QString> texts;
    };
    static std::vector<Entries> cache;
    // Contexts are compared by their characters, not by pointer, so tables with equal context
    // texts share their entries.
    for (Entries& entries : cache)
        if (entries.languageNumber == languageNumber && entries.context == context)
            return entries.texts;
    return cache.emplace_back(Entries { context, languageNumber, {} }).texts;
}

QString TranslationTable::entryFor(const QString& english) const
{
    // This reference holds only until the next componentEntries call, whose emplace_back may move
    // the cached elements.
    NameTable<QString>& entries = componentEntries(m_context, m_language);
    const auto found = entries.find(english);
    if (found != entries.end())
        return found->second;
    const QByteArray source = english.toUtf8();
    // An empty result is stored too, so a text without an entry is not searched for again.
    return entries.emplace(english, translatedEntry(m_language, m_context, source.constData()))
        .first->second;
}

QString TranslationTable::text(const char* english) const
{
    const QString entry = translatedEntry(m_language, m_context, english);
    return entry.isEmpty() ? QString::fromUtf8(english) : entry;
}

// Searches in table order, so the first of two equal keys wins. The result points into the
// caller's messages.
static const MessageEntry* findMessage(std::span<const MessageEntry> messages, const QString& key)
{
    for (const MessageEntry& entry : messages)
        if (QLatin1String(entry.key) == key)
            return &entry;
    return nullptr;
}

QString TranslationTable::message(const QString& key) const
{
    const MessageEntry* entry = findMessage(m_messages, key);
    if (!entry)
        return {};
    // The key serves as disambiguation, so two keys with the same English text can have different
    // translations.
    const QString text = translatedEntry(m_language, m_context, entry->english, entry->key);
    return text.isEmpty() ? QString::fromUtf8(entry->english) : text;
}

QString TranslationTable::englishMessage(const QString& key) const
{
    const MessageEntry* entry = findMessage(m_messages, key);
    return entry ? QString::fromUtf8(entry->english) : QString();
}

// A numerus entry for a count; a language without one takes English's forms.
static QString numerusEntry(
    int languageNumber, const char* context, const char* english, const char* key, int n)
{
    // The translator picks the form for n by the language's plural rule but leaves "%n" in the
    // text; counted fills it in, countedMessage does not.
    QString entry = translatorFor(languageNumber).translate(context, english, key, n);
    if (entry.isEmpty() && languageNumber != EnglishLanguage)
        entry = translatorFor(EnglishLanguage).translate(context, english, key, n);
    return entry.isEmpty() ? QString::fromUtf8(english) : entry;
}

QString TranslationTable::countedMessage(const QString& key, int n) const
{
    const MessageEntry* entry = findMessage(m_messages, key);
    if (!entry)
        return {};
    return numerusEntry(m_language, m_context, entry->english, entry->key, n);
}

QString TranslationTable::counted(const char* english, int n) const
{
    return numerusEntry(m_language, m_context, english, nullptr, n)
        .replace(QLatin1String("%n"), QString::number(n));
}

QString GetText(const TranslationTable& table, const QString& key)
{
    return table.message(key);
}
