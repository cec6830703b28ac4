#pragma once

#include "core/files/AnalysisFileDialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

// Answers the questions of reading and writing analysis files from a script
// and records every message. Without a scripted answer the default button of
// the message is pressed.
class ScriptedFileDialogs : public AnalysisFileDialogs
{
public:
    struct Message
    {
        QString key;
        QString text;
        DialogKind kind;
        DialogButtons buttons;
    };

    int ask(
        const QString& key, const QString& text, DialogKind kind, DialogButtons buttons) override
    {
        messages.append({ key, text, kind, buttons });
        if (!answers.isEmpty())
            return answers.dequeue();
        return dialogResult(dialogButtonLayout(buttons).defaultButton);
    }

    void beep() override { ++beeps; }

    void setNextAnswer(int result) { answers.enqueue(result); }

    QStringList keys() const
    {
        QStringList list;
        for (const Message& message : messages)
            list.append(message.key);
        return list;
    }

    QList<Message> messages;
    QQueue<int> answers;
    int beeps = 0;
};
