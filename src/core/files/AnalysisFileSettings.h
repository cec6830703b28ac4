#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Everything an analysis file holds besides the parameter values: the
// application, curve shape, units, currency, flow lock, comparison system,
// project name, customer data and the names of the user-defined cost lines.
struct AnalysisFileSettings
{
    QString applicationType = QStringLiteral("FAN"); // "FAN" or "PUMP"
    bool horizontalCurve = true; // HORIZ checked
    int pressureUnit = 0; // of the active application
    int flowUnit = 0;
    int powerUnit = 0; // 0 HP, 1 kW
    int currencyCode = 0; // 0..3
    QString currencySymbol;
    std::optional<int> flowLock; // 0 LOCKA149, 1 LOCKA144; none when neither is checked
    std::optional<int> comparisonSystem; // 1, 2, 4 or 5; none when no system is checked
    QString projectName;
    // PREPFOR, Titlefor, Companyfor, AddressFor, AddressFor2, ZipFor,
    // CountryFor, Telfor, Faxfor, EmailFor.
    std::array<QString, 10> customer;
    QStringList costNames; // the lines of the cost-name list, ten in practice
    QString date; // the current date in the system's short date format
};
