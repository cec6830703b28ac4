#include "text/SharedStringTable.h"

#include "text/TranslationTable.h"

#include <span>

TranslationTable& sharedStringTable()
{
    static TranslationTable table("TTranslation_Form", std::span<const MessageEntry> {});
    return table;
}
