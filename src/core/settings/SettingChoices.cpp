#include "core/settings/SettingChoices.h"

QString powerUnitCaption(int powerUnit)
{
    return powerUnit == 1 ? QStringLiteral("kW") : QStringLiteral("HP");
}

double powerFactorFor(int powerUnit)
{
    return powerUnit == 1 ? 1.0 : 0.746;
}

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
