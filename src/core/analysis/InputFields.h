#pragma once

#include <QString>
#include <optional>

class AnalysisForm;
class Engine;
class Services;
class Analysis;
struct ParameterRecord;

// The numeric input fields of the analysis: each field "A1nn" shows and
// edits parameter nn of the parameter table. Binds the fields to their
// records, fills them in their formats and copies them back, and checks each
// value when its field is left. Also the two project-name fields, the flow
// lock and the advanced-mode restore.
//
// A field's parameter number is its tag in the form.
class InputFields
{
public:
    // The three ways a field shows its value: plain ("." and no grouping, at
    // most 10 characters), grouped (whole number with thousands separators)
    // and localized (the notation's decimal and thousands separators).
    enum class Format { Plain, Grouped, Localized };

    InputFields(Analysis& analysis, Engine& engine, Services& services);

    // The fields that only show a value: A147 and A148 hidden, A153 and A156
    // disabled; the project names keep at most maxChars() characters.
    void defineFields();

    // The most characters the user may type into a field; 0 for no limit.
    static int maxChars(const QString& name);

    // The user entered a field: its text is remembered as the one to go back
    // to when the exit check refuses what was typed.
    void fieldEntered(const QString& name);

    // A field was left: its exit check runs.
    void fieldLeft(const QString& name);

    // Binds every field to its parameter and sets the unit captions; false
    // when a binding fault ended the program.
    bool BindParameterFields();

    // Mode 0 shows the default, 1 reads the field into the current value, 2
    // shows the current value. False when the field is unbound (tag 0), which
    // ends the program.
    bool INITIALIZE_EDIT(const QString& field, int mode); // plain format
    bool INITIALIZE_EDIT3(const QString& field, int mode); // grouped format
    bool INITIALIZE_EDIT4(const QString& field, int mode); // localized format

    void set_fields(int mode); // every field
    void set_fieldsA(int mode); // a new analysis: the step-2 entries of the user emptied
    void set_fields2(int mode); // restore of step 2
    void set_fields3(int mode); // the costs of step 4
    void set_fields4(int mode); // the duty cycle
    void set_fields5(int mode); // the advanced mode

    // Exit checks of the fields.
    void CheckRange(const QString& field);
    void CheckRange2(const QString& field);
    void A109Exit(const QString& field);
    void A120Exit(const QString& field);
    void A152Exit(const QString& field);
    // What follows a change of the curve data: its checks, the refitted
    // curves, the recalculation and the charts (as after A152Exit's entry check).
    void followCurveData();

    // The key filter of the numeric fields: backspace, digits and the
    // notation's two separators pass.
    static bool keyPasses(QChar typed);

    // The key filter of the project names: the characters a file name cannot
    // hold are discarded.
    static bool projectNameKeyPasses(QChar typed);

    // What a key that types `typed` into a field types there, with
    // `textBeforeCursor` before the cursor; nothing when the key is discarded.
    // A numeric field takes what passes its key filter, and a "." or "," as
    // TypedNumberChar settles it, so that a decimal point never becomes a
    // thousands separator; a project name takes what passes its filter, and
    // in QNUM1 every key marks the analysis as modified. A key that types no
    // printable character, and any key in another field, passes as it is.
    std::optional<QString> keyTyped(
        const QString& name, const QString& typed, const QString& textBeforeCursor) const;

    // Types a text into a field key by key as a person does (emptied first,
    // each key through keyTyped and the most characters the field takes),
    // then leaves the field, so its exit check runs.
    void typeAndLeave(const QString& name, const QString& text);

    void QNUM1Change();
    void LOCKA144Click();
    void LOCKA149Click();
    void BitBtn13Click();

    // Forgets the texts of A145 and A150 remembered at their last change; the
    // engine calls it whenever it notes a changed design head or shaft power.
    void forgetRememberedCurveTexts();

private:
    AnalysisForm& form() const;
    QString field(int number) const;
    ParameterRecord* recordOf(const QString& field) const;
    bool initializeEdit(const QString& field, int mode, Format format);
    void fill(int first, int last, int mode, Format format);
    void copyDutyCycleFields(int mode);
    void emptyFields(std::initializer_list<int> numbers);
    void emptyDesignHeadsForPump();
    bool checkEntry(const QString& field, Format format, bool emptyEnds);
    void refuseGrouping(const QString& field, Format format, const ParameterRecord& record);
    void fieldExit(const QString& field);
    void bindingFault(const char* english);

    Analysis& m_analysis;
    Engine& m_engine;
    Services& m_services;
    QString m_rememberedA145;
    QString m_rememberedA150;
    QString m_enteredField; // the field the user is in, empty when unknown
    QString m_textOnEntry; // its text when the user entered it
};
