#include "gui/mainwindow/InputFields.h"

#include "core/app/AppState.h"
#include "gui/engine/Engine.h"
#include "gui/mainwindow/TFANFORM.h"
#include "core/params/ParameterTable.h"
#include "gui/services/Services.h"
#include "core/text/NumberText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

// The handler that checks a field when it is left.
enum class Exit { None, CheckRange, CheckRange2, A109Exit, A120Exit, A152Exit };

constexpr int LastField = 59;
constexpr int UnboundField = 24; // parameter 24 has no field

bool hasField(int number)
{
    return number >= 1 && number <= LastField && number != UnboundField;
}

QString fieldName(int number)
{
    return QStringLiteral("A1%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The parameter number in a field name: "A120" and the duty-cycle copy "A101A" give 20 and 1.
int fieldNumberOf(const QString& name)
{
    if (!name.startsWith(QLatin1String("A1")) || name.size() < 4 || name.size() > 5)
        return 0;
    if (name.size() == 5 && name.at(4) != u'A')
        return 0;
    bool ok = false;
    const int number = name.mid(2, 2).toInt(&ok);
    return ok && hasField(number) ? number : 0;
}

Exit exitOf(int number)
{
    if (number == 1 || number == 3 || (number >= 10 && number <= 19))
        return Exit::CheckRange;
    if (number == 9)
        return Exit::A109Exit;
    if ((number >= 2 && number <= 8) || (number >= 20 && number <= 25))
        return Exit::A120Exit;
    if (number >= 26 && number <= 43)
        return Exit::CheckRange2;
    if (number == 47 || number == 48)
        return Exit::None;
    if (number >= 44 && number <= LastField)
        return Exit::A152Exit;
    return Exit::None;
}

// The most characters a field accepts.
int maxCharsOf(int number)
{
    switch (number) {
    case 4:
    case 8:
        return 9;
    case 9:
    case 20:
    case 21:
    case 22:
    case 23:
        return 10;
    case 55:
    case 56:
    case 57:
        return 7;
    default:
        break;
    }
    if (number >= 26 && number <= 43)
        return 9;
    if (number >= 49 && number <= LastField)
        return 13;
    return 6;
}

InputFields::Format fillFormatOf(int number)
{
    if (number == 1 || number == 3 || (number >= 10 && number <= 19))
        return InputFields::Format::Plain;
    if (number == 9)
        return InputFields::Format::Grouped;
    return InputFields::Format::Localized;
}

QString formatted(InputFields::Format format, int decimals, double value)
{
    switch (format) {
    case InputFields::Format::Plain:
        // FieldText writes "." and no grouping, followed by the field end ";".
        return FieldText(decimals, 0, value).chopped(1).left(10);
    case InputFields::Format::Grouped:
        return decimals == 0 ? FormatGrouped(value) : FormatFixed(decimals, value);
    case InputFields::Format::Localized:
        break;
    }
    return FormatFixed(decimals, value);
}

double valueOf(const QLineEdit* field)
{
    return field ? TextToReal(field->text()).value : 0.0;
}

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

} // namespace

InputFields::InputFields(TFANFORM& form, Engine& engine, Services& services)
    : m_form(form)
    , m_engine(engine)
    , m_services(services)
{
}

QLineEdit* InputFields::field(const QString& name) const
{
    return m_form.findChild<QLineEdit*>(name);
}

QLineEdit* InputFields::field(int number) const
{
    return field(fieldName(number));
}

ParameterRecord* InputFields::recordOf(QLineEdit* field) const
{
    return field ? parameterTable().record(field->property("tag").toInt()) : nullptr;
}

void InputFields::connectFields()
{
    QList<QLineEdit*> numberFields;
    for (int number = 1; number <= LastField; ++number)
        if (hasField(number))
            numberFields << field(number);
    for (const char* copy : { "A101A", "A102A", "A103A" })
        numberFields << field(QLatin1String(copy));

    for (QLineEdit* edit : std::as_const(numberFields)) {
        if (!edit)
            continue;
        edit->installEventFilter(this); // a second install only moves it
        if (!edit->validator()) {
            edit->setMaxLength(32767);
            edit->setValidator(
                new LengthLimit(maxCharsOf(fieldNumberOf(edit->objectName())), edit));
        }
    }
    for (const char* name : { "A147", "A148" }) {
        if (QLineEdit* hidden = field(QLatin1String(name))) {
            hidden->setEnabled(false);
            hidden->hide();
        }
    }
    for (const char* name : { "A153", "A156" })
        if (QLineEdit* derived = field(QLatin1String(name)))
            derived->setEnabled(false);

    for (const char* name : { "QNUM1", "QNUM" }) {
        if (QLineEdit* projectName = field(QLatin1String(name))) {
            projectName->installEventFilter(this);
            projectName->setMaxLength(30);
        }
    }
    if (QLineEdit* projectName = field(QStringLiteral("QNUM1")))
        connect(projectName, &QLineEdit::textChanged, this, &InputFields::QNUM1Change,
            Qt::UniqueConnection);

    const auto onClick = [this](const char* name, void (InputFields::*handler)()) {
        if (auto* button = m_form.findChild<QAbstractButton*>(QLatin1String(name)))
            connect(button, &QAbstractButton::clicked, this, handler, Qt::UniqueConnection);
    };
    onClick("LOCKA144", &InputFields::LOCKA144Click);
    onClick("LOCKA149", &InputFields::LOCKA149Click);
    onClick("BitBtn13", &InputFields::BitBtn13Click);
}

void InputFields::bindingFault(const char* english)
{
    MessageRequest request;
    request.text = m_form.table().text(english);
    request.kind = DialogKind::Error;
    request.buttons = DialogButton::Ok;
    request.table = &m_form.table();
    m_services.showMessageDialog(request);
    m_services.terminate(1);
}

// A parameter of the table whose field key is "A1" + its field number.
static bool keyedByField(const ParameterRecord* record)
{
    return record && record->FieldLetter == u'A' && record->FieldDigit == u'1';
}

bool InputFields::BindParameterFields()
{
    ParameterTable& table = parameterTable();

    for (int number = 1; number <= ParameterTable::Capacity; ++number) {
        const ParameterRecord* record = table.record(number);
        if (!keyedByField(record) || record->FieldNumber == UnboundField)
            continue;
        if (record->FieldNumber == 0 || record->FieldNumber > LastField) {
            bindingFault(QT_TRANSLATE_NOOP("TFANFORM", "TAG NUMBER A1 NOT FOUND!"));
            return false;
        }
        if (QLineEdit* bound = field(record->FieldNumber))
            bound->setProperty("tag", int(record->Number));
    }
    // The duty-cycle copies carry the parameters of their main fields.
    for (int number = 1; number <= 3; ++number) {
        QLineEdit* main = field(number);
        QLineEdit* copy = field(fieldName(number) + QLatin1Char('A'));
        if (main && copy)
            copy->setProperty("tag", main->property("tag"));
    }

    for (int number = 1; number <= ParameterTable::Capacity; ++number) {
        const ParameterRecord* record = table.record(number);
        if (!keyedByField(record))
            continue;
        const int fieldNumber = record->FieldNumber;
        if (fieldNumber == 0 || fieldNumber > LastField) {
            bindingFault(QT_TRANSLATE_NOOP("TFANFORM", "TAG NUMBER EXT A1 NOT FOUND!"));
            return false;
        }
        const bool captioned = fieldNumber == 20 || fieldNumber == 21 || fieldNumber == 23
            || (fieldNumber >= 49 && fieldNumber <= LastField);
        if (!captioned)
            continue;
        if (auto* caption
            = m_form.findChild<QLabel*>(fieldName(fieldNumber) + QLatin1String("Ext")))
            caption->setText(record->Unit);
    }
    return true;
}

bool InputFields::initializeEdit(QLineEdit* field, int mode, Format format)
{
    if (!field)
        return true;
    if (field->property("tag").toInt() == 0) {
        MessageRequest request;
        request.text = m_form.table().text(QT_TRANSLATE_NOOP("TFANFORM", "LIST TAG NUMBER = 0"));
        request.kind = DialogKind::Warning;
        request.buttons = DialogButton::Yes;
        request.table = &m_form.table();
        m_services.showMessageDialog(request);
        m_services.terminate(1);
        return false;
    }
    ParameterRecord* record = recordOf(field);
    if (!record)
        return true;
    switch (mode) {
    case 0:
        field->setText(formatted(format, record->decimals(), record->DefaultValue));
        break;
    case 1:
        record->CurrentValue = float(valueOf(field));
        break;
    case 2:
        field->setText(formatted(format, record->decimals(), record->CurrentValue));
        break;
    default:
        break;
    }
    return true;
}

bool InputFields::INITIALIZE_EDIT(QLineEdit* field, int mode)
{
    return initializeEdit(field, mode, Format::Plain);
}

bool InputFields::INITIALIZE_EDIT3(QLineEdit* field, int mode)
{
    return initializeEdit(field, mode, Format::Grouped);
}

bool InputFields::INITIALIZE_EDIT4(QLineEdit* field, int mode)
{
    return initializeEdit(field, mode, Format::Localized);
}

// Fills (or reads) the fields first..last, each in its own format or, when
// given, in `format`.
void InputFields::fill(int first, int last, int mode, Format format)
{
    for (int number = first; number <= last; ++number)
        if (hasField(number) && !initializeEdit(field(number), mode, format))
            return;
}

// The duty-cycle copies A101A..A103A take the parameters of A101..A103 and,
// when the main fields were filled, their texts. Reading (mode 1) leaves the
// copies alone: they may hold what the user typed on the open duty-cycle view.
void InputFields::copyDutyCycleFields(int mode)
{
    for (int number = 1; number <= 3; ++number) {
        QLineEdit* main = field(number);
        QLineEdit* copy = field(fieldName(number) + QLatin1Char('A'));
        if (!main || !copy)
            continue;
        copy->setProperty("tag", main->property("tag"));
        if (mode != 1)
            copy->setText(main->text());
    }
}

void InputFields::emptyFields(std::initializer_list<int> numbers)
{
    for (int number : numbers)
        if (QLineEdit* emptied = field(number))
            emptied->clear();
}

// A new pump analysis starts with the design head, set point head and removed
// pressure drop empty; a fan analysis shows their defaults.
void InputFields::emptyDesignHeadsForPump()
{
    if (appState().PumpActive)
        emptyFields({ 20, 21, 23 });
}

void InputFields::set_fields(int mode)
{
    for (int number = 1; number <= LastField; ++number) {
        if (hasField(number) && !initializeEdit(field(number), mode, fillFormatOf(number)))
            return;
    }
    copyDutyCycleFields(mode);
}

void InputFields::set_fieldsA(int mode)
{
    set_fields(mode);
    emptyFields({ 4, 5, 9, 22, 25 });
    emptyDesignHeadsForPump();
}

void InputFields::set_fields2(int mode)
{
    // A102 shows its decimal in the notation, as everywhere else: a plain "7.0"
    // would read as 70 where "." separates the thousands.
    if (!INITIALIZE_EDIT(field(1), mode) || !INITIALIZE_EDIT(field(3), mode)
        || !INITIALIZE_EDIT4(field(2), mode))
        return;
    fill(6, 8, mode, Format::Localized);
    emptyFields({ 4, 5, 9, 22, 25 });
    copyDutyCycleFields(mode);
    fill(20, 21, mode, Format::Localized);
    fill(23, 23, mode, Format::Localized);
    emptyDesignHeadsForPump();
}

void InputFields::set_fields3(int mode)
{
    fill(26, 43, mode, Format::Localized);
}

void InputFields::set_fields4(int mode)
{
    fill(10, 19, mode, Format::Plain);
}

void InputFields::set_fields5(int mode)
{
    if (auto* lock = m_form.findChild<QAbstractButton*>(QStringLiteral("LOCKA144"))) {
        lock->setChecked(true);
        LOCKA144Click();
    }
    for (const char* name : { "NOTE1", "NOTE2", "BEVELNOTE" })
        if (auto* note = m_form.findChild<QWidget*>(QLatin1String(name)))
            note->hide();
    if (auto* note = m_form.findChild<QLabel*>(QStringLiteral("NOTE2")))
        note->clear();
    fill(44, LastField, mode, Format::Localized);
}

// Steps 1 to 4 of every exit check: read the field, note a change, clamp the
// value into the parameter's range with a beep and show it again. False when
// the check ends early (an empty field where that ends it, or no parameter).
bool InputFields::checkEntry(QLineEdit* field, Format format, bool emptyEnds)
{
    if (emptyEnds && field->text().isEmpty())
        return false;
    const ParameterRecord* record = recordOf(field);
    if (!record)
        return false;

    double value = valueOf(field);
    if (float(value) != record->CurrentValue)
        appState().Modified = true;
    if (float(value) > record->Maximum) {
        m_services.beep();
        value = record->Maximum;
    } else if (float(value) < record->Minimum) {
        m_services.beep();
        value = record->Minimum;
    }
    field->setText(formatted(format, record->decimals(), value));
    return true;
}

void InputFields::CheckRange(QLineEdit* field)
{
    if (checkEntry(field, Format::Plain, false))
        m_engine.ProcessDutyCycle();
}

void InputFields::CheckRange2(QLineEdit* field)
{
    if (checkEntry(field, Format::Grouped, false))
        m_engine.ComputeCostTotals();
}

void InputFields::A109Exit(QLineEdit* field)
{
    // A changed drive cost marks the analysis as modified like every other entry.
    if (!checkEntry(field, Format::Grouped, true))
        return;
    if (m_engine.CheckSystemData(false))
        m_engine.Recalculate();
}

void InputFields::A120Exit(QLineEdit* field)
{
    if (!checkEntry(field, Format::Localized, true))
        return;
    m_engine.NoteSystemDataChange();
    if (m_engine.CheckSystemData(false))
        m_engine.Recalculate();
}

void InputFields::A152Exit(QLineEdit* field)
{
    if (!checkEntry(field, Format::Localized, false))
        return;

    // The peak efficiency and its flow give the defaults of the additional point.
    const QString name = field->objectName();
    if (name == QLatin1String("A145") && field->text() != m_rememberedA145) {
        m_rememberedA145 = field->text();
        if (QLineEdit* additional = this->field(46))
            additional->setText(FormatFixed(1, 0.8 * valueOf(field)));
    } else if (name == QLatin1String("A150") && field->text() != m_rememberedA150) {
        m_rememberedA150 = field->text();
        if (QLineEdit* additional = this->field(51))
            additional->setText(FormatFixed(2, 0.5 * valueOf(field)));
    }

    // The curve data check holds the efficiency rules as well; it runs again
    // on the refitted curves before the analysis is recalculated.
    if (!m_engine.CheckCurveData(false))
        return;
    m_engine.BuildCurveModel();
    if (!m_engine.CheckCurveData(false))
        return;
    m_engine.Recalculate();
    m_engine.DrawCurves();
}

void InputFields::fieldExit(QLineEdit* field)
{
    switch (exitOf(fieldNumberOf(field->objectName()))) {
    case Exit::CheckRange:
        CheckRange(field);
        break;
    case Exit::CheckRange2:
        CheckRange2(field);
        break;
    case Exit::A109Exit:
        A109Exit(field);
        break;
    case Exit::A120Exit:
        A120Exit(field);
        break;
    case Exit::A152Exit:
        A152Exit(field);
        break;
    case Exit::None:
        break;
    }
}

bool InputFields::keyPasses(QChar typed)
{
    const AppState& state = appState();
    return typed == u'\b' || (typed >= u'0' && typed <= u'9') || typed == state.DecimalChar
        || typed == state.ThousandChar;
}

bool InputFields::projectNameKeyPasses(QChar typed)
{
    return !QStringLiteral("\"*/:<>?\\|").contains(typed);
}

// True when a key typed into a numeric field may reach it. Keys that type
// nothing (arrows, Delete, Home, End), Tab and Escape, and the editing
// shortcuts pass; Enter and every other character but the allowed ones do not.
bool InputFields::numberKeyPress(QKeyEvent* event) const
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier))
        return true;
    const QString text = event->text();
    const bool types = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    if (!types)
        return true;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return keyPasses(c); });
}

