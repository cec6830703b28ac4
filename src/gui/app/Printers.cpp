/*
 * Asks Qt for the default printer anew on each call, so a changed default is noticed without
 * restarting.
 */
#include "gui/app/Printers.h"

#include <QPageSize>
#include <QPrinterInfo>

bool PrinterAvailable()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return !printer.isNull() && !printer.printerName().isEmpty();
}

bool PrinterReady()
{
    if (!PrinterAvailable())
        return false;
    return QPrinterInfo::defaultPrinter().defaultPageSize().isValid();
}
