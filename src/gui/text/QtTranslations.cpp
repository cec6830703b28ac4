/*
 * Keeps at most one Qt translator installed, matching the language last asked for.
 */
#include "gui/text/QtTranslations.h"

#include "core/text/TranslationTable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

void chooseQtLanguage(int languageNumber)
{
    static std::unique_ptr<QTranslator> installed;
    static int installedLanguage = EnglishLanguage;
    if (languageNumber == installedLanguage)
        return;
    if (installed) {
        // The old translator is taken out before it is destroyed.
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // Recorded before loading, so a language whose file fails to load stays in English and is not
    // tried again until another is chosen.
    installedLanguage = languageNumber;
    if (languageNumber == EnglishLanguage)
        return;
    auto translator = std::make_unique<QTranslator>();
    // Qt's widgets and dialogs take their texts from the base module.
    if (translator->load(QStringLiteral("qtbase_") + languageCode(languageNumber),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed = std::move(translator);
    }
}
