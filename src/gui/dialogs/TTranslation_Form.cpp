/*
 * Builds an otherwise empty widget and, while doing so, sets the shared string table to English
 * and then Russian, in that order.
 */
#include "gui/dialogs/TTranslation_Form.h"

#include "gui/app/RescaleWindow.h"
#include "core/text/SharedStringTable.h"
#include "core/text/TranslationTable.h"

TTranslation_Form::TTranslation_Form(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Translation_Form"));
    RescaleWindow(this, 96);
    sharedStringTable().setLanguage(EnglishLanguage);
    sharedStringTable().setLanguage(RussianLanguage);
}
