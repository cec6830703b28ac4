#include "core/services/Services.h"

#include "core/text/TranslationTable.h"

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
