#pragma once

#include "core/report/export/ExportSettings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

// The commands of ampelon-cli as read from its command line, before anything
// is started. A command line that cannot be understood gives a usage error.

// One step of a new analysis, applied in the order of the command line.
struct NewAnalysisStep
{
    enum class Kind { TypeIntoField, SetCheckBox };
    Kind kind = Kind::TypeIntoField;
    QString name; // the component's name: A120, PREPFOR, HORIZ, LOCKA149, ...
    QString text; // TypeIntoField: what is typed
    bool checked = false; // SetCheckBox: the state wanted
};

struct HelpCommand
{
};

struct AnalyzeCommandLine
{
    std::optional<int> language; // the program's Language: 0 English, 1 German, 2 Russian
    bool table = false;
    QStringList files;
};

struct NewCommandLine
{
    std::optional<int> language;
    bool table = false;
    bool fan = true; // false: a pump analysis
    QList<NewAnalysisStep> steps;
    std::optional<int> system; // 1, 2, 4 or 5: the comparison button R1, R2, R4, R5 clicked
    QString saveFile; // empty: not saved
};

struct ReportCommandLine
{
    std::optional<int> language;
    QStringList files;
    QString output; // the report for one file, a folder for several
    int type = 2; // the output type of the format (--format): PDF unless chosen
    ExportSettings settings; // --pages, --dpi, --quality
};

struct UsageError
{
    QString message; // empty when no command was given at all
};

using CliCommandLine
    = std::variant<HelpCommand, AnalyzeCommandLine, NewCommandLine, ReportCommandLine, UsageError>;

// Reads the arguments that follow the program name.
CliCommandLine parseCliArguments(const QStringList& arguments);

// The program's Language for a code: "en" 0, "de" 1, "ru" 2; nothing for another code.
std::optional<int> languageForCode(const QString& code);

// The output type of a report format named on the command line (pdf, rtf,
// xls, txt, gif, bmp, emf, wmf, jpg); nothing for another name.
std::optional<int> exportTypeForFormat(const QString& format);

// The usage text that help prints and every usage error ends with.
QString cliUsage();
