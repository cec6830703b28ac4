/*
 * Supplies the two addresses behind the main menu's links and opens them, falling back to a
 * message box.
 */
#include "gui/mainwindow/MakerAddresses.h"

#include "core/services/Services.h"
#include "core/text/TranslationTable.h"

QUrl makerWebSite()
{
    return QUrl(QStringLiteral("https://www.velmora.com/ampelon"));
}

QUrl makerContactAddress()
{
    return QUrl(QStringLiteral("mailto:ampelon@velmora.com"));
}

void openMakerAddress(Services& services, int languageNumber, const QUrl& address)
{
    if (services.openUrl(address))
        return;
    // Decides both the wording and the form of the address: for mail, path() drops the "mailto:"
    // and leaves the bare address.
    const bool mail = address.scheme() == QLatin1String("mailto");
    const char* english = mail
        ? QT_TRANSLATE_NOOP("TFANFORM", "No e-mail program could be opened. Our address is:\n%1")
        : QT_TRANSLATE_NOOP("TFANFORM", "No web browser could be opened. Our web site is:\n%1");
    // An empty result means there is no translation, and the English text is shown.
    QString text = translatedEntry(languageNumber, "TFANFORM", english);
    if (text.isEmpty())
        text = QString::fromUtf8(english);
    services.showMessageBox(
        QString(), text.arg(mail ? address.path() : address.toDisplayString()));
}
