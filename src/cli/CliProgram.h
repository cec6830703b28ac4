#pragma once

#include "cli/CliServices.h"
#include "core/app/AppState.h"

#include <memory>
#include <optional>

class Analysis;

// A freshly started program without a window: every global item at its start
// value (the analysis state, the matrices, the curve model, the profiles, the
// parameter tables and the analysis file reader), one analysis with the main
// window's components, created and started as the program starts it, so
// that the start reads the per-user store as at a real start. Dialogs are
// answered by their default button and echoed to stderr (CliServices);
// nothing waits on a person. The program-wide state is global: one program
// works at a time.
class CliProgram
{
public:
    // `language`: the program's Language (0 English, 1 German, 2 Russian)
    // for the texts of the analysis and the shared table; none keeps the program's.
    explicit CliProgram(std::optional<int> language = std::nullopt);
    // A program in the state `started` was in when its start ended, without
    // starting again: the same analysis (a copy), the same program-wide
    // settings. For many analyses in a row, each in a fresh program.
    enum class Restart { AsCopy };
    CliProgram(const CliProgram& started, Restart);
    ~CliProgram();
    CliProgram(const CliProgram&) = delete;
    CliProgram& operator=(const CliProgram&) = delete;

    // False when the analysis could not be created; the program ends.
    bool created() const { return m_created; }

    Analysis& analysis() { return *m_analysis; }
    CliServices& services() { return m_services; }

    // Chooses the Energy Savings tab of the wizard as a person does: the page
    // change handler runs once, also when that tab is already chosen.
    void chooseEnergySavings();

private:
    void start();

    std::optional<int> m_language;
    CliServices m_services;
    std::unique_ptr<Analysis> m_analysis;
    bool m_created = false;
    int m_sharedLanguage = 0;
    // The program-wide state as the start left it.
    AppState m_startedState;
};
