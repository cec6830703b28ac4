#pragma once

// Keeps Qt's own warnings on stderr readable over a run of many files: a
// warning already shown once is not repeated. The program's messages are not
// Qt warnings and are never filtered.
void installCliMessageFilter();
