#include "support/ScriptedServices.h"


QStringList ScriptedServices::messageKeys() const
{
    QStringList keys;
    for (const ShownMessage& message : m_messages)
        keys.append(message.key);
    return keys;
}

void ScriptedServices::clearRecords()
{
    m_messages.clear();
    m_shown.clear();
    m_fileDialogs.clear();
    m_helpTopics.clear();
    m_urls.clear();
    m_mails.clear();
    m_programDialogs.clear();
    m_calculatorStarts = 0;
    m_beeps = 0;
    m_termination.reset();
}

void ScriptedServices::record(const ShownMessage& message)
{
    if (!message.note)
        m_messages.append(message);
    m_shown.append(message);
}

int ScriptedServices::showMessageDialog(const MessageRequest& request)
{
    record({ request.key, request.text, request.kind, request.buttons, false });
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    return defaultAnswer(request);
}

void ScriptedServices::showMessageBox(const QString& key, const QString& text)
{
    record({ key, text, DialogKind::Information, DialogButton::Ok, true });
}

QString ScriptedServices::openFileName(const FileDialogRequest& request)
{
    m_fileDialogs.append(request);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

QString ScriptedServices::saveFileName(const FileDialogRequest& request)
{
    m_fileDialogs.append(request);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

bool ScriptedServices::setupPrinter(QPrinter&)
{
    return m_printerAnswers.isEmpty() ? false : m_printerAnswers.dequeue();
}

void ScriptedServices::showHelp(const QString& helpFile, const QString& topic)
{
    m_helpTopics.append(helpFile + QLatin1Char('#') + topic);
}

bool ScriptedServices::startCalculator()
{
    ++m_calculatorStarts;
    return true;
}

bool ScriptedServices::openUrl(const QUrl& url)
{
    m_urls.append(url);
    return true;
}

int ScriptedServices::sendMail(const MailMessage& message)
{
    m_mails.append(message);
    return 0;
}

void ScriptedServices::beep()
{
    ++m_beeps;
}

int ScriptedServices::showProgramDialog(ProgramDialogKind dialog)
{
    m_programDialogs.append(dialog);
    return m_dialogResults.isEmpty() ? defaultProgramDialogResult(dialog) : m_dialogResults.dequeue();
}

void ScriptedServices::terminate(int exitStatus)
{
    m_termination = exitStatus;
}

void ScriptedServices::noteShown(const QString& key, const QString& text)
{
    ShownMessage note;
    note.key = key;
    note.text = text;
    note.note = true;
    record(note);
}
