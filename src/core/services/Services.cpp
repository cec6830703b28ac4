/*
 * Passes messages to the Services dialogs and supplies the answers used when nobody chooses.
 * askMessage and tellMessage look a key up in the given table and hand key and text on together;
 * the two default functions and dialogFilter only compute a value and open no dialog.
 */
#include "core/services/Services.h"

#include "core/text/TranslationTable.h"

#include <QStringList>

int defaultAnswer(const MessageRequest& request)
{
    const DialogButtonLayout layout
        = dialogButtonLayout(request.buttons, request.defaultButton, request.cancelButton);
    return layout.defaultButton == DialogButton::None ? ResultCancel
                                                      : dialogResult(layout.defaultButton);
}

int askMessage(Services& services, const TranslationTable& table, const QString& key,
    DialogKind kind, DialogButtons buttons)
{
    MessageRequest request;
    request.key = key;
    request.text = GetText(table, key);
    request.kind = kind;
    request.buttons = buttons;
    // The request only borrows the table, which must therefore live until the dialog has returned.
    request.table = &table;
    return services.showMessageDialog(request);
}

void tellMessage(Services& services, const TranslationTable& table, const QString& key)
{
    services.showMessageBox(key, GetText(table, key));
}

int defaultProgramDialogResult(ProgramDialogKind dialog)
{
    return dialog == ProgramDialogKind::SetupOverview ? ContinueSetup : 0;
}

// File names are matched case by case on most systems, so the lower-case
// patterns are offered too.
QString dialogFilter(const QString& filter)
{
    // Empty parts are dropped, so names and patterns alternate: "Text (*.TXT;*.A)|*.TXT;*.A|"
    // splits into two parts and becomes "Text (*.TXT *.A *.txt *.a)".
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        if (const qsizetype bracket = name.indexOf(QLatin1Char('(')); bracket > 0)
            name = name.left(bracket).trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // The loop walks a copy, because appending to the list being walked would invalidate its
        // iterators.
        for (const QString& pattern : QStringList(patterns))
            if (pattern.toLower() != pattern)
                patterns << pattern.toLower();
        filters << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}
