#include "core/analysis/InputFields.h"

#include "core/form/AnalysisComponents.h"

#include "core/analysis/Analysis.h"
#include "core/analysis/StepTwoFields.h"
#include "core/app/AppState.h"
#include "core/engine/Engine.h"
#include "core/params/ParameterTable.h"
#include "core/services/Services.h"
#include "core/text/NumberText.h"

#include <algorithm>
#include <array>

namespace {

// The handler that checks a field when it is left.
enum class Exit { None, CheckRange, CheckRange2, A109Exit, A120Exit, A152Exit };

constexpr int LastField = 59;
constexpr int UnboundField = 24; // parameter 24 has no field

bool hasField(int number)
{
    return number >= 1 && number <= LastField && number != UnboundField;
}

QString nameOfField(int number)
{
    return QStringLiteral("A1%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The names of the fields are made once: every analysis goes through all of
// them several times.
QString fieldName(int number)
{
    static const std::array<QString, LastField + 1> names = [] {
        std::array<QString, LastField + 1> all;
        for (int n = 0; n <= LastField; ++n)
            all[std::size_t(n)] = nameOfField(n);
        return all;
    }();
    return number >= 0 && number <= LastField ? names[std::size_t(number)] : nameOfField(number);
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

double valueOf(const AnalysisForm& form, const QString& field)
{
    return TextToReal(form.text(field)).value;
}

} // namespace

InputFields::InputFields(Analysis& analysis, Engine& engine, Services& services)
    : m_analysis(analysis)
    , m_engine(engine)
    , m_services(services)
{
}

QString InputFields::field(int number) const
{
    return fieldName(number);
}

ParameterRecord* InputFields::recordOf(const QString& field) const
{
    return m_analysis.parameters().values.record(form().tag(field));
}

AnalysisForm& InputFields::form() const
{
    return m_analysis.form();
}

void InputFields::defineFields()
{
    AnalysisForm& fields = form();
    for (const char* name : { "A147", "A148" }) {
        fields.setEnabled(QLatin1String(name), false);
        fields.setShown(QLatin1String(name), false);
    }
    for (const char* name : { "A153", "A156" })
        fields.setEnabled(QLatin1String(name), false);
    const auto limit = [&fields](const char* name, int maxLength) {
        AnalysisForm::Traits traits = fields.traits(QLatin1String(name));
        traits.maxLength = maxLength;
        fields.setTraits(QLatin1String(name), traits);
    };
    // A project name keeps no more than can be typed into it, a customer
    // field or cost name no more than the analysis file keeps of it.
    for (const char* name : { "QNUM1", "QNUM" })
        limit(name, maxChars(QLatin1String(name)));
    for (const char* name : CustomerFields)
        limit(name, CustomerTextLength);
    for (const char* name : OtherCostNames)
        limit(name, CostNameLength);
}

int InputFields::maxChars(const QString& name)
{
    if (name == QLatin1String("QNUM1") || name == QLatin1String("QNUM"))
        return 30;
    const int number = fieldNumberOf(name);
    return number ? maxCharsOf(number) : 0;
}

void InputFields::fieldEntered(const QString& name)
{
    m_enteredField = name;
    m_textOnEntry = form().text(name);
}

void InputFields::fieldLeft(const QString& name)
{
    if (fieldNumberOf(name))
        fieldExit(name);
    if (name == m_enteredField)
        m_enteredField.clear();
}

void InputFields::bindingFault(const char* english)
{
    MessageRequest request;
    request.text = m_analysis.table().text(english);
    request.kind = DialogKind::Error;
    request.buttons = DialogButton::Ok;
    request.table = &m_analysis.table();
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
    ParameterTable& table = m_analysis.parameters().values;

    for (int number = 1; number <= ParameterTable::Capacity; ++number) {
        const ParameterRecord* record = table.record(number);
        if (!keyedByField(record) || record->FieldNumber == UnboundField)
            continue;
        if (record->FieldNumber == 0 || record->FieldNumber > LastField) {
            bindingFault(QT_TRANSLATE_NOOP("TFANFORM", "TAG NUMBER A1 NOT FOUND!"));
            return false;
        }
        form().setTag(field(record->FieldNumber), int(record->Number));
    }
    // The duty-cycle copies carry the parameters of their main fields.
    for (int number = 1; number <= 3; ++number)
        form().setTag(fieldName(number) + QLatin1Char('A'), form().tag(field(number)));

    for (int number = 1; number <= ParameterTable::Capacity; ++number) {
        const ParameterRecord* record = table.record(number);
        if (!keyedByField(record))
            continue;
        const int fieldNumber = record->FieldNumber;
        if (fieldNumber == 0 || fieldNumber > LastField) {
            bindingFault(QT_TRANSLATE_NOOP("TFANFORM", "TAG NUMBER EXT A1 NOT FOUND!"));
            return false;
        }
    }
    RefreshUnitLabels(m_analysis);
    return true;
}

bool InputFields::initializeEdit(const QString& field, int mode, Format format)
{
    if (form().tag(field) == 0) {
        MessageRequest request;
        request.text = m_analysis.table().text(QT_TRANSLATE_NOOP("TFANFORM", "LIST TAG NUMBER = 0"));
        request.kind = DialogKind::Warning;
        request.buttons = DialogButton::Yes;
        request.table = &m_analysis.table();
        m_services.showMessageDialog(request);
        m_services.terminate(1);
        return false;
    }
    ParameterRecord* record = recordOf(field);
    if (!record)
        return true;
    switch (mode) {
    case 0:
        form().setText(field, formatted(format, record->decimals(), record->DefaultValue));
        break;
    case 1:
        record->CurrentValue = float(valueOf(form(), field));
        break;
    case 2:
        form().setText(field, formatted(format, record->decimals(), record->CurrentValue));
        break;
    default:
        break;
    }
    return true;
}

bool InputFields::INITIALIZE_EDIT(const QString& field, int mode)
{
    return initializeEdit(field, mode, Format::Plain);
}

bool InputFields::INITIALIZE_EDIT3(const QString& field, int mode)
{
    return initializeEdit(field, mode, Format::Grouped);
}

bool InputFields::INITIALIZE_EDIT4(const QString& field, int mode)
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
        const QString main = field(number);
        const QString copy = main + QLatin1Char('A');
        form().setTag(copy, form().tag(main));
        if (mode != 1)
            form().setText(copy, form().text(main));
    }
}

void InputFields::emptyFields(std::initializer_list<int> numbers)
{
    for (int number : numbers)
        form().setText(field(number), QString());
}

// A new pump analysis starts with the design head, set point head and removed
// pressure drop empty; a fan analysis shows their defaults.
void InputFields::emptyDesignHeadsForPump()
{
    if (m_analysis.state().PumpActive)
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
    form().setChecked(QStringLiteral("LOCKA144"), true);
    LOCKA144Click();
    form().setShown({ "NOTE1", "NOTE2", "BEVELNOTE" }, false);
    form().setText(QStringLiteral("NOTE2"), QString());
    fill(44, LastField, mode, Format::Localized);
}

// A field whose thousands separators stand where none can (see ValidGrouping)
// would be read as a number ten or a thousand times too large: "1.5" in the
// notation "999.999,99" reads as 15. Such an entry is refused: the field shows
// the text it had when the user entered it again (or, when that is not known
// or not valid either, the parameter's current value), so that no part of the
// program reads the wrong number from it, and a message names the refused text
// and the notation. The value, the modified mark and the analysis stay as they
// were. The field is restored before the message shows, since the window
// reads its fields when the message window takes the focus.
void InputFields::refuseGrouping(
    const QString& field, Format format, const ParameterRecord& record)
{
    const QString refused = form().text(field);
    const bool entered = field == m_enteredField && ValidGrouping(m_textOnEntry);
    form().setText(field,
        entered ? m_textOnEntry : formatted(format, record.decimals(), record.CurrentValue));

    const AppState& state = appState();
    MessageRequest request;
    request.text = m_analysis.table()
                       .text(QT_TRANSLATE_NOOP("TFANFORM",
                           "The entry \"%1\" is not a valid number. Use \"%2\" as the decimal "
                           "separator; \"%3\" may only separate groups of three digits."))
                       .arg(refused, QString(state.DecimalChar), QString(state.ThousandChar));
    request.kind = DialogKind::Warning;
    request.buttons = DialogButton::Ok;
    request.table = &m_analysis.table();
    m_services.showMessageDialog(request);
}

// Steps 1 to 4 of every exit check: read the field, note a change, clamp the
// value into the parameter's range with a beep and show it again. False when
// the check ends early (an empty field where that ends it, no parameter, or
// thousands separators where the notation has none).
bool InputFields::checkEntry(const QString& field, Format format, bool emptyEnds)
{
    if (emptyEnds && form().text(field).isEmpty())
        return false;
    const ParameterRecord* record = recordOf(field);
    if (!record)
        return false;
    if (!ValidGrouping(form().text(field))) {
        refuseGrouping(field, format, *record);
        return false;
    }

    double value = valueOf(form(), field);
    if (float(value) != record->CurrentValue)
        m_analysis.state().Modified = true;
    if (float(value) > record->Maximum) {
        m_services.beep();
        value = record->Maximum;
    } else if (float(value) < record->Minimum) {
        m_services.beep();
        value = record->Minimum;
    }
    form().setText(field, formatted(format, record->decimals(), value));
    return true;
}

void InputFields::CheckRange(const QString& field)
{
    if (checkEntry(field, Format::Plain, false))
        m_engine.energy().ProcessDutyCycle();
}

void InputFields::CheckRange2(const QString& field)
{
    if (checkEntry(field, Format::Grouped, false))
        m_engine.energy().ComputeCostTotals();
}

void InputFields::A109Exit(const QString& field)
{
    // A changed drive cost marks the analysis as modified like every other entry.
    if (!checkEntry(field, Format::Grouped, true))
        return;
    if (m_engine.checks().CheckSystemData(false))
        m_engine.Recalculate();
}

void InputFields::A120Exit(const QString& field)
{
    if (!checkEntry(field, Format::Localized, true))
        return;
    m_engine.NoteSystemDataChange();
    if (m_engine.checks().CheckSystemData(false))
        m_engine.Recalculate();
}

void InputFields::A152Exit(const QString& field)
{
    if (!checkEntry(field, Format::Localized, false))
        return;

    // The peak efficiency and its flow give the defaults of the additional point.
    const QString text = form().text(field);
    if (field == QLatin1String("A145") && text != m_rememberedA145) {
        m_rememberedA145 = text;
        form().setText(this->field(46), FormatFixed(1, 0.8 * valueOf(form(), field)));
    } else if (field == QLatin1String("A150") && text != m_rememberedA150) {
        m_rememberedA150 = text;
        form().setText(this->field(51), FormatFixed(2, 0.5 * valueOf(form(), field)));
    }

    followCurveData();
}

void InputFields::followCurveData()
{
    // The curve data check holds the efficiency rules as well; it runs again
    // on the refitted curves before the analysis is recalculated.
    if (!m_engine.checks().CheckCurveData(false))
        return;
    m_engine.BuildCurveModel();
    if (!m_engine.checks().CheckCurveData(false))
        return;
    m_engine.Recalculate();
    m_engine.charts().DrawCurves();
}

void InputFields::fieldExit(const QString& field)
{
    switch (exitOf(fieldNumberOf(field))) {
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
    // A figure that looks wrong shows beside step 2 once its field is left,
    // also when a consistency check stopped the recalculation.
    m_engine.plausibility().update();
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

namespace {

// True when a one-line field inserts a typed text: one that begins with a
// printable character, a formatting or private-use character, or a whole
// surrogate pair (a character beyond the first 65536).
bool fieldTakes(const QString& typed)
{
    if (typed.isEmpty())
        return false;
    const QChar c = typed.at(0);
    return c.isPrint() || c.category() == QChar::Other_Format
        || c.category() == QChar::Other_PrivateUse
        || (c.isHighSurrogate() && typed.size() > 1 && typed.at(1).isLowSurrogate());
}

} // namespace

std::optional<QString> InputFields::keyTyped(
    const QString& name, const QString& typed, const QString& textBeforeCursor) const
{
    const bool printable
        = std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
    if (name == QLatin1String("QNUM1") || name == QLatin1String("QNUM")) {
        if (typed.isEmpty())
            return typed;
        if (name == QLatin1String("QNUM1"))
            m_analysis.state().Modified = true;
        if (!std::all_of(typed.begin(), typed.end(), projectNameKeyPasses))
            return std::nullopt;
        return typed;
    }
    if (maxChars(name) == 0 || !printable)
        return typed;
    if (typed == QLatin1String(".") || typed == QLatin1String(","))
        return QString(TypedNumberChar(typed.at(0), textBeforeCursor));
    if (!std::all_of(typed.begin(), typed.end(), keyPasses))
        return std::nullopt;
    return typed;
}

void InputFields::typeAndLeave(const QString& name, const QString& text)
{
    const auto setText = [this, &name](const QString& newText) {
        if (form().text(name) == newText)
            return;
        form().setText(name, newText);
        m_analysis.edited(name);
    };
    setText(QString());
    // A numeric field takes no more than maxChars() characters from the keyboard.
    const int limit = fieldNumberOf(name) ? maxChars(name) : form().traits(name).maxLength;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, length);
        i += length - 1;
        const QString current = form().text(name);
        const std::optional<QString> typed = keyTyped(name, key, current);
        if (!typed || !fieldTakes(*typed))
            continue;
        QString newText = current + *typed;
        if (limit > 0 && newText.size() > limit) {
            // The limit of a numeric field refuses the key; a field's maximum
            // length takes what still fits.
            if (fieldNumberOf(name))
                continue;
            newText = newText.left(limit);
        }
        setText(newText);
    }
    fieldLeft(name);
}

void InputFields::QNUM1Change()
{
    form().setText(QStringLiteral("QNUM"), form().text(QStringLiteral("QNUM1")));

    m_analysis.updateCaption();
}

void InputFields::LOCKA144Click()
{
    form().setEnabled(field(44), form().checked(QStringLiteral("LOCKA144")));
    form().setEnabled(field(49), form().checked(QStringLiteral("LOCKA149")));
}

void InputFields::LOCKA149Click()
{
    if (valueOf(form(), field(44)) > valueOf(form(), field(45))) {
        form().setText(field(44), form().text(field(45)));
        form().setText(field(49), form().text(field(50)));
        m_engine.checks().CheckCurveData(false);
    }
    LOCKA144Click();
}

void InputFields::forgetRememberedCurveTexts()
{
    m_rememberedA145.clear();
    m_rememberedA150.clear();
}

void InputFields::BitBtn13Click()
{
    if (!appState().MainFormReady)
        return;
    if (askMessage(m_services, m_analysis.table(), QStringLiteral("IDS_33"), DialogKind::Confirmation,
            DialogButton::Yes | DialogButton::Cancel)
        != ResultYes)
        return;
    // The advanced fields' texts are hidden while they are rewritten and shown
    // again however the restore ends.
    struct ShowTextsAgain
    {
        Engine& engine;
        ~ShowTextsAgain() { engine.ShowAdvancedFieldText(); }
    };

    form().setChecked(QStringLiteral("HORIZ"), true);
    m_engine.HideAdvancedFieldText();
    const ShowTextsAgain showAgain { m_engine };
    // The curve model forgets the step-2 values it saw, so the next
    // recalculation derives the advanced defaults again.
    m_engine.ResetCurveModel();
    forgetRememberedCurveTexts();

    set_fields5(0);

    if (m_engine.checks().CheckSystemData(false)) {
        m_engine.NoteSystemDataChange();
        m_engine.Recalculate();
    }
    if (!m_engine.checks().CheckCurveData(false))
        return;
    m_engine.BuildCurveModel();
    if (!m_engine.checks().CheckCurveData(false))
        return;

    const QString endFlow = FormatFixed(2, 2.0 * valueOf(form(), field(53)));
    for (int number : { 54, 59 })
        form().setText(field(number), endFlow);
    form().setText(field(50), form().text(field(49)));
    form().setText(field(51), FormatFixed(2, 0.5 * valueOf(form(), field(50))));
    m_engine.BuildCurveModel();
    m_engine.charts().DrawCurves();
}
