#pragma once

#include <QHash>
#include <QObject>

class FormBinding;
class QLineEdit;
class QWidget;

// Enter in a field of the wizard: the field is left, so its exit check runs,
// and the page's Continue button is pressed. The duty cycle and curve data
// views of step 2 have no button that continues (theirs go back to step 2),
// so there Enter moves on to the next field, as Tab does.
class EnterKeys : public QObject
{
    Q_OBJECT

public:
    EnterKeys(FormBinding& binding, QObject* parent);

    // Watches every field of the wizard's pages and views.
    void connectFields();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterPressed(QLineEdit* field);

    FormBinding& m_binding;
    QHash<QLineEdit*, QString> m_continueOf; // field -> its page's Continue button, or empty
};
