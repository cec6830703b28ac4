/*
 * Gives Enter a meaning in the wizard's fields. connectFields notes for each line edit under a
 * listed view which button continues, and installs this object as its event filter. A plain Enter
 * then goes from eventFilter to enterPressed, which clicks that button or, where the noted name is
 * empty, moves the focus on.
 */
#include "gui/binding/EnterKeys.h"

#include "gui/binding/FormBinding.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

struct EnterTarget
{
    const char* view;
    const char* button; // nullptr: Enter moves to the next field
};

const EnterTarget enterTargets[] = {
    { "CustomerPage", "ContinueStep1" },
    { "Step2", "GoForwardButton" },
    { "ComparisonCostsPage", "ContinueStep4" },
    { "EnergyCalculationsPage", "ContinueStep5" },
    { "EnergySavingsPage", "ContinueStep6" },
    { "DutyCyclePanel", nullptr },
    { "FanAdvanced", nullptr },
};

// Visibility is judged up to the window, so a widget on a hidden page is passed over.
bool takesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
        && widget->isVisibleTo(widget->window());
}

} // namespace

EnterKeys::EnterKeys(FormBinding& binding, QObject* parent)
    : QObject(parent)
    , m_binding(binding)
{
    setObjectName(QStringLiteral("EnterKeys"));
}

void EnterKeys::connectFields()
{
    for (const EnterTarget& target : enterTargets) {
        const QString button = target.button ? QLatin1String(target.button) : QString();
        for (QWidget* view : m_binding.components(QLatin1String(target.view))) {
            for (QLineEdit* field : view->findChildren<QLineEdit*>()) {
                // A field found under two listed views keeps the button of the earlier one.
                if (m_continueOf.contains(field))
                    continue;
                m_continueOf.insert(field, button);
                field->installEventFilter(this);
            }
        }
    }
}

bool EnterKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The keypad's Enter carries the keypad modifier, so that one is ignored; Shift+Enter and the
    // like pass through.
    const Qt::KeyboardModifiers held
        = key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (!enter || held.toInt() != 0)
        return QObject::eventFilter(watched, event);
    // The cast relies on connectFields installing this filter on line edits only.
    auto* field = static_cast<QLineEdit*>(watched);
    enterPressed(field);
    return true;
}

void EnterKeys::enterPressed(QLineEdit* field)
{
    const QString buttonName = m_continueOf.value(field);
    if (buttonName.isEmpty()) {
        // The focus chain is a ring, so the search ends back at the field when nothing else takes
        // Tab.
        for (QWidget* next = field->nextInFocusChain(); next != field;
             next = next->nextInFocusChain()) {
            if (takesTab(next)) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        return;
    }
    // Several components may share the name; the first usable one is pressed. If none is, nothing
    // happens, though Enter is still consumed.
    for (QWidget* component : m_binding.components(buttonName)) {
        auto* button = qobject_cast<QAbstractButton*>(component);
        if (!button || !takesTab(button))
            continue;
        // Leaving the field runs its exit check before the page changes.
        button->setFocus(Qt::OtherFocusReason);
        button->click();
        return;
    }
}
