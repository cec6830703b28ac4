#pragma once

#include <QObject>

class FormBinding;
class InputFields;
class QKeyEvent;
class QLineEdit;
class QString;

// What the user does in the window's input fields, handed to their handlers:
// the keys a field accepts, how many characters may be typed, and entering and
// leaving a field; leaving runs its exit check. A field is entered and left
// when the focus comes and goes, except when another window or a popup takes
// the focus or gives it back.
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
    bool keyPress(QLineEdit* edit, QKeyEvent* event) const;
    bool insertInstead(QLineEdit* edit, const QString& text, const QString& typed) const;

    FormBinding& m_binding;
    InputFields& m_fields;
};
