/*
 * Carries values between the form's text and the numbers the engine calculates with. A read goes
 * from text to number and on to base units; a write takes the opposite way, through the display
 * unit to text with fixed decimals. The number functions all pass through text() or setText(), so
 * a missing field, an unusable number and a failed conversion reach the caller as the same
 * EngineFailure. Captions and visibility are less strict: a name the form lacks raises nothing
 * there.
 */
#include "core/engine/EngineFields.h"

#include "core/analysis/Analysis.h"
#include "core/form/AnalysisForm.h"
#include "core/text/NumberText.h"
#include "core/text/TranslationTable.h"

#include <cmath>
#include <optional>

// The application is stored at construction, while the display unit is asked for again at each
// conversion.
EngineFields::EngineFields(Analysis& analysis)
    : m_table(analysis.table())
    , m_form(analysis.form())
    , m_application(analysis.application())
{
}

QString EngineFields::text(const char* name) const
{
    const QString key = QLatin1String(name);
    if (!m_form.has(key))
        throw EngineFailure {};
    return m_form.text(key);
}

void EngineFields::setText(const char* name, const QString& text) const
{
    const QString key = QLatin1String(name);
    if (!m_form.has(key))
        throw EngineFailure {};
    m_form.setText(key, text);
}

double EngineFields::value(const char* name) const
{
    const double number = TextToReal(text(name)).value;
    if (!std::isfinite(number))
        throw EngineFailure {};
    return number;
}

double EngineFields::base(const char* name, Quantity quantity) const
{
    const std::optional<double> converted
        = toBaseUnits(m_application, quantity, displayUnit(m_application, quantity), value(name));
    if (!converted || !std::isfinite(*converted))
        throw EngineFailure {};
    return *converted;
}

void EngineFields::writeBase(
    const char* name, Quantity quantity, double baseValue, int decimals) const
{
    // Conversion and check come before setText, so a failure leaves the field with its former
    // text.
    const std::optional<double> shown
        = fromBaseUnits(m_application, quantity, displayUnit(m_application, quantity), baseValue);
    if (!shown || !std::isfinite(*shown))
        throw EngineFailure {};
    setText(name, FormatFixed(decimals, *shown));
}

void EngineFields::write(const char* name, double number, int decimals) const
{
    if (!std::isfinite(number))
        throw EngineFailure {};
    setText(name, FormatFixed(decimals, number));
}

bool EngineFields::checked(const char* name) const
{
    return m_form.checked(QLatin1String(name));
}

void EngineFields::setCaption(const QString& name, const QString& caption) const
{
    if (m_form.has(name))
        m_form.setText(name, caption);
}

QString EngineFields::nameCaption(const HiddenCaption& name) const
{
    // The form's own label wins, because setCaption may have changed it; the translated English
    // name is the fallback.
    const QString key = QLatin1String(name.label);
    if (m_form.has(key))
        return m_form.text(key);
    return m_table.text(name.english);
}

void EngineFields::setShown(std::initializer_list<const char*> names, bool visible) const
{
    for (const char* name : names)
        if (m_form.has(QLatin1String(name)))
            m_form.setShown(QLatin1String(name), visible);
}
