#include "core/form/AnalysisComponents.h"

#include "core/form/AnalysisForm.h"

#include <initializer_list>

void defineAnalysisComponents(AnalysisForm& form)
{
    QStringList systems;
    for (const auto& [name, number] : ComparisonSystems)
        systems << QLatin1String(name);
    form.addExclusiveGroup(systems);
    form.addExclusiveGroup({ QStringLiteral("LOCKA144"), QStringLiteral("LOCKA149") });
}

bool keptInAnalysisFile(const QString& name)
{
    const auto among = [&name](const auto& names) {
        for (const auto& entry : names)
            if (name == QLatin1String(entry))
                return true;
        return false;
    };
    for (const auto& [system, number] : ComparisonSystems)
        if (name == QLatin1String(system))
            return true;
    return among(CustomerFields) || among(OtherCostNames)
        || among(std::initializer_list<const char*> {
            "QNUM", "QNUM1", "HORIZ", "LOCKA144", "LOCKA149" });
}
