#pragma once

#include <QString>

class Analysis;
class Services;

// The last line of defence of the program: a failure that no event handler
// caught is shown as "EXCEPTION ERROR : <message> Program Aborted !" in an
// error box; then an analysis with unsaved changes is kept in the recovery
// file, which the next start offers to open, and the program ends with a
// failure status.
class ErrorTrap
{
public:
    // The status the program ends with after a failure.
    static constexpr int AbortStatus = 1;

    ErrorTrap(Services& services, Analysis& analysis);
    ~ErrorTrap();

    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Makes this trap the handler of the program's uncaught failures, when
    // the running application is the program's own.
    void install();

    // Reports a failure and ends the program. A further failure while the
    // first is being reported is ignored: the program ends anyway.
    void handle(const QString& message);

    // "EXCEPTION ERROR : " + message + " Program Aborted !"
    static QString messageText(const QString& message);
    // The message of a failure that carries none.
    static QString unknownFailure();

private:
    Services& m_services;
    Analysis& m_analysis;
    bool m_handling = false;
};