// True when a key typed into a project name may reach it. In QNUM1 every
// typed character marks the analysis as modified.
bool InputFields::projectNameKeyPress(QKeyEvent* event, bool setsModified) const
{
    const QString text = event->text();
    if (text.isEmpty())
        return true;
    if (setsModified)
        appState().Modified = true;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return projectNameKeyPasses(c); });
}

bool InputFields::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return QObject::eventFilter(watched, event);
    const QString name = edit->objectName();
    const bool projectName = name == QLatin1String("QNUM1") || name == QLatin1String("QNUM");

    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool passes = projectName ? projectNameKeyPress(key, name == QLatin1String("QNUM1"))
                                        : numberKeyPress(key);
        return !passes;
    }
    if (event->type() == QEvent::FocusOut && !projectName) {
        // Another window or a popup taking the focus does not leave the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fieldExit(edit);
    }
    return QObject::eventFilter(watched, event);
}

void InputFields::QNUM1Change()
{
    QLineEdit* projectName = field(QStringLiteral("QNUM1"));
    if (!projectName)
        return;
    const QString name = projectName->text();
    if (QLineEdit* strip = field(QStringLiteral("QNUM")))
        strip->setText(name);

    m_form.updateCaption();
}

void InputFields::LOCKA144Click()
{
    const auto checked = [this](const char* name) {
        auto* button = m_form.findChild<QAbstractButton*>(QLatin1String(name));
        return button && button->isChecked();
    };
    if (QLineEdit* efficiency = field(44))
        efficiency->setEnabled(checked("LOCKA144"));
    if (QLineEdit* flow = field(49))
        flow->setEnabled(checked("LOCKA149"));
}

