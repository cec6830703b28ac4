#pragma once

// True when the default printer has a device name; false when there is none.
bool PrinterAvailable();

// True when the default printer is available and also has its device settings.
bool PrinterReady();
