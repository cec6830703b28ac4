/*
 * Holds message texts of the main window in a fixed table, each English text paired with its
 * "IDS_" identifier. Callers name a message by the identifier, as the first-start prompt does with
 * IDS_58 and IDS_59.
 */
#include "mainwindow/MainWindowMessages.h"

#include <QtGlobal>

// The macro marks a text for translation and leaves the pair of text and identifier in the table.
// The identifier is also the translator's comment, so changing either part can detach the entry
// from its translation. The entries are not in number order: IDS_89 stands before IDS_58.
static constexpr MessageEntry Messages[] = {
    QT_TRANSLATE_NOOP3("TFANFORM", "Save project before closing?", "IDS_21"),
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
    QT_TRANSLATE_NOOP3("TFANFORM", "Exit Program?", "IDS_55"),
    QT_TRANSLATE_NOOP3("TFANFORM", " Fan Application > Project: ", "IDS_56"),
    QT_TRANSLATE_NOOP3("TFANFORM", " Pump Application > Project: ", "IDS_57"),
    QT_TRANSLATE_NOOP3("TFANFORM", "Years", "IDS_89"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "This is the first time the program is started, would you like to configure the programs "
        "currency, power and engineering units?",
        "IDS_58"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Program Setup can also be accessed from the file menu.", "IDS_59"),
};

// The view refers to the static table, so it stays valid for the whole run.
std::span<const MessageEntry> mainWindowMessages()
{
    return Messages;
}
