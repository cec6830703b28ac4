// Plain Win32: built into the program on Windows only, checked elsewhere by
// scripts/check-windows-mail.sh with the MinGW-w64 cross compiler.
//
// MAPISendMail takes its texts in the ANSI code page. It is the function
// every Simple MAPI client has had from the start (MAPISendMailW came with
// Windows 8 and not every client provides it), and the only one whose records
// the MinGW headers declare. The Russian edition runs on code page 1251, which
// holds every text the program itself puts into a mail; a character the code
// page lacks reaches the client as "?", and an attachment path the code page
// cannot spell is handed over in its short (8.3) form, which it can.
#include "gui/services/SimpleMapi.h"

#include <string>

// <mapi.h> needs the types of <windows.h>.
// clang-format off
#include <windows.h>
#include <mapi.h>
// clang-format on

namespace {

// A text in the ANSI code page; `lossy` tells whether a character had no place in it.
std::string ansi(const wchar_t* text, bool* lossy = nullptr)
{
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string converted(static_cast<std::size_t>(size), '\0');
    BOOL usedDefault = FALSE;
    WideCharToMultiByte(
        CP_ACP, 0, text, -1, converted.data(), size, nullptr, lossy ? &usedDefault : nullptr);
    if (lossy)
        *lossy = usedDefault != FALSE;
    converted.resize(static_cast<std::size_t>(size) - 1); // without the terminating zero
    return converted;
}

std::string ansiPath(const wchar_t* path)
{
    bool lossy = false;
    std::string converted = ansi(path, &lossy);
    if (!lossy)
        return converted;
    const DWORD size = GetShortPathNameW(path, nullptr, 0);
    if (size == 0)
        return converted;
    std::wstring shortPath(size, L'\0');
    if (GetShortPathNameW(path, shortPath.data(), size) == 0)
        return converted;
    return ansi(shortPath.c_str());
}

} // namespace

int SendSimpleMapiMail(const SimpleMapiMail& mail, void* parentWindow)
{
    // The records point into these texts for the call.
    std::string subject, noteText, name, address, pathName, fileName;
    MapiMessage message {};
    MapiRecipDesc recipient {};
    MapiFileDesc file {};
    if (mail.subject) {
        subject = ansi(mail.subject);
        message.lpszSubject = subject.data();
    }
    if (mail.noteText) {
        noteText = ansi(mail.noteText);
        message.lpszNoteText = noteText.data();
    }
    if (mail.recipientName) {
        name = ansi(mail.recipientName);
        address = ansi(mail.recipientAddress ? mail.recipientAddress : L"");
        recipient.ulRecipClass = mail.recipientClass;
        recipient.lpszName = name.data();
        recipient.lpszAddress = address.data();
        message.nRecipCount = 1;
        message.lpRecips = &recipient;
    }
    if (mail.pathName) {
        pathName = ansiPath(mail.pathName);
        fileName = ansi(mail.fileName ? mail.fileName : L"");
        file.nPosition = mail.filePosition;
        file.lpszPathName = pathName.data();
        file.lpszFileName = fileName.data();
        message.nFileCount = 1;
        message.lpFiles = &file;
    }

    HMODULE library = LoadLibraryA("MAPI32.DLL");
    if (!library)
        return -1;
    int result = -2;
    if (const FARPROC found = GetProcAddress(library, "MAPISendMail")) {
        const auto send = reinterpret_cast<LPMAPISENDMAIL>(reinterpret_cast<void*>(found));
        result = static_cast<int>(send(
            lhSessionNull, reinterpret_cast<ULONG_PTR>(parentWindow), &message, mail.flags, 0));
    }
    FreeLibrary(library);
    return result;
}
