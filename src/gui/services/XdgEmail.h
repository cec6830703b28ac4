#pragma once

#include "core/services/Services.h"

// How long the program waits for xdg-email, in milliseconds.
constexpr int XdgEmailWait = 5000;

// Hands a mail to the desktop's mail client with xdg-email. Every part is an
// argument of its own, never read by a shell: the subject, the text and the
// attachment each after its option, the recipient as a mailto: address with
// everything but "@" percent-encoded, so no typed text becomes an option or
// another field of the mail.
//
// xdg-email returns once the client's compose window is open; one still
// running after `wait` milliseconds is left to run and the mail counts as
// taken, so the program never waits on it for ever. Results: 0 taken; 11 the
// attachment not found, 12 not readable, 17 the arguments refused (each told
// as the mail client's error); MailLibraryMissing when there is no xdg-email,
// no mail client, or the client could not be started.
int sendWithXdgEmail(const MailMessage& message, int wait = XdgEmailWait);
