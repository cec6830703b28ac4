/*
 * Parses the argument list into one command and passes it to the runner of that command, whose
 * result becomes the exit status. Help and results go to `out`. A usage error goes to `err` with
 * the usage text, whether the parser finds it or runNew meets it while taking a step.
 */
#include "cli/CliCommands.h"

#include "cli/AnalyzeCommand.h"
#include "cli/CliArguments.h"
#include "cli/NewCommand.h"
#include "cli/ReportCommand.h"

#include <QIODevice>

namespace {

constexpr int UsageErrorStatus = 2;

int usageError(const QString& message, QIODevice& err)
{
    if (!message.isEmpty())
        err.write(QStringLiteral("ampelon-cli: %1\n\n").arg(message).toUtf8());
    err.write(cliUsage().toUtf8());
    return UsageErrorStatus;
}

} // namespace

int runCli(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    const CliCommandLine commandLine = parseCliArguments(arguments);
    if (std::holds_alternative<HelpCommand>(commandLine)) {
        out.write(cliUsage().toUtf8());
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&commandLine))
        return usageError(error->message, err);
    if (const auto* analyze = std::get_if<AnalyzeCommandLine>(&commandLine))
        return runAnalyze(*analyze, out);
    if (const auto* report = std::get_if<ReportCommandLine>(&commandLine))
        return runReport(*report, out);

    // std::get throws when the variant holds another type, so a newly added command needs its own
    // branch above this line.
    QString stepError;
    const int status = runNew(std::get<NewCommandLine>(commandLine), out, stepError);
    if (status == UsageErrorStatus)
        return usageError(stepError, err);
    return status;
}
