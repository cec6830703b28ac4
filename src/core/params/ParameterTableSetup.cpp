/*
 * Runs the parameter registration, reports a fault through the services and, on a refresh, passes
 * the table on to the unit labels.
 */
#include "core/params/ParameterTableSetup.h"

#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/params/ParameterRegistration.h"
#include "core/services/Services.h"


bool registerParameterTable(
    Services& services, const TranslationTable& table, AnalysisForm& form, bool refresh)
{
    if (const std::optional<QString> fault = RegisterParameters(refresh)) {
        MessageRequest request;
        request.text = *fault;
        request.kind = DialogKind::Error;
        request.buttons = DialogButton::Ok;
        request.table = &table;
        services.showMessageDialog(request);
        services.terminate(1);
        return false;
    }
    // Reached only when registration gave no fault, so the labels never follow a failed refresh.
    if (refresh)
        RefreshUnitLabels(form, table);
    return true;
}
