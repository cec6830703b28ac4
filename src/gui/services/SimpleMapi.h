#pragma once

// One message for the system's Simple MAPI mail client, its texts in UTF-16.
// A null text leaves its part out: no subject, no note text, no recipient
// without recipientName, no file without pathName.
struct SimpleMapiMail
{
    const wchar_t* subject = nullptr;
    const wchar_t* noteText = nullptr;
    unsigned long recipientClass = 0;
    const wchar_t* recipientName = nullptr;
    const wchar_t* recipientAddress = nullptr;
    unsigned long filePosition = 0;
    const wchar_t* pathName = nullptr;
    const wchar_t* fileName = nullptr;
    unsigned long flags = 0;
};

// Loads "MAPI32.DLL" at run time, hands the message to its MAPISendMail with
// session 0 and the window as the parent of the client's windows, and unloads
// the library. Returns the Simple MAPI result; -1 when the library cannot be
// loaded, -2 when it has no MAPISendMail (MailLibraryMissing and
// MailFunctionMissing of the program's services).
int SendSimpleMapiMail(const SimpleMapiMail& mail, void* parentWindow);
