#pragma once

#include "core/services/Services.h"

#include <QString>

// The message handed to the mail client: the subject and the text when they
// are not empty, one "To" recipient when an address is given (named by the
// address itself, its address "SMTP:" followed by exactly what was typed),
// and one file when an attachment path is given (its full path and its file
// name, no place in the text).
MailMessage mailMessage(const QString& subject, const QString& text, const QString& attachmentPath,
    const QString& address);

// The text of a mail client's result code from the shared string table;
// "UNKNOWN" for a code the table does not know.
QString MapiResultText(int code);

// Hands the message to the mail client, whose compose window the user sends
// it from, and returns the client's result. A mail library without its send
// function is told and answers 1; a result above 3 is told as an error with
// its text; 1 (the user cancelled) to 3 and MailLibraryMissing are not told.
int SendMapiMail(Services& services, const QString& subject, const QString& text,
    const QString& attachmentPath, const QString& address);
