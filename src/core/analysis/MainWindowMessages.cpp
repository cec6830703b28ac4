/*
 * Keeps a constant table that pairs English user-interface texts with "IDS_" keys and hands it out
 * as a read-only view. The entries cover checks of the system, curve and duty cycle data, prompts
 * before data is reset or an analysis is replaced, printing and mailing errors, file filters,
 * caption parts and units. Nothing is translated or displayed here: the Qt macros around the texts
 * mark them for the translation tools and leave plain pairs behind. The caller picks an entry by
 * its key and looks up the translation at run time, so the table holds no state and needs no setup
 * call.
 */
#include "core/analysis/MainWindowMessages.h"

#include <QtGlobal>

// QT_TRANSLATE_NOOP3 expands to the brace pair { text, key }, so MessageEntry must accept the text
// first and the key second. The context "TFANFORM" vanishes in the expansion and only Qt's lupdate
// reads it from the source, so a run-time lookup has to supply the same context itself. Text and
// key together identify a translation: rewording an English text, even by one space, detaches its
// existing translations until the catalogs are updated. The key also separates equal texts:
// "Years" stands under IDS_89 and IDS_89_FRACTION, so a language can use two word forms. Keys
// follow no numeric order (IDS_15 precedes IDS_14), so a position says nothing about a key. IDS_93
// uses the N variant, which yields the same pair but makes lupdate ask for plural forms; the
// number must be passed when translating.
static constexpr MessageEntry Messages[] = {
    // The consistency checks of the system data and of the curve data.
    QT_TRANSLATE_NOOP3("TFANFORM",
        "The Design Head and Static Head Set Point entry are out of range! Please re-enter Design "
        "Head and Static Head Set Point.",
        "IDS_01"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "The Design Head must be greater than the removed pressure drop! Please re-enter the "
        "Design Head or Removed Pressure drop.",
        "IDS_02"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "The Static Head Set Point must be smaller or equal to Design Head! Please re-enter Design "
        "Head and Static Head Set Point.",
        "IDS_03"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Motor Power must be greater or equal to the Shaft Power! Please re-enter Motor Power and "
        "Shaft Power.",
        "IDS_04"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Drive Power must be greater or equal to the Shaft Power! Please re-enter Drive Power and "
        "Shaft Power.",
        "IDS_05"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Drive Power must be greater or equal to the Motor Power! Please re-enter Drive Power or "
        "Motor Power.",
        "IDS_06"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "The End point currently falls below the design point flow, as a result the End point "
        "will be reset to twice the design point flow.",
        "IDS_10"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Flow for Point 1 must be less than the Design Point Flow when curve is horizontal at "
        "point 1",
        "IDS_60"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Flow for Point 1 and the Design Point Flow are equal but the pressure values are "
        "different!",
        "IDS_61"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Flow for Point 1 and the Point 2 are equal but the pressure values are different!",
        "IDS_62"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Flow for Point 2 and the Design Point Flow are equal but the pressure values are "
        "different!",
        "IDS_63"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Flow for Point 2 cannot be equal to the Design Point Flow!", "IDS_64"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Flow Point 1 is greater than the Design Flow, Pressure Point 1 must be less than the "
        "Design Flow Pressure!",
        "IDS_65"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Flow Point 2 is greater than the Design Flow, Pressure Point 2 must be less than the "
        "Design Flow Pressure!",
        "IDS_66"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Flow Point 1 is smaller than the Design Flow, Pressure Point 1 must be greater than the "
        "Design Flow Pressure!",
        "IDS_67"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Flow Point 2 is smaller than the Design Flow, Pressure Point 2 must be greater than the "
        "Design Flow Pressure!",
        "IDS_68"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Flow Design Point and Flow at Peak Efficiency are equal but the efficiency values are "
        "different!",
        "IDS_69"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Peak Efficiency must be greater than or equal to the Design Point Efficiency!", "IDS_70"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Design Point Efficiency is greater than the Peak Efficiency!", "IDS_71"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Design Point Efficiency is greater than the Peak Efficiency!", "IDS_72"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Addition Flow Point and Flow at Peak Efficiency are equal but the efficiency values are "
        "different!",
        "IDS_73"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Additional Efficiency Point must be smaller or equal to the Peak Efficiency!", "IDS_74"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "The Efficiency at the additional point must be greater than or equal to half of the Peak "
        "Efficiency!",
        "IDS_75"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Peak Efficiency must be greater than or equal to the Design Point Efficiency", "IDS_76"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "The Static Head Set Point must be smaller or equal to Design Head! Please re-enter Static "
        "Head Set Point.",
        "IDS_15"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Total Duty Cycle Percentages entered do not equal 100%. Please adjust the duty cycle "
        "percentages before proceeding.",
        "IDS_14"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Please fill out all fields in STEP 2 to go to the duty cycle screen.", "IDS_20"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Please fill out all fields in STEP 2 to continue to the next step.", "IDS_22"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Restore default values for Step 2, continue?", "IDS_23"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Please fill out all fields in STEP 2 to activate the advanced mode.", "IDS_24"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Restore default values for Step 4, continue?", "IDS_29"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Restore default values for duty cycle fields, continue?", "IDS_32"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Save project before closing?", "IDS_21"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "The printer you are trying to use is currently not available. Use \"Printer Setup\" to "
        "select a different printer.",
        "IDS_30"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "Your default printer is currently unavailable. Please install or select another printer "
        "inside the Windows control panel.",
        "IDS_31"),
    QT_TRANSLATE_NOOP3("TFANFORM", "An error occurred while printing.", "IDS_34"),
    QT_TRANSLATE_NOOP3("TFANFORM", "An error occurred while previewing.", "IDS_35"),
    QT_TRANSLATE_NOOP3("TFANFORM", "An error occurred while exporting.", "IDS_36"),
    QT_TRANSLATE_NOOP3("TFANFORM", "An error occurred while e-mailing.", "IDS_37"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Ampelon® Report", "IDS_88"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Restore default values for advanced mode, continue?", "IDS_33"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "A pumping application analysis is currently active! Would you like to save this analysis "
        "before starting a new Fan Application Analysis?",
        "IDS_48"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "A fan application analysis is currently active! Would you like to save this analysis "
        "before starting a new Fan Application Analysis?",
        "IDS_49"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "A pumping application analysis is currently active! Would you like to save this analysis "
        "before starting a new Pump Application Analysis?",
        "IDS_50"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "A fan application analysis is currently active! Would you like to save this analysis "
        "before starting a new Pump Application Analysis?",
        "IDS_51"),
    // The curve model and the power at part flow.
    QT_TRANSLATE_NOOP3("TFANFORM",
        "The System Data entered is not valid! Please re-enter the system data in order to "
        "continue.",
        "IDS_16"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "The System Data entered is not valid! Please re-enter the system data in order to "
        "continue.",
        "IDS_17"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "The data you have entered is not valid! Please adjust your data.", "IDS_18"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "The data you have entered is not valid! Please adjust your data.", "IDS_19"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Curve end point needs to be greater than the start point.", "IDS_25"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Design Point Efficiency has been limited to the Peak Efficiency!", "IDS_26"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Curve end point needs to be greater than the start point.", "IDS_27"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Design Point Efficiency has been limited to the Peak Efficiency!", "IDS_28"),
    // Opening and saving analysis files.
    QT_TRANSLATE_NOOP3("TFANFORM",
        "A pumping application analysis is currently active! Would you like to save this analysis "
        "before opening a previously saved analysis?",
        "IDS_38"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "A fan application analysis is currently active! Would you like to save this analysis "
        "before opening a previously saved analysis?",
        "IDS_39"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "A pumping application analysis is currently active! Would you like to save this analysis "
        "before opening a previously saved analysis?",
        "IDS_11"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "A fan application analysis is currently active! Would you like to save this analysis "
        "before opening a previously saved analysis?",
        "IDS_12"),
    QT_TRANSLATE_NOOP3("TFANFORM", "File does not exist!", "IDS_13"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "This option is only available when a project is active.", "IDS_40"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Please fill out all fields in STEP 2 to save this analysis.", "IDS_41"),
    QT_TRANSLATE_NOOP3("TFANFORM", "In order to save a file a project has to be active!", "IDS_43"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "This option is only available when a project is active.", "IDS_44"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Please fill out all fields in STEP 2 to save this analysis.", "IDS_45"),
    QT_TRANSLATE_NOOP3("TFANFORM", "File already exists! Do you want to replace it?", "IDS_46"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Ampelon Files (*.DMC;*.HEA)|*.DMC;*.HEA|", "IDS_100"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Ampelon Files (*.DMC)|*.DMC|", "IDS_101"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Exit Program?", "IDS_55"),
    QT_TRANSLATE_NOOP3("TFANFORM", " Fan Application > Project: ", "IDS_56"),
    QT_TRANSLATE_NOOP3("TFANFORM", " Pump Application > Project: ", "IDS_57"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Years", "IDS_89"),
    // The word after the payback time, a number always written with
    // decimals: the form a fractional number takes ("1.62 года" in Russian).
    QT_TRANSLATE_NOOP3("TFANFORM", "Years", "IDS_89_FRACTION"),
    QT_TRANSLATE_NOOP3("TFANFORM", "More than 5 years", "IDS_90"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Immediate", "IDS_91"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Hours / Year", "IDS_92"),
    // Counted: the word follows the operating hours in the plural form of their number.
    QT_TRANSLATE_N_NOOP3("TFANFORM", "hours", "IDS_93"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "This is the first time the program is started, would you like to configure the programs "
        "currency, power and engineering units?",
        "IDS_58"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Program Setup can also be accessed from the file menu.", "IDS_59"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Invalid graphic format, company logo not loaded !", "IDS_LOGO"),
    // E-mailing the report: nothing was handed to a mail client.
    QT_TRANSLATE_NOOP3("TFANFORM",
        "The report could not be written for the e-mail attachment. No e-mail was created.",
        "IDS_MAILATTACHMENT"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "No e-mail program could be started to send the report. No e-mail was created.",
        "IDS_MAILCLIENT"),
    // The next start after a failure that ended the program (RecoveryFile).
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "The program ended unexpectedly. Open the analysis it saved?", "IDS_94"),
};

// Returns a view, not a copy: the span is a pointer and a length over the static table, which
// lives as long as the program, so callers may keep the span or pointers to its entries without
// owning or freeing anything. The table is constexpr and therefore initialized before any code
// runs, which makes a call valid even from the constructor of another global object. The entries
// are const and nothing changes them, so concurrent reads need no lock. They come in table order,
// with the key as the only means of telling equal texts apart, as with IDS_16 and IDS_17.
std::span<const MessageEntry> mainWindowMessages()
{
    // The array converts to the span implicitly, and its length comes from the array type. An
    // entry added to or removed from the table therefore changes the size of the view with no
    // count to maintain. The conversion works only while Messages is a real array: turned into a
    // bare pointer, it would lose its length and this line would no longer compile. The table also
    // has no terminating entry, so callers must go by the size of the span and not look for an end
    // marker.
    return Messages;
}
