#pragma once

#include "core/engine/ComparisonSystem.h"

// Components of the main window that several handlers go through in turn,
// in the order the analysis file keeps them.

// Customer information of step 1.
inline constexpr const char* CustomerFields[] = { "PREPFOR", "Titlefor", "Companyfor", "AddressFor",
    "AddressFor2", "ZipFor", "CountryFor", "Telfor", "Faxfor", "EmailFor" };

// The most characters of a customer field and of a cost-line name that the
// analysis file keeps; the fields take no more.
inline constexpr int CustomerTextLength = 60;
inline constexpr int CostNameLength = 15;

// The names of the user-defined cost lines of step 4, in the order the report
// lists them: two initial costs of the comparison system, two of the drive,
// three annual costs of each.
inline constexpr const char* OtherCostNames[]
    = { "OTHER1_INI_C", "OTHER2_INI_C", "OTHER1_INI_D", "OTHER2_INI_D", "OTHER1_ANU_C",
          "OTHER2_ANU_C", "OTHER3_ANU_C", "OTHER1_ANU_D", "OTHER2_ANU_D", "OTHER3_ANU_D" };

class AnalysisForm;
class QString;

// The comparison system whose button is checked; None when none is.
ComparisonSystem checkedComparisonSystem(const AnalysisForm& form);

// True for a component whose text or checked state the analysis file keeps
// besides the parameter values: the project name, the customer fields, the
// cost names, the comparison system, the curve shape and the flow lock.
bool keptInAnalysisFile(const QString& name);

// Gives a new form the rules of its components: the comparison systems and
// the two flow locks are each a group of radio buttons.
void defineAnalysisComponents(AnalysisForm& form);
