#pragma once

#include "core/files/AnalysisFileDialogs.h"

class Services;

// The questions of reading and writing analysis files, shown in the message
// dialog with the shared table's button captions.
class AnalysisFileMessages : public AnalysisFileDialogs
{
public:
    explicit AnalysisFileMessages(Services& services)
        : m_services(services)
    {
    }

    int ask(
        const QString& key, const QString& text, DialogKind kind, DialogButtons buttons) override;
    void beep() override;

private:
    Services& m_services;
};
