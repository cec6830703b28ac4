/*
 * Turns a question into a MessageRequest with the shared string table and returns the result of
 * the services' dialog unchanged; beeps are passed straight on.
 */
#include "core/files/AnalysisFileMessages.h"

#include "core/services/Services.h"
#include "core/text/SharedStringTable.h"

int AnalysisFileMessages::ask(
    const QString& key, const QString& text, DialogKind kind, DialogButtons buttons)
{
    MessageRequest request;
    request.key = key;
    request.text = text;
    request.kind = kind;
    request.buttons = buttons;
    request.table = &sharedStringTable();
    return m_services.showMessageDialog(request);
}

void AnalysisFileMessages::beep()
{
    m_services.beep();
}
