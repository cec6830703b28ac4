#include "mainwindow/MainWindowMessages.h"

#include <QtGlobal>

static constexpr MessageEntry Messages[] = {
    QT_TRANSLATE_NOOP3("TFANFORM", "Exit Program?", "IDS_55"),
    QT_TRANSLATE_NOOP3("TFANFORM",
        "This is the first time the program is started, would you like to configure the programs "
        "currency, power and engineering units?",
        "IDS_58"),
    QT_TRANSLATE_NOOP3(
        "TFANFORM", "Program Setup can also be accessed from the file menu.", "IDS_59"),
};

std::span<const MessageEntry> mainWindowMessages()
{
    return Messages;
}
