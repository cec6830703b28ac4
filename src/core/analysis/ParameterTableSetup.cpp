/*
 * Hands the parameter table of an analysis to RegisterParameters and turns a returned fault text
 * into an error box followed by terminate(1).
 */
#include "core/analysis/ParameterTableSetup.h"

#include "core/analysis/Analysis.h"
#include "core/analysis/StepTwoFields.h"
#include "core/params/ParameterRegistration.h"
#include "core/services/Services.h"

bool registerParameterTable(Analysis& analysis, bool refresh)
{
    if (const std::optional<QString> fault = RegisterParameters(analysis.parameters(), refresh, analysis.state())) {
        MessageRequest request;
        request.text = *fault;
        request.kind = DialogKind::Error;
        request.buttons = DialogButton::Ok;
        request.table = &analysis.table();
        analysis.services().showMessageDialog(request);
        analysis.services().terminate(1);
        return false;
    }
    // Reached only when registration reported no fault; registering the start-up set leaves the
    // labels as they are.
    if (refresh)
        RefreshUnitLabels(analysis);
    return true;
}
