#pragma once

#include <QList>
#include <QString>

class AnalysisForm;
class TranslationTable;

// Switches the captions of a form between the languages of its translation
// table, as a window switches the texts of its widgets: the first switch
// takes the texts it finds as the English source entries (the captions of
// the components marked as translated, and the titles, axis captions and
// legend names of the charts); every switch gives each the table's entry in
// the new language. A text whose entry is empty in the new language stays as
// it is, and a text without a letter (a number a label shows) is never
// switched.
class FormTranslation
{
public:
    FormTranslation(AnalysisForm& form, TranslationTable& table);

    // Applies the table's entries of a language (1..10).
    void setLanguage(int languageNumber);

    // Takes the English source texts of another form's translation, for a
    // form that starts as a copy of that form (its texts may be switched
    // already, so they are no longer the source).
    void takeEnglishTextsOf(const FormTranslation& other);

private:
    enum class Part { Caption, ChartTitle, BottomTitle, LeftTitle, Legend };

    struct Entry
    {
        QString component;
        Part part = Part::Caption;
        int series = 0;
        QString english;
    };

    void takeEnglishTexts();
    void add(const QString& component, Part part, const QString& english, int series = 0);
    void apply(const Entry& entry, const QString& text);

    AnalysisForm& m_form;
    TranslationTable& m_table;
    QList<Entry> m_entries;
    bool m_taken = false;
};
