#pragma once

#include <QString>
#include <span>

// Languages of the translation tables, numbered as the tables number them.
enum LanguageNumber {
    EnglishLanguage = 1,
    DanishLanguage,
    GermanLanguage,
    FrenchLanguage,
    SpanishLanguage,
    PortugueseLanguage,
    ItalianLanguage,
    KoreanLanguage,
    ChineseLanguage,
    RussianLanguage,
};

// The table language for the program's Language setting: 0 English, 1 German,
// 2 Russian, anything else English.
int languageNumberFor(int language);

// "en", "da", "de", ... for the ten language numbers; "en" for any other number.
QString languageCode(int languageNumber);

// One message of a table: its English text and its key (IDS_nn). Declared with
// QT_TRANSLATE_NOOP3(context, english, key) so lupdate collects it.
struct MessageEntry
{
    const char* english;
    const char* key;
};

// The translation table of one window: its messages by key and the entries of
// its components, looked up in the window's context of the Linguist files.
// English is the source language, so an empty entry falls back to English.
class TranslationTable
{
public:
    TranslationTable(const char* context, std::span<const MessageEntry> messages);

    const char* context() const { return m_context; }
    int language() const { return m_language; }
    void setLanguage(int languageNumber);

    // The entry of the active language for a component text given in English;
    // empty when the language has none (English itself always has the source).
    QString entryFor(const QString& english) const;

    // The text of the active language for a text given in English: its entry,
    // or the English text when the language has none.
    QString text(const char* english) const;

    // The message text of a key in the active language, English when the
    // language has no entry, empty for an unknown key.
    QString message(const QString& key) const;

    // The English text of a key, empty for an unknown key.
    QString englishMessage(const QString& key) const;

    // The form of a message that counts n (a numerus entry, declared with
    // QT_TRANSLATE_N_NOOP3): Qt's plural form of the active language for n,
    // the English text when the language has none; empty for an unknown key.
    QString countedMessage(const QString& key, int n) const;

    // A numerus text of the table's context for a count n, "%n" replaced by
    // the count: the plural form of the active language, else English's own
    // forms (its Linguist file holds them), else the text as given.
    QString counted(const char* english, int n) const;

    std::span<const MessageEntry> messages() const { return m_messages; }

private:
    const char* m_context;
    std::span<const MessageEntry> m_messages;
    int m_language = EnglishLanguage;
};

// Looks a message key up in a table (see TranslationTable::message).
QString GetText(const TranslationTable& table, const QString& key);

// The entry of a text in any context for a language; empty when there is none.
QString translatedEntry(int languageNumber, const char* context, const char* english,
    const char* disambiguation = nullptr);
