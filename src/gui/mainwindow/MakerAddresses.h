#pragma once

#include <QUrl>

// The maker's web site and contact address behind the links of the main menu.
QUrl makerWebSite();
QUrl makerContactAddress();
