#pragma once

#include "core/text/TranslationTable.h"

#include <span>

// The messages of the main window's translation table, by key.
std::span<const MessageEntry> mainWindowMessages();
