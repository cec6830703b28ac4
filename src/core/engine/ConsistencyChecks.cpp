#include "core/engine/ConsistencyChecks.h"

#include "core/analysis/Analysis.h"
#include "core/app/AppState.h"
#include "core/engine/BaseUnits.h"
#include "core/engine/CurveModel.h"
#include "core/form/AnalysisForm.h"
#include "core/services/Services.h"
#include "core/text/NumberText.h"
#include "core/text/TranslationTable.h"

#include <cmath>
#include <optional>

// The consistency checks of the system data (step 2) and of the curve data
// (advanced mode). Values are compared as they are entered; only the rules
// that relate a flow to the shaft power and the design head convert it.

namespace {

// A check rule: whether it fails, and the message that says so.
struct Rule
{
    bool fails;
    const char* key;
};

// A failure inside the curve check: a field that is not there, a division by
// zero, a value that is not finite or a unit without a factor.
struct CurveCheckFailure
{
};

// A field as the checks see it: its text and the number it converts to
// (0 for an empty text).
struct FieldValue
{
    bool empty = true;
    double value = 0;
};

FieldValue readField(const AnalysisForm& analysis, const char* name)
{
    FieldValue result;
    const QString key = QLatin1String(name);
    if (!analysis.has(key))
        return result;
    result.empty = analysis.text(key).isEmpty();
    result.value = TextToReal(analysis.text(key)).value;
    return result;
}

int flowUnitSelection(Application application)
{
    return application == Application::Pump ? appState().PumpFlowUnit : appState().FanFlowUnit;
}

double checkedQuotient(double numerator, double denominator)
{
    if (denominator == 0)
        throw CurveCheckFailure {};
    const double quotient = numerator / denominator;
    if (!std::isfinite(quotient))
        throw CurveCheckFailure {};
    return quotient;
}

double checkedValue(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        throw CurveCheckFailure {};
    return *value;
}

void showInformation(Analysis& analysis, const char* key)
{
    askMessage(analysis.services(), analysis.table(), QLatin1String(key), DialogKind::Information,
        DialogButton::Ok);
}

} // namespace

ConsistencyChecks::ConsistencyChecks(Analysis& analysis, const CurveModel& model)
    : m_analysis(analysis)
    , m_curveModel(model)
{
}

bool ConsistencyChecks::CheckSystemData(bool dialogs)
{
    auto field = [this](const char* name) { return readField(m_analysis.form(), name); };
    const FieldValue designHead = field("A120");
    const FieldValue setPoint = field("A121");
    const FieldValue removedDrop = field("A123");
    const FieldValue motorPower = field("A105");
    const FieldValue shaftPower = field("A122");
    const FieldValue drivePower = field("A125");

    // A design head that does not grow by a fifth when rounded to 2 decimals
    // is 0, negative or too small to work with.
    const bool headTooSmall = !designHead.empty
        && !(roundedToDecimals(designHead.value, 2) < roundedToDecimals(1.2 * designHead.value, 2));
    const Rule rules[] = {
        { headTooSmall, "IDS_01" },
        { designHead.value < removedDrop.value, "IDS_02" },
        { !designHead.empty && !setPoint.empty && setPoint.value > designHead.value, "IDS_03" },
        { !shaftPower.empty && !motorPower.empty && shaftPower.value > motorPower.value, "IDS_04" },
        { !shaftPower.empty && !drivePower.empty && shaftPower.value > drivePower.value, "IDS_05" },
        { !drivePower.empty && !motorPower.empty && motorPower.value > drivePower.value, "IDS_06" },
    };
    for (const Rule& rule : rules) {
        if (!rule.fails)
            continue;
        if (dialogs)
            showInformation(m_analysis, rule.key);
        return false;
    }
    return true;
}

