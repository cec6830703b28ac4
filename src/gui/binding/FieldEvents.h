#pragma once

#include <QObject>

class FormBinding;
class InputFields;
class QKeyEvent;
class QLineEdit;

// What the user does in the window's input fields, handed to their handlers:
// the keys a field accepts, how many characters may be typed, and leaving a
// field, which runs its exit check. A field is left when the focus leaves it,
// except when another window or a popup takes the focus.
class FieldEvents : public QObject
{
    Q_OBJECT

public:
    FieldEvents(FormBinding& binding, InputFields& fields, QObject* parent);

    // Watches every numeric field and the two project names. Safe to call again.
    void connectFields();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool numberKeyPress(QKeyEvent* event) const;
    bool projectNameKeyPress(QKeyEvent* event, bool setsModified) const;

    FormBinding& m_binding;
    InputFields& m_fields;
};
