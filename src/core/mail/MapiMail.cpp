/*
 * Builds a mail message, hands it to the user's mail client and reports failures. SendMapiMail has
 * mailMessage build the message, passes it to the Services object, and turns the returned code
 * into a dialog or a plain return value. The dialog texts come from the shared string table by
 * key, which MapiResultText picks for result codes.
 */
#include "core/mail/MapiMail.h"

#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

#include <QFileInfo>
#include <array>

namespace {

QString shared(const char* key)
{
    return GetText(sharedStringTable(), QLatin1String(key));
}

// The keys of the result texts by code. Codes 15 (bad recipient type) and 16
// (no messages) share one text; 7 is no code of the mail interface.
constexpr std::array<const char*, 27> resultKeys { "IDS_0", "IDS_23", "IDS_24", "IDS_25", "IDS_26",
    "IDS_27", "IDS_28", "IDS_47", "IDS_29", "IDS_30", "IDS_31", "IDS_32", "IDS_33", "IDS_34",
    "IDS_35", "IDS_36", "IDS_36", "IDS_37", "IDS_38", "IDS_39", "IDS_40", "IDS_41", "IDS_42",
    "IDS_43", "IDS_44", "IDS_45", "IDS_46" };

} // namespace

MailMessage mailMessage(const QString& subject, const QString& text, const QString& attachmentPath,
    const QString& address)
{
    MailMessage message;
    if (!subject.isEmpty())
        message.subject = subject;
    if (!text.isEmpty())
        message.noteText = text;
    if (!address.isEmpty()) {
        MailRecipient recipient;
        recipient.name = address;
        recipient.address = shared("IDS_48") + address;
        message.recipient = recipient;
    }
    if (!attachmentPath.isEmpty()) {
        MailFile file;
        file.pathName = attachmentPath;
        file.fileName = QFileInfo(attachmentPath).fileName();
        message.file = file;
    }
    return message;
}

QString MapiResultText(int code)
{
    // Codes 0 to 26 index the table; -1 or 27 falls back to "IDS_47", the entry code 7 also has.
    // The test comes before the cast, which would turn a negative code into a huge index.
    const bool known = code >= 0 && code < int(resultKeys.size());
    return shared(known ? resultKeys[std::size_t(code)] : "IDS_47");
}

int SendMapiMail(Services& services, const QString& subject, const QString& text,
    const QString& attachmentPath, const QString& address)
{
    const int result = services.sendMail(mailMessage(subject, text, attachmentPath, address));
    // Handled first, so this result never reaches the general error dialog below, whatever its
    // value.
    if (result == MailFunctionMissing) {
        askMessage(services, sharedStringTable(), QStringLiteral("IDS_51"), DialogKind::Information,
            DialogButton::Ok);
        // The caller sees the same 1 as for a cancelled message; only the dialog tells the two
        // apart.
        return 1;
    }
    if (result > 3) {
        MessageRequest error;
        error.key = QStringLiteral("IDS_52");
        error.text = shared("IDS_52") + MapiResultText(result) + QLatin1Char(']');
        error.kind = DialogKind::Error;
        error.buttons = DialogButton::Ok;
        error.table = &sharedStringTable();
        services.showMessageDialog(error);
    }
    return result;
}
