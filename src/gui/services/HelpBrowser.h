#pragma once

#include <QWidget>

class QTextBrowser;

// Shows the program's help: one HTML page per help file ("AMPEL32R.HLP" is
// :/help/AMPEL32R.html; a help file without a page of its own shows the
// English page), scrolled to the topic's anchor.
class HelpBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void showTopic(const QString& helpFile, const QString& topic);

    // The page of a help file, given by name or by full path.
    static QUrl pageOf(const QString& helpFile);

private:
    QTextBrowser* m_browser;
};
