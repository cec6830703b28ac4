#pragma once

#include "core/services/ScriptedServices.h"

#include <memory>
#include <optional>

class Analysis;
class ProgramWindows;
class TFANFORM;

// A freshly started program, offscreen: every global item at its start value
// (the analysis state, the matrices, the curve model, the profiles, the
// parameter tables and the analysis file reader), the program's windows
// created in their fixed order and the main window shown once, so that its
// first show reads the per-user store as at a real start. Dialogs are
// answered by their default button and echoed to stderr; nothing waits on a
// person. Only one program may live at a time: the state is global.
class CliProgram
{
public:
    // `language`: the program's Language (0 English, 1 German, 2 Russian)
    // for the window's and the shared table's texts; none keeps the program's.
    explicit CliProgram(std::optional<int> language = std::nullopt);
    ~CliProgram();
    CliProgram(const CliProgram&) = delete;
    CliProgram& operator=(const CliProgram&) = delete;

    // False when the main window could not be created; the program ends.
    bool created() const;

    TFANFORM& window();
    // The analysis the window shows.
    Analysis& analysis();
    ScriptedServices& services() { return m_services; }

    // Chooses the Energy Savings tab of the wizard as a person does: the page
    // change handler runs once, also when that tab is already chosen.
    void chooseEnergySavings();

private:
    ScriptedServices m_services;
    std::unique_ptr<ProgramWindows> m_windows;
};
