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
};

TranslationTable& sharedStringTable()
{
    static TranslationTable table("TTranslation_Form", Messages);
    return table;
}
