#include "core/form/AnalysisComponents.h"

#include "core/form/AnalysisForm.h"

void defineAnalysisComponents(AnalysisForm& form)
{
    QStringList systems;
    for (const auto& [name, number] : ComparisonSystems)
        systems << QLatin1String(name);
    form.addExclusiveGroup(systems);
    form.addExclusiveGroup({ QStringLiteral("LOCKA144"), QStringLiteral("LOCKA149") });
}
