#pragma once

#include "core/services/Services.h"

#include <QDialog>

// The program's message dialog: an icon by kind, the word-wrapped text and
// the buttons in their fixed order, all as wide as the widest caption, with
// Enter and Escape buttons chosen automatically. The title bar shows the
// caption argument, which every caller leaves empty. Closing the dialog by its
// close box answers Cancel.
class LocalizedDialog : public QDialog
{
    Q_OBJECT

public:
    LocalizedDialog(const MessageRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally and returns the result number of the button pressed.
    int run();

    int resultNumber() const { return m_result; }

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finishWith(DialogButton button);
    void centreOnActiveMonitor();

    DialogButtonLayout m_layout;
    int m_result = ResultCancel;
};
