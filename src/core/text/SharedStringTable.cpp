#include "core/text/SharedStringTable.h"

#include "core/text/TranslationTable.h"

#include <QtGlobal>
#include <span>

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

TranslationTable& sharedStringTable()
{
    static TranslationTable table("TTranslation_Form", Messages);
    return table;
}
