#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QObject;
class QWidget;
class TranslationTable;

// Switches the texts of a window's components between the languages of its
// translation table. The window is built with its English texts; the first
// switch takes them as the source entries: captions, titles, hints,
// placeholder texts and list entries of every component, and the titles,
// axis captions and series names of its charts. The captions and charts of
// the components bound to an analysis form are the form's: the form switches
// them (FormTranslation). A component whose entry is empty in the new
// language keeps its current text. Components marked with the dynamic
// property "translatable" = false, and texts without a letter (the numbers a
// label shows), are never switched. The items of a combo box with the
// dynamic property "countedItems" (a numerus text) count the number each
// holds as its data: they take the plural form of their count.
class WindowTranslation
{
public:
    WindowTranslation(QWidget* window, TranslationTable& table);

    // SetLanguage: applies the table's entries of a language (1..10).
    void setLanguage(int languageNumber);

    // A view built into the window with its English texts after the first
    // switch: its texts join the others and take the language in use.
    void addView(QWidget* view);

    TranslationTable& table() { return m_table; }
    const TranslationTable& table() const { return m_table; }

private:
    struct Entry
    {
        QPointer<QObject> component;
        std::function<void(const QString&)> apply;
        QString english;
        int count = -1; // the number a counted item shows, -1 for a plain text
    };

    void takeEnglishTexts(QWidget* root);
    void apply(qsizetype firstEntry);
    void addEntry(
        QObject* component, const QString& english, std::function<void(const QString&)> apply);

    QWidget* m_window;
    TranslationTable& m_table;
    QList<Entry> m_entries;
    bool m_taken = false;
};
