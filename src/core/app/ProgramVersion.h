#pragma once

#include <QString>

// The program's version: stored in the per-user store at every start and
// written into every analysis file.
inline QString programVersion()
{
    return QStringLiteral("V1.21 BETA 07");
}
