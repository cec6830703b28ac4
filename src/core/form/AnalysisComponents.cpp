/*
 * Applies the tables of component names to a form: they give its radio groups, decide which names
 * the analysis file keeps, and lead from the checked button to its comparison system.
 */
#include "core/form/AnalysisComponents.h"

#include "core/form/AnalysisForm.h"

#include <initializer_list>

void defineAnalysisComponents(AnalysisForm& form)
{
    QStringList systems;
    for (const ComparisonSystemButton& entry : ComparisonSystems)
        systems << QLatin1String(entry.button);
    form.addExclusiveGroup(systems);
    form.addExclusiveGroup({ QStringLiteral("LOCKA144"), QStringLiteral("LOCKA149") });
}

bool keptInAnalysisFile(const QString& name)
{
    // Generic, so that the same loop takes the name arrays and the initializer list below. The
    // match is exact, including case.
    const auto among = [&name](const auto& names) {
        for (const auto& entry : names)
            if (name == QLatin1String(entry))
                return true;
        return false;
    };
    for (const ComparisonSystemButton& entry : ComparisonSystems)
        if (name == QLatin1String(entry.button))
            return true;
    return among(CustomerFields) || among(OtherCostNames)
        || among(std::initializer_list<const char*> {
            "QNUM", "QNUM1", "HORIZ", "LOCKA144", "LOCKA149" });
}

ComparisonSystem checkedComparisonSystem(const AnalysisForm& form)
{
    // The first checked button in table order decides. The group set up in
    // defineAnalysisComponents lets setChecked leave at most one of them checked.
    for (const ComparisonSystemButton& entry : ComparisonSystems)
        if (form.checked(QLatin1String(entry.button)))
            return entry.system;
    return ComparisonSystem::None;
}
