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
    QT_TRANSLATE_NOOP3("TTranslation_Form", "TXT Files (*.TXT)|*.TXT|)", "IDS_138"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Export Report to a TXT File", "IDS_139"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".txt", "IDS_140"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".TXT", "IDS_141"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "RTF Files (*.RTF)|*.RTF|)", "IDS_147"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Export Report to a RTF File", "IDS_148"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".rtf", "IDS_149"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".RTF", "IDS_150"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "XLS Files (*.XLS)|*.XLS|)", "IDS_162"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Export Report to a XLS File", "IDS_163"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".xls", "IDS_164"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".XLS", "IDS_165"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "GIF Files (*.GIF)|*.GIF|)", "IDS_171"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Export Report to a GIF File", "IDS_172"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".gif", "IDS_173"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".GIF", "IDS_174"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "BMP Files (*.BMP)|*.BMP|)", "IDS_181"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Export Report to a BMP File", "IDS_182"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".BMP", "IDS_183"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".bmp", "IDS_184"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "EMF Files (*.EMF)|*.EMF|)", "IDS_191"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Export Report to a EMF File", "IDS_192"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".EMF", "IDS_193"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".emf", "IDS_194"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "WMF Files (*.WMF)|*.WMF|)", "IDS_201"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Export Report to a WMF File", "IDS_202"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".WMF", "IDS_203"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".wmf", "IDS_204"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "JPG Files (*.JPG)|*.JPG|)", "IDS_211"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", "Export Report to a JPG File", "IDS_212"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".JPG", "IDS_213"),
    QT_TRANSLATE_NOOP3("TTranslation_Form", ".jpg", "IDS_214"),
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
