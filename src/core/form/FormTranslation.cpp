/*
 * Keeps a list of the form's English texts, each with the place it came from, and writes their
 * translations back to those places. The list is filled once, by the first language switch or from
 * another form's translation, and each later switch looks up the same English texts. Going from
 * one language to another therefore never depends on what the form shows at the moment.
 */
#include "core/form/FormTranslation.h"

#include "core/form/AnalysisForm.h"
#include "core/text/TranslationTable.h"

#include <algorithm>

namespace {

// "120" and an empty text have no letter and are left alone; "120 m" has one and is translated.
bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

FormTranslation::FormTranslation(AnalysisForm& form, TranslationTable& table)
    : m_form(form)
    , m_table(table)
{
}

void FormTranslation::add(const QString& component, Part part, const QString& english, int series)
{
    if (hasLetter(english))
        m_entries.append({ component, part, series, english });
}

void FormTranslation::takeEnglishTexts()
{
    const ChartData noChart;
    m_form.forEachComponent([this, &noChart](const QString& name,
                                const AnalysisForm::Traits& traits, const QString& text,
                                const ChartData& chart) {
        if (traits.translated)
            add(name, Part::Caption, text);
        if (chart == noChart)
            return;
        add(name, Part::ChartTitle, chart.title);
        add(name, Part::BottomTitle, chart.bottom.title);
        add(name, Part::LeftTitle, chart.left.title);
        for (int i = 0; i < chart.series.size(); ++i)
            add(name, Part::Legend, chart.series.at(i).legend, i);
    });
    // Switched in the order of the component names; sorting the entries
    // rather than every name keeps the parts of a chart in their order.
    std::stable_sort(m_entries.begin(), m_entries.end(),
        [](const Entry& a, const Entry& b) { return a.component < b.component; });
    // Set even when no text was found, so the form must have its components and charts before the
    // first switch.
    m_taken = true;
}

void FormTranslation::takeEnglishTextsOf(const FormTranslation& other)
{
    m_entries = other.m_entries;
    m_taken = other.m_taken;
}

void FormTranslation::apply(const Entry& entry, const QString& text)
{
    if (entry.part == Part::Caption) {
        m_form.setText(entry.component, text);
        return;
    }
    // Works on a copy, since the form's reference lasts only until its next change, and setChart()
    // takes the whole chart.
    ChartData chart = m_form.chart(entry.component);
    switch (entry.part) {
    case Part::ChartTitle:
        chart.title = text;
        break;
    case Part::BottomTitle:
        chart.bottom.title = text;
        break;
    case Part::LeftTitle:
        chart.left.title = text;
        break;
    case Part::Legend:
        // The entry remembers the series by position, and the chart may have fewer series now than
        // when its texts were taken.
        if (entry.series < chart.series.size())
            chart.series[entry.series].legend = text;
        break;
    case Part::Caption:
        break;
    }
    m_form.setChart(entry.component, chart);
}

void FormTranslation::setLanguage(int languageNumber)
{
    // Must come before the loop below, which overwrites the English texts in the form.
    if (!m_taken)
        takeEnglishTexts();
    m_table.setLanguage(languageNumber);
    for (const Entry& entry : std::as_const(m_entries)) {
        const QString text = m_table.entryFor(entry.english);
        if (!text.isEmpty())
            apply(entry, text);
    }
}
