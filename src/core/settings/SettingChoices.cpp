/*
 * Turns the numeric codes of units and currencies into captions, and the power unit into its
 * factor. The unit lists hold English source texts marked for translation: unitChoiceCaption picks
 * one by its code, and unitText looks up the translation of such a text. The functions keep no
 * state; the language is passed in as a number.
 */
#include "core/settings/SettingChoices.h"

#include "core/text/TranslationTable.h"

#include <QtGlobal>
#include <array>
#include <span>

namespace {

// In this and the following lists a code is the position of its caption: fan pressure code 2 is
// "Pa". Moving an entry would give existing codes another unit.
constexpr std::array<const char*, 5> FanPressureUnits { QT_TRANSLATE_NOOP("TFANFORM", "in wg"),
    QT_TRANSLATE_NOOP("TFANFORM", "cm wg"), QT_TRANSLATE_NOOP("TFANFORM", "Pa"),
    QT_TRANSLATE_NOOP("TFANFORM", "kPa"), QT_TRANSLATE_NOOP("TFANFORM", "mBar") };
constexpr std::array<const char*, 6> FanFlowUnits { QT_TRANSLATE_NOOP("TFANFORM", "cfm"),
    QT_TRANSLATE_NOOP("TFANFORM", "m3/min"), QT_TRANSLATE_NOOP("TFANFORM", "m3/h"),
    QT_TRANSLATE_NOOP("TFANFORM", "l/s"), QT_TRANSLATE_NOOP("TFANFORM", "l/min"),
    QT_TRANSLATE_NOOP("TFANFORM", "m3/s") };
constexpr std::array<const char*, 6> PumpPressureUnits { QT_TRANSLATE_NOOP("TFANFORM", "PSI"),
    QT_TRANSLATE_NOOP("TFANFORM", "ft wg"), QT_TRANSLATE_NOOP("TFANFORM", "m wg"),
    QT_TRANSLATE_NOOP("TFANFORM", "kPa"), QT_TRANSLATE_NOOP("TFANFORM", "MPa"),
    QT_TRANSLATE_NOOP("TFANFORM", "Bar") };
constexpr std::array<const char*, 5> PumpFlowUnits { QT_TRANSLATE_NOOP("TFANFORM", "GPM"),
    QT_TRANSLATE_NOOP("TFANFORM", "m3/min"), QT_TRANSLATE_NOOP("TFANFORM", "m3/h"),
    QT_TRANSLATE_NOOP("TFANFORM", "l/s"), QT_TRANSLATE_NOOP("TFANFORM", "l/min") };
constexpr std::array<const char*, 2> PowerUnits { QT_TRANSLATE_NOOP("TFANFORM", "HP"),
    QT_TRANSLATE_NOOP("TFANFORM", "kW") };

std::span<const char* const> captions(UnitChoice choice)
{
    switch (choice) {
    case UnitChoice::FanPressure:
        return FanPressureUnits;
    case UnitChoice::FanFlow:
        return FanFlowUnits;
    case UnitChoice::PumpPressure:
        return PumpPressureUnits;
    case UnitChoice::PumpFlow:
        return PumpFlowUnits;
    case UnitChoice::Power:
        // Power leaves the switch for the return below, which also gives the function a result for
        // a value outside the enumeration.
        break;
    }
    return PowerUnits;
}

} // namespace

const char* unitChoiceCaption(UnitChoice choice, int code)
{
    const std::span<const char* const> list = captions(choice);
    // A code outside the list gives a null pointer, which the caller must check for: code 5 is
    // "m3/s" for fan flow, but null for pump flow, whose list ends at 4.
    return code >= 0 && code < int(list.size()) ? list[std::size_t(code)] : nullptr;
}

QString unitText(const QString& english, int languageNumber)
{
    const QByteArray source = english.toUtf8();
    const QString entry = translatedEntry(languageNumber, "TFANFORM", source.constData());
    // Without a translation the English text itself is shown, never an empty caption.
    return entry.isEmpty() ? english : entry;
}

// Agrees with the order of PowerUnits, but any code other than 1 counts as HP here instead of
// giving null.
QString powerUnitCaption(int powerUnit)
{
    return powerUnit == 1 ? QStringLiteral("kW") : QStringLiteral("HP");
}

// The kilowatts in one unit of power: 10 HP times 0.746 are 7.46 kW, while kW stay as they are.
double powerFactorFor(int powerUnit)
{
    return powerUnit == 1 ? 1.0 : 0.746;
}

// The user-defined currency, code 3, would come out as "$" here, so callers must put in the user's
// text themselves, as LoadSettings and SaveSettings do.
QString currencyCaption(int currencyCode)
{
    switch (currencyCode) {
    case 1:
        return QStringLiteral("GBP");
    case 2:
        return QStringLiteral("€");
    default:
        return QStringLiteral("$");
    }
}
