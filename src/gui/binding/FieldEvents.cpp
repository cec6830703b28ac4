#include "gui/binding/FieldEvents.h"

#include "core/app/AppState.h"
#include "core/text/NumberText.h"
#include "gui/binding/FormBinding.h"
#include "core/analysis/InputFields.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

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

// True when a key typed into a numeric field may reach it. Keys that type
// nothing (arrows, Delete, Home, End), Tab and Escape, and the editing
// shortcuts pass; Enter and every other character but the allowed ones do not.
//
// A decimal point must never be read as a thousands separator, which would
// make the number ten or a thousand times larger, so the separators are
// settled as they are typed: the keypad's decimal key always types the
// notation's decimal separator, and a "." or "," types what TypedNumberChar
// makes of it at the cursor; when that is the other character, the field gets
// it here and the key itself is discarded. What the rule lets through as a
// thousands separator is checked once more when the field is left.
bool FieldEvents::numberKeyPress(QLineEdit* edit, QKeyEvent* event) const
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier))
        return true;
    const QString text = event->text();
    const bool pointOrComma = text == QLatin1String(".") || text == QLatin1String(",");
    const bool keypadDecimal = (modifiers & Qt::KeypadModifier)
        && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma || pointOrComma);
    if (keypadDecimal || pointOrComma) {
        const QChar typed = keypadDecimal ? appState().DecimalChar
                                          : TypedNumberChar(text[0], textBeforeCursor(edit));
        if (text == QString(typed))
            return true;
        edit->insert(typed);
        return false;
    }
    const bool types = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    if (!types)
        return true;
    return std::all_of(
        text.begin(), text.end(), [](QChar c) { return InputFields::keyPasses(c); });
}

// True when a key typed into a project name may reach it. In QNUM1 every
// typed character marks the analysis as modified.
bool FieldEvents::projectNameKeyPress(QKeyEvent* event, bool setsModified) const
{
    const QString text = event->text();
    if (text.isEmpty())
        return true;
    if (setsModified)
        appState().Modified = true;
    return std::all_of(
        text.begin(), text.end(), [](QChar c) { return InputFields::projectNameKeyPasses(c); });
}

bool FieldEvents::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return QObject::eventFilter(watched, event);
    const QString name = edit->objectName();
    const bool projectName = isProjectName(name);

    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool passes = projectName ? projectNameKeyPress(key, name == QLatin1String("QNUM1"))
                                        : numberKeyPress(edit, key);
        return !passes;
    }
    const bool focusChange = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (focusChange && !projectName) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn)
                m_fields.fieldEntered(name);
            else
                m_fields.fieldLeft(name);
        }
    }
    return QObject::eventFilter(watched, event);
}
