#pragma once

#include <QString>
#include <benchmark/benchmark.h>

// The main() of a benchmark program: the application object the benchmarks
// need (QCoreApplication, or QApplication for windows), named as the program
// is so that its settings are found, then the benchmarks the command line chose.
template<class Application> int runBenchmarks(int argc, char** argv)
{
    Application application(argc, argv);
    Application::setApplicationName(QStringLiteral("Ampelon"));
    Application::setOrganizationName(QStringLiteral("VELMORA"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
