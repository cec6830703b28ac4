/*
 * Turns the arguments after the program name into one of the command structures, or into a usage
 * error. parseCliArguments takes the first argument as the command and hands its ArgumentReader to
 * that command's parser, so the helpers all advance one shared position. Options are split at
 * their equals sign, given a value from the same or the next argument, and checked before the
 * value is used. The first problem found ends the parsing; analyze and report look for required
 * arguments that are absent after everything has been read.
 */
#include "cli/CliArguments.h"

#include "core/report/ReportOutput.h"

namespace {

// Splits "--name=value" into its name and value; other arguments stay whole.
struct Option
{
    QString name;
    // Nothing when the argument had no "=", which is not the same as an empty text: "--save="
    // carries an empty value, while "--save" makes valueOf take the next argument.
    std::optional<QString> inlineValue;
};

// The cut is at the first "=", so "--set=A120=5" gives the name "--set" and the value "A120=5",
// whose own "=" is left for assignment. An argument with a single dash, such as "-x=1", stays
// whole.
Option splitOption(const QString& argument)
{
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (!argument.startsWith(QLatin1String("--")) || equals < 0)
        return { argument, std::nullopt };
    return { argument.left(equals), argument.mid(equals + 1) };
}

// Walks through the arguments of one command.
class ArgumentReader
{
public:
    explicit ArgumentReader(const QStringList& arguments)
        : m_arguments(arguments)
    {
    }

    bool atEnd() const { return m_next >= m_arguments.size(); }
    // Must not be called once atEnd() is true, as at() needs a valid index.
    QString take() { return m_arguments.at(m_next++); }

