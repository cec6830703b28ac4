#include "gui/binding/FieldEvents.h"

#include "core/analysis/InputFields.h"
#include "core/app/AppState.h"
#include "core/text/NumberText.h"
#include "gui/binding/FormBinding.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

// Limits what the user types or pastes to a number of characters, without
// cutting the texts the program writes into the field (as a maximum length
// would).
class LengthLimit : public QValidator
{
public:
    LengthLimit(int maxChars, QObject* parent)
        : QValidator(parent)
        , m_maxChars(maxChars)
    {
        setObjectName(QStringLiteral("LengthLimit"));
    }

    State validate(QString& input, int&) const override
    {
        return input.size() <= m_maxChars ? Acceptable : Invalid;
    }

private:
    int m_maxChars;
};

bool isProjectName(const QString& name)
{
    return name == QLatin1String("QNUM1") || name == QLatin1String("QNUM");
}

// The text before the cursor, or before the selection a typed key replaces.
QString textBeforeCursor(const QLineEdit* edit)
{
    return edit->text().left(
        edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
}

} // namespace

FieldEvents::FieldEvents(FormBinding& binding, InputFields& fields, QObject* parent)
    : QObject(parent)
    , m_binding(binding)
    , m_fields(fields)
{
    setObjectName(QStringLiteral("FieldEvents"));
}

void FieldEvents::connectFields()
{
    QStringList names { QStringLiteral("A101A"), QStringLiteral("A102A"), QStringLiteral("A103A"),
        QStringLiteral("QNUM1"), QStringLiteral("QNUM") };
    for (int number = 1; number <= 59; ++number)
        names << QStringLiteral("A1%1").arg(number, 2, 10, QLatin1Char('0'));
    for (const QString& name : std::as_const(names)) {
        const int maxChars = InputFields::maxChars(name);
        if (maxChars == 0)
            continue;
        for (QWidget* component : m_binding.components(name)) {
            auto* edit = qobject_cast<QLineEdit*>(component);
            if (!edit)
                continue;
            edit->installEventFilter(this); // a second install only moves it
            if (isProjectName(name))
                edit->setMaxLength(maxChars);
            else if (!edit->validator()) {
                edit->setMaxLength(32767);
                edit->setValidator(new LengthLimit(maxChars, edit));
            }
        }
    }
}

// True when a key may reach the field. Keys that type nothing (arrows,
// Delete, Home, End), Tab, Enter (the wizard's, see EnterKeys) and Escape,
// and the editing shortcuts pass. The analysis says what a typed key types
// (see InputFields::keyTyped): when that is another text, the field gets it
// here and the key itself is discarded. The keypad's decimal key always types the
// notation's decimal separator.
bool FieldEvents::keyPress(QLineEdit* edit, QKeyEvent* event) const
{
    const QString name = edit->objectName();
    const QString text = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return true;
    if (!isProjectName(name)) {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier))
            && !(modifiers & Qt::AltModifier))
            return true;
        const bool pointOrComma = text == QLatin1String(".") || text == QLatin1String(",");
        if ((modifiers & Qt::KeypadModifier)
            && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma || pointOrComma))
            return insertInstead(edit, text, QString(appState().DecimalChar));
    }
    const std::optional<QString> typed = m_fields.keyTyped(name, text, textBeforeCursor(edit));
    return typed && insertInstead(edit, text, *typed);
}

// True when the key's own text is what the field gets; otherwise the field
// gets `typed` here.
bool FieldEvents::insertInstead(QLineEdit* edit, const QString& text, const QString& typed) const
{
    if (typed == text)
        return true;
    edit->insert(typed);
    return false;
}

bool FieldEvents::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return QObject::eventFilter(watched, event);
    const QString name = edit->objectName();
    const bool projectName = isProjectName(name);

    if (event->type() == QEvent::KeyPress)
        return !keyPress(edit, static_cast<QKeyEvent*>(event));
    const bool focusChange = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (focusChange && !projectName) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn)
                m_binding.act([&] { m_fields.fieldEntered(name); });
            else
                m_binding.act([&] { m_fields.fieldLeft(name); });
        }
    }
    return QObject::eventFilter(watched, event);
}
