/*
 * Keeps one snapshot of the curve fields so that a reset to defaults can be undone once. A reset
 * calls aboutToReset while the form still holds the old entries and derived once the defaults are
 * in it. The baseline decides whether entries count as the user's own: data from a file does, data
 * after derived does when it differs from those defaults, and with no baseline nothing is
 * remembered.
 */
#include "core/engine/CurveReset.h"

#include "core/analysis/Analysis.h"

namespace {

constexpr int FirstCurveField = 144;
constexpr int LastCurveField = 159;

QString curveField(int number)
{
    return QStringLiteral("A%1").arg(number);
}

// The fields that follow from others: the control efficiencies, the design
// point of the curve section.
bool derivedField(int number)
{
    return number == 147 || number == 148 || number == 153 || number == 156;
}

} // namespace

CurveReset::CurveReset(Analysis& analysis)
    : m_analysis(analysis)
{
}

CurveReset::Entries CurveReset::capture() const
{
    const AnalysisForm& form = m_analysis.form();
    Entries entries;
    // Texts are added in field order, so field n sits at index n - 144; entriesDiffer and Undo
    // rely on this.
    for (int number = FirstCurveField; number <= LastCurveField; ++number)
        entries.texts << form.text(curveField(number));
    entries.efficiencyIsInput = form.checked(QStringLiteral("LOCKA144"));
    return entries;
}

bool CurveReset::entriesDiffer(const Entries& a, const Entries& b)
{
    // Once the locks are known to be equal, both snapshots have the same entered field, so looking
    // at a's lock is enough to choose between 144 and 149 below.
    if (a.efficiencyIsInput != b.efficiencyIsInput)
        return true;
    for (int number = FirstCurveField; number <= LastCurveField; ++number) {
        // Of the design point, the efficiency or the flow is entered.
        if (derivedField(number) || number == (a.efficiencyIsInput ? 149 : 144))
            continue;
        const qsizetype i = number - FirstCurveField;
        if (a.texts.at(i) != b.texts.at(i))
            return true;
    }
    return false;
}

void CurveReset::aboutToReset()
{
    const Entries entries = capture();
    const bool own = m_baseline == Baseline::File
        || (m_baseline == Baseline::Defaults && entriesDiffer(entries, m_defaults));
    // Entries equal to the defaults keep an earlier undo: it still brings
    // back what the user entered before.
    if (own)
        m_remembered = entries;
}

void CurveReset::derived()
{
    m_defaults = capture();
    m_baseline = Baseline::Defaults;
    showNote(m_remembered.has_value());
}

void CurveReset::fileRead()
{
    m_baseline = Baseline::File;
    m_remembered.reset();
    showNote(false);
}

void CurveReset::clear()
{
    m_baseline = Baseline::Nothing;
    m_remembered.reset();
    showNote(false);
}

void CurveReset::Undo()
{
    if (!m_remembered)
        return;
    // Copied out before the optional is emptied. The baseline and defaults stay as they are, so
    // restored entries that differ from the defaults are remembered again at the next reset.
    const Entries entries = *m_remembered;
    m_remembered.reset();
    showNote(false);

    AnalysisForm& form = m_analysis.form();
    form.setChecked(entries.efficiencyIsInput ? QStringLiteral("LOCKA144")
                                              : QStringLiteral("LOCKA149"),
        true);
    // Runs before the texts are restored, so that the remembered entries have the last word in
    // these fields.
    m_analysis.inputFields().LOCKA144Click();
    for (int number = FirstCurveField; number <= LastCurveField; ++number)
        form.setText(curveField(number), entries.texts.at(number - FirstCurveField));
    if (m_analysis.state().analysisActive())
        m_analysis.state().Modified = true;
    // Comes last because the lock and all the texts must be back in the form by then.
    m_analysis.inputFields().followCurveData();
}

void CurveReset::retranslate()
{
    if (m_remembered)
        showNote(true);
}

void CurveReset::showNote(bool shown)
{
    AnalysisForm& form = m_analysis.form();
    const QString text = shown
        ? m_analysis.table().text(QT_TRANSLATE_NOOP("TFANFORM",
              "The curve data was reset to its defaults because the design head or the shaft "
              "power changed."))
        : QString();
    for (const char* note : { "CurveResetNote", "CurveResetNote2" }) {
        form.setText(QLatin1String(note), text);
        form.setShown(QLatin1String(note), shown);
    }
    for (const char* button : { "CurveResetUndo", "CurveResetUndo2" })
        form.setShown(QLatin1String(button), shown);
}