    // The value of an option: after "=" or the next argument.
    std::optional<QString> valueOf(const Option& option)
    {
        if (option.inlineValue)
            return option.inlineValue;
        if (atEnd())
            return std::nullopt;
        // The next argument is taken whatever it looks like, so a value may itself begin with a
        // dash. It is then consumed and not seen again as an option or file.
        return take();
    }

private:
    // A reference, not a copy: the list must outlive the reader. Here it is the parameter of
    // parseCliArguments, which lasts for the whole parse.
    const QStringList& m_arguments;
    qsizetype m_next = 0;
};

// A lone "-" is not an option and so passes as an ordinary argument. "--" does count as one, which
// is why readFilesAndOptions tests for it before splitting.
bool isOption(const QString& argument)
{
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

UsageError missingValue(const QString& option)
{
    return { QStringLiteral("the option %1 needs a value").arg(option) };
}

// --language and --table, which both commands take. True when the option was one of them.
bool commonOption(const Option& option, ArgumentReader& reader, std::optional<int>& language,
    bool& table, std::optional<UsageError>& error)
{
    if (option.name == QLatin1String("--table")) {
        // The result stays true with an error set, because true means only that the option was
        // recognised. Callers must look at the error as well.
        if (option.inlineValue)
            error = UsageError { QStringLiteral("the option --table takes no value") };
        table = true;
        return true;
    }
    if (option.name == QLatin1String("--language")) {
        // The language is assigned inside the condition below, and the test is for presence, not
        // value: "en" gives 0 and is accepted. When --language is repeated the last one counts.
        const std::optional<QString> code = reader.valueOf(option);
        if (!code)
            error = missingValue(option.name);
        else if (!(language = languageForCode(*code)))
            error = UsageError {
                QStringLiteral("unknown language \"%1\" (en, de or ru)").arg(*code)
            };
        return true;
    }
    return false;
}

// The files of a command and its options, in any order; "--" ends the
// options. Each option goes to `option`, which takes its value from the
// reader and returns a usage error, or false for an option it does not know.
template<class OptionReader>
std::optional<UsageError> readFilesAndOptions(
    ArgumentReader& reader, QStringList& files, OptionReader option)
{
    bool optionsEnded = false;
    while (!reader.atEnd()) {
        const QString argument = reader.take();
        // After "--" even a text with a dash is a file: "-- -a.DMC" adds "-a.DMC".
        if (optionsEnded || !isOption(argument)) {
            files << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const Option read = splitOption(argument);
        std::optional<UsageError> error;
        // The result is tested before the error, so an option that is refused is reported as
        // unknown even if an error was also set. parseReport depends on this for --table.
        if (!option(read, error))
            return UsageError { QStringLiteral("unknown option %1").arg(read.name) };
        if (error)
            return error;
    }
    return std::nullopt;
}

CliCommandLine parseAnalyze(ArgumentReader& reader)
{
    AnalyzeCommandLine command;
    // The lambda shares the reader with the loop that calls it, so a value it takes is not read
    // again as a file.
    const std::optional<UsageError> error = readFilesAndOptions(
        reader, command.files, [&](const Option& option, std::optional<UsageError>& problem) {
            return commonOption(option, reader, command.language, command.table, problem);
        });
    if (error)
        return *error;
    if (command.files.isEmpty())
        return UsageError { QStringLiteral("analyze needs at least one analysis file") };
    return command;
}

// A whole number from `lowest` to `highest`.
std::optional<int> numberIn(const QString& text, int lowest, int highest)
{
    // toInt clears the flag for text that is empty, not a number or too large for an int. The
    // number it then returns is 0, which alone could not be told from a typed 0.
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
}

// "N" or "N-M": the pages of a report export, from 1.
bool readPages(const QString& text, ExportSettings& settings)
{
    // Without a dash there is one part, which is both first and last: "2" gives pages 2 to 2, and
    // "1-3" gives 1 to 3. "1-2-3" has three parts and is refused, as is "-3", whose first part is
    // empty. split returns at least one part even for empty text, so first() and last() are valid.
    const QStringList bounds = text.split(QLatin1Char('-'));
    const std::optional<int> first = numberIn(bounds.first(), 1, 9999);
    const std::optional<int> last = numberIn(bounds.last(), 1, 9999);
    // Both numbers are known to be present before they are compared. The settings are written only
    // after this test, so a refused range leaves them unchanged.
    if (bounds.size() > 2 || !first || !last || *last < *first)
        return false;
    settings.firstPage = *first;
    settings.lastPage = *last;
    return true;
}

// The report's options with a value: --output, --format, --pages, --dpi, --quality.
bool reportOption(const Option& option, ArgumentReader& reader, ReportCommandLine& command,
    std::optional<UsageError>& error)
{
    static const QStringList names { QStringLiteral("--output"), QStringLiteral("--format"),
        QStringLiteral("--pages"), QStringLiteral("--dpi"), QStringLiteral("--quality") };
    // This must come before valueOf: on false the caller tries commonOption with the same reader,
    // which must still stand at the option's value.
    if (!names.contains(option.name))
        return false;
    const std::optional<QString> value = reader.valueOf(option);
    // An empty value, as in "--output=", counts as missing. An empty output in parseReport
    // therefore means that the option was not given.
    if (!value || value->isEmpty()) {
        error = missingValue(option.name);
        return true;
    }
    const auto invalid = [&](const char* expected) {
        error = UsageError { QStringLiteral("%1 needs %2, not \"%3\"")
                                 .arg(option.name, QLatin1String(expected), *value) };
    };
    // The last two branches are reached only by --quality, because the list above admits no other
    // name. A name added to that list needs its own branch before them, or its value would be read
    // as a quality.
    if (option.name == QLatin1String("--output")) {
        command.output = *value;
    } else if (option.name == QLatin1String("--format")) {
        if (const std::optional<int> type = exportTypeForFormat(*value))
            command.type = *type;
        else
            invalid("pdf, rtf, xls, txt, gif, bmp, emf, wmf or jpg");
    } else if (option.name == QLatin1String("--pages")) {
        if (!readPages(*value, command.settings))
            invalid("a page or a range of pages such as 2 or 1-3");
    } else if (option.name == QLatin1String("--dpi")) {
        if (const std::optional<int> dpi = numberIn(*value, 72, 600))
            command.settings.dotsPerInch = *dpi;
        else
            invalid("a resolution from 72 to 600");
    } else if (const std::optional<int> quality = numberIn(*value, 1, 100)) {
        command.settings.jpegQuality = *quality;
    } else {
        invalid("a quality from 1 to 100");
    }
    return true;
}

CliCommandLine parseReport(ArgumentReader& reader)
{
    ReportCommandLine command;
    const std::optional<UsageError> error = readFilesAndOptions(
        reader, command.files, [&](const Option& option, std::optional<UsageError>& problem) {
            if (reportOption(option, reader, command, problem))
                return true;
            // commonOption knows --table, but report does not offer it. The flag lands in this
            // local variable and turns the result into false, so that the option is reported as
            // unknown.
            bool table = false;
            return commonOption(option, reader, command.language, table, problem) && !table;
        });
    if (error)
        return *error;
    if (command.files.isEmpty())
        return UsageError { QStringLiteral("report needs at least one analysis file") };
    if (command.output.isEmpty())
        return UsageError { QStringLiteral("report needs --output") };
    return command;
}

// "NAME=TEXT" with a non-empty name.
std::optional<std::pair<QString, QString>> assignment(const QString& text)
{
    // The first "=" separates name and text, so "PREPFOR=a=b" gives "a=b" as the text. The test
    // below covers both a missing "=" (-1) and an empty name (0); an empty text is allowed.
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return std::nullopt;
    return std::pair { text.left(equals), text.mid(equals + 1) };
}

CliCommandLine parseNew(ArgumentReader& reader)
{
    NewCommandLine command;
    if (reader.atEnd())
        return UsageError { QStringLiteral("new needs the application: fan or pump") };
    // The application has to come first: in "new --table fan" the word "--table" is taken for it
    // and refused. "fan" needs no assignment, being the default of the command.
    const QString application = reader.take();
    if (application == QLatin1String("pump"))
        command.fan = false;
    else if (application != QLatin1String("fan"))
        return UsageError {
            QStringLiteral("unknown application \"%1\" (fan or pump)").arg(application)
        };

    while (!reader.atEnd()) {
        const QString argument = reader.take();
        // This command takes no files, so it has its own loop, and "--" does not end the options
        // here but is reported as an unknown option.
        if (!isOption(argument))
            return UsageError { QStringLiteral("unexpected argument \"%1\"").arg(argument) };
        const Option option = splitOption(argument);
        std::optional<UsageError> error;
        if (commonOption(option, reader, command.language, command.table, error)) {
            if (error)
                return *error;
            continue;
        }
        // Names are checked before a value is fetched, so a misspelt option is called unknown
        // rather than lacking a value. The final branch below also relies on this list, since it
        // treats whatever remains as --save.
        const bool known = option.name == QLatin1String("--set")
            || option.name == QLatin1String("--check") || option.name == QLatin1String("--system")
            || option.name == QLatin1String("--save");
        if (!known)
            return UsageError { QStringLiteral("unknown option %1").arg(option.name) };
        const std::optional<QString> value = reader.valueOf(option);
        // An empty value passes here and is judged by each option: --set and --check need an "=",
        // --system a number, and --save tests for it itself.
        if (!value)
            return missingValue(option.name);

        if (option.name == QLatin1String("--set")) {
            const auto field = assignment(*value);
            if (!field)
                return UsageError {
                    QStringLiteral("--set needs FIELD=TEXT, not \"%1\"").arg(*value)
                };
            // Steps are appended, never merged, so a field set twice is kept as two steps in the
            // order typed. "A120=5" becomes the name "A120" and the text "5"; whether such a field
            // exists is not checked here.
            command.steps.append(
                { NewAnalysisStep::Kind::TypeIntoField, field->first, field->second, false });
        } else if (option.name == QLatin1String("--check")) {
            const auto box = assignment(*value);
            // The box is tested first because its second part can be read only when the assignment
            // was understood. "HORIZ=1" asks for checked, "HORIZ=0" for unchecked, and "HORIZ=yes"
            // is refused.
            if (!box || (box->second != QLatin1String("0") && box->second != QLatin1String("1")))
                return UsageError {
                    QStringLiteral("--check needs NAME=0 or NAME=1, not \"%1\"").arg(*value)
                };
            command.steps.append({ NewAnalysisStep::Kind::SetCheckBox, box->first, QString(),
                box->second == QLatin1String("1") });
        } else if (option.name == QLatin1String("--system")) {
            bool number = false;
            const int system = value->toInt(&number);
            // The accepted numbers have a gap, so a range test would not do: 3 is refused. Unlike
            // the steps, a repeated --system replaces the earlier one.
            if (!number || (system != 1 && system != 2 && system != 4 && system != 5))
                return UsageError {
                    QStringLiteral("unknown comparison system \"%1\" (1, 2, 4 or 5)").arg(*value)
                };
            command.system = system;
        } else {
            if (value->isEmpty())
                return missingValue(option.name);
            command.saveFile = *value;
        }
    }
    return command;
}

} // namespace

// Codes must match exactly, so "EN" and "de-DE" give nothing. As 0 is a valid result, callers must
// test whether a value is present, not whether it is zero.
std::optional<int> languageForCode(const QString& code)
{
    if (code == QLatin1String("en"))
        return 0;
    if (code == QLatin1String("de"))
        return 1;
    if (code == QLatin1String("ru"))
        return 2;
    return std::nullopt;
}

CliCommandLine parseCliArguments(const QStringList& arguments)
{
    // The message stays empty to tell a bare call from a command that was not understood. The
    // check also makes the first take() valid.
    if (arguments.isEmpty())
        return UsageError {};
    ArgumentReader reader(arguments);
    const QString command = reader.take();
    // Arguments after a help command are not read, so they cannot cause a usage error.
    if (command == QLatin1String("help") || command == QLatin1String("--help")
        || command == QLatin1String("-h"))
        return HelpCommand {};
    if (command == QLatin1String("analyze"))
        return parseAnalyze(reader);
    if (command == QLatin1String("new"))
        return parseNew(reader);
    if (command == QLatin1String("report"))
        return parseReport(reader);
    return UsageError { QStringLiteral("unknown command \"%1\"").arg(command) };
}

std::optional<int> exportTypeForFormat(const QString& format)
{
    // Names match exactly and in lower case: "PDF" and "jpeg" give nothing. A format added here
    // also belongs in the message of reportOption and in the usage text, which list the names
    // separately.
    static const std::pair<const char*, int> formats[] = { { "pdf", PdfOutput },
        { "txt", TextOutput }, { "rtf", RtfOutput }, { "xls", XlsOutput }, { "gif", GifOutput },
        { "bmp", BmpOutput }, { "emf", EmfOutput }, { "wmf", WmfOutput }, { "jpg", JpgOutput } };
    for (const auto& [name, type] : formats)
        if (format == QLatin1String(name))
            return type;
    return std::nullopt;
}

QString cliUsage()
{
    // The codes, ranges and formats in this text are written out by hand. A changed limit, such as
    // the 72 to 600 in reportOption, has to be changed here too.
    return QStringLiteral(
        "Usage: ampelon-cli analyze [--language en|de|ru] [--table] FILE...\n"
        "       ampelon-cli new fan|pump [--set FIELD=TEXT]... [--check NAME=0|1]...\n"
        "                       [--system 1|2|4|5] [--save FILE] [--language en|de|ru] [--table]\n"
        "       ampelon-cli report [--format FORMAT] [--pages N[-M]] [--dpi N] [--quality N]\n"
        "                          [--language en|de|ru] FILE... --output OUT\n"
        "       ampelon-cli help\n"
        "\n"
        "Ampelon's headless companion: works on the program's analyses without\n"
        "a window or a display.\n"
        "\n"
        "analyze  Opens each analysis file (*.DMC, *.HEA) in a freshly started program,\n"
        "         as the recent-analysis entries open it, chooses the Energy Savings\n"
        "         step and prints the results as JSON: one object for one file, an\n"
        "         array for several.\n"
        "new      Starts a new fan or pump analysis, then, in the order given, types\n"
        "         each TEXT into its field and leaves it (FIELD: A101..A159, QNUM1,\n"
        "         PREPFOR and the other named fields) and clicks each check box or\n"
        "         button NAME whose state differs (HORIZ, LOCKA144, LOCKA149, ...);\n"
        "         then clicks the comparison system (--system 1 constant volume,\n"
        "         2 cycling, 4 outlet dampers or throttling valve, 5 inlet guide\n"
        "         vanes), chooses the Energy Savings step, saves the analysis as\n"
        "         FILE (the extension becomes .DMC) and prints the results as JSON.\n"
        "report   Opens each analysis as analyze does and writes its report in the\n"
        "         FORMAT (pdf, rtf, xls, txt, gif, bmp, emf, wmf or jpg; default pdf):\n"
        "         to OUT for one file (the extension becomes the format's), into the\n"
        "         folder OUT for several (named after each file), replacing older\n"
        "         reports; the pictures (gif, bmp, emf, wmf, jpg) one file per page,\n"
        "         OUT, OUT_2, ... Prints the name of every file written.\n"
        "help     Prints this text.\n"
        "\n"
        "Options:\n"
        "  --language en|de|ru  the language of the window's texts (default: the\n"
        "                       program's, Russian)\n"
        "  --table              prints a short table (file, application, comparison\n"
        "                       system, drive and comparison kWh per year, energy cost\n"
        "                       savings, payback) instead of JSON\n"
        "  --pages N[-M]        report: only these pages (pdf and the pictures)\n"
        "  --dpi N              report: the resolution of gif, bmp and jpg pages\n"
        "                       (72 to 600, default 150)\n"
        "  --quality N          report: the quality of jpg pages (1 to 100, default 90)\n"
        "\n"
        "The settings come from the program's per-user store. Every message the\n"
        "program shows is answered with its default button and printed to stderr.\n"
        "Exit status: 0 when every analysis reached the Energy Savings step (and was\n"
        "saved or its report written when asked), 1 otherwise, 2 for a usage error.\n");
}