bool ConsistencyChecks::CheckCurveData(bool dialogs)
{
    AnalysisForm& form = m_analysis.form();
    // A field's key; a field the form lacks fails the check.
    auto field = [&form](const char* name) {
        const QString key = QLatin1String(name);
        if (!form.has(key))
            throw CurveCheckFailure {};
        return key;
    };
    auto text = [&form, &field](const char* name) { return form.text(field(name)); };
    auto setText = [&form, &field](const char* name, const QString& text) {
        form.setText(field(name), text);
    };
    auto value = [&text](const char* name) { return TextToReal(text(name)).value; };
    auto checked = [&form, &field](const char* name) { return form.checked(field(name)); };
    // An efficiency in percent, written back with 1 decimal.
    auto writeEfficiency = [&setText](const char* name, double percent) {
        setText(name, FormatFixed(1, percent));
    };
    // A failing rule: its text in the note (unless it has none) and, when
    // asked, in a dialog.
    auto report = [this, dialogs](const char* key, bool withNote = true) {
        if (withNote)
            ShowCurveNote(GetText(m_analysis.table(), QLatin1String(key)), QLatin1String(key));
        if (dialogs)
            showInformation(m_analysis, key);
    };

    try {
        ShowCurveNote(QString());
        // The design point flow of the curve section always shows the design flow.
        setText("A153", text("A149"));

        // C0: an end point below the design flow is moved to twice the design flow.
        if (value("A159") < value("A149")) {
            showInformation(m_analysis, "IDS_10");
            setText("A159", FormatFixed(2, 2 * value("A149")));
            setText("A158", QStringLiteral("0"));
        }

        if (text("A152").isEmpty() || text("A153").isEmpty() || text("A154").isEmpty())
            return true;

        // The three points of the fan curve, as entered.
        const double f1 = value("A152");
        const double fd = value("A153");
        const double f2 = value("A154");
        const double p1 = value("A155");
        const double pd = value("A156");
        const double p2 = value("A157");

        const Rule curveRules[] = {
            { checked("HORIZ") && f1 >= fd, "IDS_60" },
            { f1 == fd && p1 != pd, "IDS_61" },
            { f1 == f2 && p1 != p2, "IDS_62" },
            { fd == f2 && pd != p2, "IDS_63" },
            { fd == f2, "IDS_64" },
            { f1 > fd && p1 >= pd, "IDS_65" },
            { f2 > fd && p2 >= pd, "IDS_66" },
            { f1 < fd && p1 <= pd, "IDS_67" },
            { f2 < fd && p2 <= pd, "IDS_68" },
        };
        for (const Rule& rule : curveRules) {
            if (rule.fails) {
                report(rule.key);
                return false;
            }
        }

        // The efficiency points: design, peak and additional, with their flows.
        const double designEfficiency = value("A144");
        const double peakEfficiency = value("A145");
        const double additionalEfficiency = value("A146");
        const double designFlow = value("A149");
        const double peakFlow = value("A150");
        const double additionalFlow = value("A151");
        const bool flowIsInput = checked("LOCKA149");

        const Application application = m_analysis.application();
        const CurveModel& model = m_curveModel;
        const double constant = flowConstant(application);
        // The flow at which the shaft power would be delivered at 100 % efficiency.
        auto fullEfficiencyFlow = [&]() {
            return checkedQuotient(constant * model.ShaftPower, model.DesignHead);
        };
        auto designFlowInBaseUnits = [&]() {
            return checkedValue(toBaseUnits(
                application, Quantity::Flow, flowUnitSelection(application), designFlow));
        };
        // The efficiency the entered design flow implies.
        auto impliedEfficiency = [&]() {
            return checkedQuotient(designFlowInBaseUnits(), fullEfficiencyFlow());
        };

        if (flowIsInput && designFlow == peakFlow && designEfficiency != peakEfficiency) {
            report("IDS_69");
            return false;
        }
        if (flowIsInput && designFlow != peakFlow && designEfficiency > peakEfficiency) {
            report("IDS_70");
            writeEfficiency("A144", designEfficiency);
            writeEfficiency("A145", peakEfficiency);
            const double percent = impliedEfficiency() * 100;
            writeEfficiency("A144", percent);
            if (percent <= peakEfficiency) {
                ShowCurveNote(QString());
                return true;
            }
            return false;
        }
        if (flowIsInput) {
            const double percent = roundedToDecimals(impliedEfficiency() * 100, 1);
            if (percent > peakEfficiency) {
                report("IDS_71");
                writeEfficiency("A144", percent);
                return false;
            }
            // Without a positive full-efficiency flow the efficiency counts as 100 %.
            const double perEfficiency = fullEfficiencyFlow();
            const double efficiency
                = perEfficiency > 0 ? checkedQuotient(designFlowInBaseUnits(), perEfficiency) : 1.0;
            if (efficiency > 1) {
                report("IDS_72");
                writeEfficiency("A144", efficiency * 100);
                return false;
            }
        }

        if (additionalFlow == peakFlow && additionalEfficiency != peakEfficiency) {
            report("IDS_73", false);
            return false;
        }
        if (additionalEfficiency > peakEfficiency || additionalEfficiency < peakEfficiency / 2) {
            report(additionalEfficiency > peakEfficiency ? "IDS_74" : "IDS_75");
            writeEfficiency("A146", additionalEfficiency);
            writeEfficiency("A145", peakEfficiency);
            return false;
        }
        if (designEfficiency > peakEfficiency && checked("LOCKA144")) {
            report("IDS_76");
            // The peak efficiency is raised to the design efficiency, and the
            // design flow follows from the design efficiency again.
            writeEfficiency("A144", designEfficiency);
            writeEfficiency("A145", designEfficiency);
            const double flow = roundedToDecimals(
                checkedQuotient(
                    model.ShaftPower * (designEfficiency * constant / 100), model.DesignHead),
                2);
            const double shown = checkedValue(
                fromBaseUnits(application, Quantity::Flow, flowUnitSelection(application), flow));
            setText("A149", FormatFixed(2, shown));
            return false;
        }
        return true;
    } catch (const CurveCheckFailure&) {
        return false;
    }
}

void ConsistencyChecks::ShowCurveNote(const QString& text, const QString& key)
{
    const bool shown = !text.isEmpty();
    AnalysisForm& form = m_analysis.form();
    form.setShown({ "NOTE1", "NOTE2", "BEVELNOTE" }, shown);
    form.setText(QStringLiteral("NOTE2"), text);
    if (shown)
        m_analysis.services().noteShown(key, text);
}
