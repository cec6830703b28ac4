/*
 * Checks whether the input fields of step 2 are filled and writes the unit and currency captions
 * beside the fields, both according to the application state. Widgets are reached by object name
 * beneath the given form, so no pointers are kept between calls. A name that is not found counts
 * as an unfilled field in the check, but is passed over when captions are written. The captions
 * follow the pump units whenever a pump analysis is active and the fan units otherwise.
 */
#include "gui/mainwindow/StepTwoFields.h"

#include "core/app/AppState.h"
#include "gui/mainwindow/TFANFORM.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <span>

namespace {

// The captions of the unit choices of the settings, by unit code.
constexpr std::array<const char*, 5> FanPressureUnits { QT_TRANSLATE_NOOP("TFANFORM", "in wg"),
    QT_TRANSLATE_NOOP("TFANFORM", "cm wg"), QT_TRANSLATE_NOOP("TFANFORM", "Pa"),
    QT_TRANSLATE_NOOP("TFANFORM", "kPa"), QT_TRANSLATE_NOOP("TFANFORM", "mBar") };
// The position in each list is the stored unit code, so entries can't be reordered or inserted
// without changing what a code means. Code 3 is "l/s" here.
constexpr std::array<const char*, 6> FanFlowUnits { QT_TRANSLATE_NOOP("TFANFORM", "cfm"),
    QT_TRANSLATE_NOOP("TFANFORM", "m3/min"), QT_TRANSLATE_NOOP("TFANFORM", "m3/h"),
    QT_TRANSLATE_NOOP("TFANFORM", "l/s"), QT_TRANSLATE_NOOP("TFANFORM", "l/min"),
    QT_TRANSLATE_NOOP("TFANFORM", "m3/s") };
// The same code means different units for pump and fan: code 2 is "m wg" here but "Pa" in the fan
// list.
constexpr std::array<const char*, 6> PumpPressureUnits { QT_TRANSLATE_NOOP("TFANFORM", "PSI"),
    QT_TRANSLATE_NOOP("TFANFORM", "ft wg"), QT_TRANSLATE_NOOP("TFANFORM", "m wg"),
    QT_TRANSLATE_NOOP("TFANFORM", "kPa"), QT_TRANSLATE_NOOP("TFANFORM", "MPa"),
    QT_TRANSLATE_NOOP("TFANFORM", "Bar") };
// One entry shorter than the fan flow list: code 5 is "m3/s" for a fan and gives an empty caption
// for a pump.
constexpr std::array<const char*, 5> PumpFlowUnits { QT_TRANSLATE_NOOP("TFANFORM", "GPM"),
    QT_TRANSLATE_NOOP("TFANFORM", "m3/min"), QT_TRANSLATE_NOOP("TFANFORM", "m3/h"),
    QT_TRANSLATE_NOOP("TFANFORM", "l/s"), QT_TRANSLATE_NOOP("TFANFORM", "l/min") };
constexpr std::array<const char*, 2> PowerUnits { QT_TRANSLATE_NOOP("TFANFORM", "HP"),
    QT_TRANSLATE_NOOP("TFANFORM", "kW") };

// The caption of a unit code in the window's language; empty for a code
// outside the list.
QString unitCaption(QWidget* form, std::span<const char* const> captions, int code)
{
    // The size is cast to int so that the comparison stays signed. With five captions, codes 0 to
    // 4 pass, while -1 and 5 return an empty string.
    if (code < 0 || code >= int(captions.size()))
        return {};
    // The translation table belongs to the main window, so the cast succeeds only when the form is
    // that window. Any other form gets the untranslated caption.
    auto* window = qobject_cast<TFANFORM*>(form);
    return window ? window->table().text(captions[code]) : QString::fromUtf8(captions[code]);
}

void setCaption(QWidget* form, const char* name, const QString& text)
{
    const QString objectName = QLatin1String(name);
    // The same name may stand on a label, a button or a group box; the first kind found in this
    // order takes the text. With no match nothing happens.
    if (auto* label = form->findChild<QLabel*>(objectName))
        label->setText(text);
    else if (auto* button = form->findChild<QAbstractButton*>(objectName))
        button->setText(text);
    else if (auto* group = form->findChild<QGroupBox*>(objectName))
        group->setTitle(text);
}

bool allFilled(QWidget* form, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const auto* field = form->findChild<QLineEdit*>(QLatin1String(name));
        // The text is not trimmed, so a single space counts as filled.
        if (!field || field->text().isEmpty())
            return false;
    }
    return true;
}

} // namespace

bool SystemDataComplete(QWidget* form)
{
    const AppState& state = appState();
    bool complete = true;
    if (state.PumpActive)
        complete
            = allFilled(form, { "A120", "A121", "A122", "A123", "A105", "A125", "A109", "A104" });
    // These names are a subset of the pump's list, so when both analyses are active this test
    // can't change a result that the pump test has already passed.
    if (complete && state.FanActive)
        complete = allFilled(form, { "A122", "A105", "A125", "A109", "A104" });

    // This must follow the checks: an empty A109 makes this call return false for an active
    // analysis, and the "0" written here lets the next call pass if the other fields are filled.
    if (auto* driveCost = form->findChild<QLineEdit*>(QStringLiteral("A109"));
        driveCost && driveCost->text().isEmpty())
        driveCost->setText(QStringLiteral("0"));
    return complete;
}

void RefreshUnitLabels(QWidget* form)
{
    const AppState& state = appState();
    const bool pump = state.PumpActive;

    // An unknown fan pressure code falls back to the first unit; any other
    // unknown code shows no unit.
    const int fanPressure
        = state.FanPressureUnit >= 0 && state.FanPressureUnit < int(FanPressureUnits.size())
        ? state.FanPressureUnit
        : 0;
    const QString pressure = pump ? unitCaption(form, PumpPressureUnits, state.PumpPressureUnit)
                                  : unitCaption(form, FanPressureUnits, fanPressure);
    const QString flow = pump ? unitCaption(form, PumpFlowUnits, state.PumpFlowUnit)
                              : unitCaption(form, FanFlowUnits, state.FanFlowUnit);
    const QString power = unitCaption(form, PowerUnits, state.PowerUnit);

    for (const char* name : { "A120Ext", "A121Ext", "A123Ext", "A155Ext", "A156Ext", "A157Ext" })
        setCaption(form, name, pressure);
    for (const char* name : { "A122Ext", "A105Ext", "A125Ext" })
        setCaption(form, name, power);
    for (const char* name : { "A109Ext", "A104Ext" })
        setCaption(form, name, state.CurrencySymbol);
    // With "$" and power code 1 this reads "$/kW"; an unknown power code leaves "$/".
    setCaption(form, "A108Ext", state.CurrencySymbol + QLatin1Char('/') + power);
    for (const char* name :
        { "A149Ext", "A150Ext", "A151Ext", "A152Ext", "A153Ext", "A154Ext", "A158Ext", "A159Ext" })
        setCaption(form, name, flow);

    // The word is copied from another label of the form, so G2 shows it exactly as that label does
    // at this moment. Without that label G2 keeps its text.
    const auto* word = form->findChild<QLabel*>(
        pump ? QStringLiteral("PumpCurve_Word") : QStringLiteral("FanCurve_Word"));
    if (word)
        setCaption(form, "G2", word->text());
}