void InputFields::LOCKA149Click()
{
    QLineEdit* designEfficiency = field(44);
    QLineEdit* peakEfficiency = field(45);
    if (designEfficiency && peakEfficiency && valueOf(designEfficiency) > valueOf(peakEfficiency)) {
        designEfficiency->setText(peakEfficiency->text());
        if (QLineEdit* designFlow = field(49))
            designFlow->setText(field(50) ? field(50)->text() : QString());
        m_engine.CheckCurveData(false);
    }
    LOCKA144Click();
}

void InputFields::forgetRememberedCurveTexts()
{
    m_rememberedA145.clear();
    m_rememberedA150.clear();
}

// The advanced fields' texts are hidden (white) while the restore rewrites them.
void InputFields::setAdvancedTextColour(bool visible)
{
    for (int number = 44; number <= LastField; ++number) {
        QLineEdit* advanced = field(number);
        if (!advanced)
            continue;
        QPalette palette = advanced->palette();
        if (visible) {
            const QPalette standard = QApplication::palette(advanced);
            for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
                palette.setColor(group, QPalette::Text, standard.color(group, QPalette::Text));
        } else {
            palette.setColor(QPalette::Text, Qt::white);
        }
        advanced->setPalette(palette);
    }
}

void InputFields::BitBtn13Click()
{
    if (!appState().MainFormReady)
        return;
    if (askMessage(m_services, m_form.table(), QStringLiteral("IDS_33"), DialogKind::Confirmation,
            DialogButton::Yes | DialogButton::Cancel)
        != ResultYes)
        return;

    if (auto* horizontal = m_form.findChild<QAbstractButton*>(QStringLiteral("HORIZ")))
        horizontal->setChecked(true);
    setAdvancedTextColour(false);
    // The curve model forgets the step-2 values it saw, so the next
    // recalculation derives the advanced defaults again.
    m_engine.ResetCurveModel();
    forgetRememberedCurveTexts();

    set_fields5(0);

    if (m_engine.CheckSystemData(false)) {
        m_engine.NoteSystemDataChange();
        m_engine.Recalculate();
    }
    if (!m_engine.CheckCurveData(false))
        return;
    m_engine.BuildCurveModel();
    if (!m_engine.CheckCurveData(false))
        return;

    const QString endFlow = FormatFixed(2, 2.0 * valueOf(field(53)));
    for (int number : { 54, 59 })
        if (QLineEdit* flow = field(number))
            flow->setText(endFlow);
    if (QLineEdit* peakFlow = field(50)) {
        peakFlow->setText(field(49) ? field(49)->text() : QString());
        if (QLineEdit* additionalFlow = field(51))
            additionalFlow->setText(FormatFixed(2, 0.5 * valueOf(peakFlow)));
    }
    m_engine.BuildCurveModel();
    m_engine.DrawCurves();
    setAdvancedTextColour(true);
}
