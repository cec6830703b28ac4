/*
 * Supplies the sample data for the analysis file tests: expected settings, changed parameter
 * values, parameter tables and helpers that find, read and encode fixture files. registerTable
 * fills the shared `tables` with the defaults of one application, and prepareTable lays
 * changedValues over them, so that a test can write the table or compare a read against it.
 * settings gives the matching settings for the same application. `tables` is a single object for
 * the whole test program and keeps its contents between tests, so a test has to rebuild it before
 * relying on a value.
 */
#pragma once

#include "core/app/AppState.h"
#include "core/files/AnalysisFileSettings.h"
#include "core/params/ParameterRegistration.h"
#include "core/params/ParameterTable.h"

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

// The two analyses of the fixture files tests/data/files/fan.DMC and pump.DMC:
// their settings and the parameter values the tests change.
namespace AnalysisSamples {

// The parameters of the sample analysis.
inline ParameterTables tables;

enum class Application { Fan, Pump };

// With AMPELON_TEST_DATA unset the variable reads as an empty string and fan.DMC becomes
// /files/fan.DMC.
inline QString dataPath(const QString& name)
{
    return qEnvironmentVariable("AMPELON_TEST_DATA") + QStringLiteral("/files/") + name;
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file, so a caller cannot
    // tell the two apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Lines in Windows-1251, each followed by `lineEnd`.
inline QByteArray fileBytes(const QStringList& lines, const QByteArray& lineEnd = "\r\n")
{
    QStringEncoder encoder("windows-1251");
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encoder.encode(line);
        bytes += lineEnd;
    }
    return bytes;
}

// The parameter values of the sample that differ from the registered defaults.
inline QMap<int, float> changedValues(Application application)
{
    // Keys are parameter numbers. Values such as 0.125 and 75.5 are exact in binary, so they
    // compare equal after being written as decimal text and read back.
    if (application == Application::Fan)
        return { { 4, 0.125f }, { 5, 75.5f }, { 8, 1234.0f }, { 20, 3.25f }, { 49, 50000.0f } };
    return { { 1, 16.0f }, { 6, 92.5f }, { 9, 22500.0f }, { 20, 12.5f }, { 49, 1500.0f } };
}

// Registers the parameter table for the sample: the start-up set for the fan,
// the pump set in ft.wg and GPM for the pump. Every value is its default.
inline void registerTable(Application application)
{
    tables = ParameterTables {};
    AppState& state = appState();
    AnalysisState analysis;
    analysis.FanActive = application == Application::Fan;
    analysis.PumpActive = application == Application::Pump;
    (void)RegisterParameters(tables, false);
    // The pump units go into the application state first, because the second registration is not
    // handed them as arguments. They stay set after the call.
    if (application == Application::Pump) {
        state.PumpPressureUnit = 1;
        state.PumpFlowUnit = 0;
        (void)RegisterParameters(tables, true, analysis);
    }
}

// Registers the table and sets the sample's values.
inline void prepareTable(Application application)
{
    // This has to come first: it replaces `tables` and would discard values set earlier.
    registerTable(application);
    const QMap<int, float> changed = changedValues(application);
    for (auto it = changed.begin(); it != changed.end(); ++it)
        tables.values.record(it.key())->CurrentValue = it.value();
}

inline AnalysisFileSettings settings(Application application)
{
    AnalysisFileSettings s;
    if (application == Application::Fan) {
        s.applicationType = QStringLiteral("FAN");
        s.horizontalCurve = true;
        s.pressureUnit = 0;
        s.flowUnit = 0;
        s.powerUnit = 0;
        s.currencyCode = 0;
        s.currencySymbol = QStringLiteral("$");
        s.flowLock = 0;
        s.comparisonSystem = 4;
        s.projectName = QStringLiteral("Test Fan 7");
        // The ninth entry is empty on purpose. Its line must keep its place, or the mail address
        // would move from slot 10 to slot 9.
        s.customer = { QStringLiteral("John Smith"), QStringLiteral("Chief Engineer"),
            QStringLiteral("Acme Ventilation Ltd"), QStringLiteral("12 High Street"),
            QStringLiteral("Unit 4"), QStringLiteral("AB1 2CD"), QStringLiteral("United Kingdom"),
            QStringLiteral("+44 1234 567890"), QString(),
            QStringLiteral("john.smith@example.com") };
        s.costNames = { QStringLiteral("Crane hire"), QStringLiteral("Wiring"),
            QStringLiteral("Survey"), QStringLiteral("Removal"), QStringLiteral("Filters"),
            QStringLiteral("Belts"), QStringLiteral("Insurance"), QStringLiteral("Inspection"),
            QStringLiteral("Cleaning"), QStringLiteral("Spare parts") };
        s.date = QStringLiteral("24.05.2024");
        return s;
    }
    // The fan sample has code 0 for pressure, power, currency and flow lock, which a reader also
    // shows before it has read anything. The pump sample uses other codes for these four, so a
    // value that was not read shows up here.
    s.applicationType = QStringLiteral("PUMP");
    s.horizontalCurve = false;
    s.pressureUnit = 1;
    s.flowUnit = 0;
    s.powerUnit = 1;
    s.currencyCode = 3;
    // Four characters, as many as the reader tests expect to be kept of a currency symbol.
    s.currencySymbol = QStringLiteral("руб.");
    s.flowLock = 1;
    s.comparisonSystem = 2;
    s.projectName = QStringLiteral("Насосная станция №3");
    s.customer = { QStringLiteral("Иванов И.И."), QStringLiteral("Главный инженер"),
        QStringLiteral("ООО «Тепло»"), QStringLiteral("ул. Ленина, 1"), QString(),
        QStringLiteral("620000"), QStringLiteral("Россия"), QStringLiteral("+7 343 000-00-00"),
        QString(), QStringLiteral("ivanov@example.ru") };
    s.costNames = { QStringLiteral("Монтаж"), QStringLiteral("Пусконаладка"),
        QStringLiteral("Кабель"), QStringLiteral("Демонтаж"), QStringLiteral("Фильтры"),
        QStringLiteral("Ремни"), QStringLiteral("Страховка"), QStringLiteral("Осмотр"),
        QStringLiteral("Чистка"), QStringLiteral("Запчасти") };
    s.date = QStringLiteral("01.02.2025");
    return s;
}

inline QString fixtureName(Application application)
{
    return application == Application::Fan ? QStringLiteral("fan.DMC") : QStringLiteral("pump.DMC");
}

} // namespace AnalysisSamples

// Lets test data columns carry the enum. The macro specializes a Qt template, so it has to stand
// outside the namespace.
Q_DECLARE_METATYPE(AnalysisSamples::Application)
