#pragma once

#include <QUrl>

class Services;

// The maker's web site and contact address behind the links of the main menu.
QUrl makerWebSite();
QUrl makerContactAddress();

// Opens one of the maker's addresses in the browser or the mail program.
// When none takes it (none is installed), a notice in the language shows the
// address, where it can be selected and copied, instead of nothing at all.
void openMakerAddress(Services& services, int languageNumber, const QUrl& address);
