#pragma once

#include "gui/services/Services.h"

#include <QPointer>

class HelpBrowser;

// The services of the running program: real dialogs, the help browser, the
// system's calculator, browser and mail client.
class RealServices : public Services
{
public:
    RealServices();
    ~RealServices() override;

    int showMessageDialog(const MessageRequest& request) override;
    void showMessageBox(const QString& key, const QString& text) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    bool setupPrinter(QPrinter& printer) override;
    void showHelp(const QString& helpFile, const QString& topic) override;
    bool startCalculator() override;
    bool openUrl(const QUrl& url) override;
    int sendMail(const MailMessage& message) override;
    void beep() override;
    void terminate(int exitStatus) override;

private:
    QPointer<HelpBrowser> m_help;
};
