/*
 * Registers the parameter table and, on a refresh, writes the currency symbol and power unit from
 * the application state into the window's unit labels. The labels are found by object name, so
 * they must exist in the window before a refresh. A registration fault is reported and ends in a
 * false result, with the captions left alone.
 */
#include "gui/params/ParameterTableSetup.h"

#include "core/app/AppState.h"
#include "core/params/ParameterRegistration.h"
#include "gui/services/Services.h"

#include <QLabel>
#include <QWidget>

// A name without a label in the window is passed over silently, so a misspelt name shows only as a
// caption that never changes.
static void setCaption(QWidget* window, const QString& name, const QString& caption)
{
    if (auto* label = window->findChild<QLabel*>(name))
        label->setText(caption);
}

void refreshParameterUnitCaptions(QWidget* window)
{
    const AppState& state = appState();
    for (int i = 1; i <= 18; ++i)
        setCaption(window, QStringLiteral("E%1").arg(i), state.CurrencySymbol);
    setCaption(window, QStringLiteral("A104Ext"), state.CurrencySymbol);
    setCaption(window, QStringLiteral("A109Ext"), state.CurrencySymbol);
    setCaption(window, QStringLiteral("A108Ext"),
        state.CurrencySymbol + QLatin1Char('/') + state.PowerUnitText);
    for (const char* name : { "A105Ext", "A122Ext", "A125Ext" })
        setCaption(window, QLatin1String(name), state.PowerUnitText);
}

bool registerParameterTable(
    Services& services, const TranslationTable& table, QWidget* window, bool refresh)
{
    if (const std::optional<QString> fault = RegisterParameters(refresh)) {
        MessageRequest request;
        request.text = *fault;
        request.kind = DialogKind::Error;
        request.buttons = DialogButton::Ok;
        request.table = &table;
        services.showMessageDialog(request);
        // The false result below still tells the caller to stop should terminate() return here.
        services.terminate(1);
        return false;
    }
    if (refresh)
        refreshParameterUnitCaptions(window);
    return true;
}
