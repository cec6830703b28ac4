#pragma once

#include <QApplication>

class ErrorTrap;

// The program's application object. Every event passes through it, so a
// failure that no event handler caught ends here: it goes to the error trap
// installed for the run, which reports it and ends the program. Without a
// trap the failure passes on unhandled.
class ProgramApplication : public QApplication
{
    Q_OBJECT

public:
    ProgramApplication(int& argc, char** argv);

    // The running program's application object; null when the running
    // application is another one (a test's own).
    static ProgramApplication* instance();

    // Makes `trap` the handler of uncaught failures; null removes it.
    void setErrorTrap(ErrorTrap* trap) { m_trap = trap; }
    ErrorTrap* errorTrap() const { return m_trap; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    ErrorTrap* m_trap = nullptr;
};
