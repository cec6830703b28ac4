#include "gui/mainwindow/MakerAddresses.h"

QUrl makerWebSite()
{
    return QUrl(QStringLiteral("https://www.velmora.com/ampelon"));
}

QUrl makerContactAddress()
{
    return QUrl(QStringLiteral("mailto:ampelon@velmora.com"));
}
