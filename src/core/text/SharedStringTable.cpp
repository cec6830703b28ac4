/*
 * Holds a fixed list of English messages with their IDS_ identifiers and hands it out through one
 * shared TranslationTable. The messages cover reading analysis files, e-mailing the report, and
 * printing or exporting it. The list is constant data built at compile time, while the table
 * around it is created at the first call of the accessor and then reused by every caller.
 */
#include "core/text/SharedStringTable.h"

#include "core/text/TranslationTable.h"

#include <QtGlobal>
#include <span>

// QT_TRANSLATE_NOOP3 expands to a braced pair of text and identifier, which initializes one
// MessageEntry; the context argument is dropped and serves only Qt's extraction tool. Entries are
// grouped by use and not sorted by number: IDS_0 follows IDS_14, and IDS_7 does not occur, so a
// position in the array says nothing about the identifier. Several texts are fragments whose outer
// blanks matter, such as " out of range!" and "Minimum: ", and a translation should keep them. The
// long text of IDS_133 is two adjacent literals joined into one, so the blank after "will" is
// needed.
static constexpr MessageEntry Messages[] = {
    // Reading analysis files.
    QT_TRANSLATE_NOOP3("TTranslation_Form", " out of range!", "IDS_1"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Minimum: ", "IDS_2"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Maximum: ", "IDS_3"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Continue?", "IDS_4"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Parameter in file not found!", "IDS_5"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Line/Parameter # out of range!", "IDS_6"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Error in line : ", "IDS_8"),
    QT_TRANSLATE_NOOP3("TTranslation_Form",
        "Application Information is Missing or Incorrect! Unable to load this file.", "IDS_9"),
    QT_TRANSLATE_NOOP3("TTranslation_Form",
        "Curve Information is Missing or Incorrect! Unable to load this file.", "IDS_10"),
    QT_TRANSLATE_NOOP3("TTranslation_Form",
        "Pressure Unit Information is Missing or Incorrect! Unable to load this file.", "IDS_11"),
    QT_TRANSLATE_NOOP3("TTranslation_Form",
        "Flow Unit Information is Missing or Incorrect! Unable to load this file.", "IDS_12"),
    QT_TRANSLATE_NOOP3("TTranslation_Form",
        "Power Unit Information is Missing or Incorrect! Unable to load this file.", "IDS_13"),
    QT_TRANSLATE_NOOP3("TTranslation_Form",
        "Currency Information is Missing or Incorrect! Unable to load this file.", "IDS_14"),
    // E-mailing the report: the mail client's results, the recipient's
    // address type, the messages and the attachment's file name.
    QT_TRANSLATE_NOOP3("TTranslation_Form", "SUCCESS", "IDS_0"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "USER_ABORT", "IDS_23"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "EMAIL FAILURE", "IDS_24"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "LOGON FAILURE", "IDS_25"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "DISK FULL", "IDS_26"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "INSUFFICIENT MEMORY", "IDS_27"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "ACCESS DENIED", "IDS_28"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "TOO MANY SESSIONS", "IDS_29"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "TOO MANY FILES", "IDS_30"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "TOO MANY RECIPIENTS", "IDS_31"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "ATTACHMENT NOT FOUND", "IDS_32"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "ATTACHMENT OPEN FAILURE", "IDS_33"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "ATTACHMENT WRITE FAILURE", "IDS_34"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "UNKNOWN RECIPIENT", "IDS_35"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "NO MESSAGES / BAD RECIPIENT", "IDS_36"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "INVALID MESSAGE", "IDS_37"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "MESSAGE TOO BIG", "IDS_38"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "INVALID SESSION", "IDS_39"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "MAIL TYPE NOT SUPPORTED", "IDS_40"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "AMBIGUOUS RECIPIENT", "IDS_41"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "MESSAGE IN USE", "IDS_42"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "NETWORK FAILURE", "IDS_43"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "INVALID EDIT FIELDS", "IDS_44"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "INVALID RECIPIENTS", "IDS_45"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "NO SUPPORTED", "IDS_46"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "UNKNOWN", "IDS_47"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "SMTP:", "IDS_48"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "E-Mail function [MAPI] is not available.", "IDS_51"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Error detected while sending mail [", "IDS_52"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "\\Report.pdf", "IDS_224"),
    // Printing and exporting the report.
    QT_TRANSLATE_NOOP3(
        "TTranslation_Form", "An error occurred during printing of the report!", "IDS_126"),
    QT_TRANSLATE_NOOP3("TTranslation_Form",
        "Your default printer might not be available at this time.", "IDS_127"),
    QT_TRANSLATE_NOOP3("TTranslation_Form",
        "Please install or select another printer inside the control panel.", "IDS_128"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "PDF Files (*.PDF)|*.PDF|)", "IDS_129"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Export Report to a PDF File", "IDS_130"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".pdf", "IDS_131"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".PDF", "IDS_132"),
    QT_TRANSLATE_NOOP3("TTranslation_Form",
        "The Extension specified does not match the export file extension, the program will "
        "automatically update the specified extension to correct export extension.",
        "IDS_133"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", " already exists!", "IDS_135"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Do you want to replace it?", "IDS_136"),
    QT_TRANSLATE_NOOP3(
        "TTranslation_Form", "An error occurred exporting the active report!", "IDS_137"),
    QT_TRANSLATE_NOOP3("TTranslation_Form",
        "An error occurred printing or exporting the active report!", "IDS_221"),
};

// Returns a reference to the one table, not a copy, and it is not const, so a change made through
// it is seen by all callers. The table lives until the program ends and the caller must not delete
// it.
TranslationTable& sharedStringTable()
{
    // A function-local static is constructed once, when control first reaches it, even if several
    // threads call at the same time. The context must be spelled as in the entries above, because
    // the macro does not carry it into the array. Messages has static storage and so stays valid
    // for as long as the table exists.
    static TranslationTable table("TTranslation_Form", Messages);
    return table;
}
