#include "dialogs/TTranslation_Form.h"

#include "app/RescaleWindow.h"
#include "text/SharedStringTable.h"
#include "text/TranslationTable.h"

TTranslation_Form::TTranslation_Form(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Translation_Form"));
    RescaleWindow(this, 96);
    sharedStringTable().setLanguage(EnglishLanguage);
    sharedStringTable().setLanguage(RussianLanguage);
}
