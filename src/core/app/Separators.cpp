#include "core/app/Separators.h"

#include "core/app/AppState.h"

#include <QLocale>

void applySeparators(const QString& decimalPoint, const QString& groupSeparator)
{
    AppState& state = appState();
    // A locale may give a separator of several characters; only a single one is usable.
    if (decimalPoint.size() == 1)
        state.DecimalChar = decimalPoint.front();
    if (groupSeparator.size() == 1)
        state.ThousandChar = groupSeparator.front();
    if (state.DecimalChar == state.ThousandChar) {
        state.DecimalChar = QLatin1Char('.');
        state.ThousandChar = QLatin1Char(',');
    }
}

void ApplySystemSeparators()
{
    const QLocale locale = QLocale::system();
    applySeparators(locale.decimalPoint(), locale.groupSeparator());
}
