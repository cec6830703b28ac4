#pragma once

#include <QObject>
#include <QString>

class Engine;
class QKeyEvent;
class QLineEdit;
class Services;
class TFANFORM;
struct ParameterRecord;

// The numeric input fields of the main window: each field "A1nn" shows and
// edits parameter nn of the parameter table. Binds the fields to their
// records, fills them in their formats and copies them back, filters what can
// be typed, and checks each value when its field is left. Also the two
// project-name fields, the flow lock and the advanced-mode restore.
//
// A field's parameter number is its dynamic property "tag". Leaving a field is
// the focus leaving it, except when another window or a popup takes the focus.
class InputFields : public QObject
{
    Q_OBJECT

public:
    // The three ways a field shows its value: plain ("." and no grouping, at
    // most 10 characters), grouped (whole number with thousands separators)
    // and localized (the notation's decimal and thousands separators).
    enum class Format { Plain, Grouped, Localized };

    InputFields(TFANFORM& form, Engine& engine, Services& services);

    // Installs the key filter and the exit check on every numeric field and
    // gives each its length limit; connects the project names (QNUM1, QNUM),
    // the flow lock (LOCKA144, LOCKA149) and the advanced-mode restore
    // (BitBtn13). Safe to call again: nothing is connected twice.
    void connectFields();

    // Binds every field to its parameter and sets the unit captions; false
    // when a binding fault ended the program.
    bool BindParameterFields();

    // Mode 0 shows the default, 1 reads the field into the current value, 2
    // shows the current value. False when the field is unbound (tag 0), which
    // ends the program.
    bool INITIALIZE_EDIT(QLineEdit* field, int mode); // plain format
    bool INITIALIZE_EDIT3(QLineEdit* field, int mode); // grouped format
    bool INITIALIZE_EDIT4(QLineEdit* field, int mode); // localized format

    void set_fields(int mode); // every field
    void set_fieldsA(int mode); // a new analysis: the step-2 entries of the user emptied
    void set_fields2(int mode); // restore of step 2
    void set_fields3(int mode); // the costs of step 4
    void set_fields4(int mode); // the duty cycle
    void set_fields5(int mode); // the advanced mode

    // Exit checks of the fields.
    void CheckRange(QLineEdit* field);
    void CheckRange2(QLineEdit* field);
    void A109Exit(QLineEdit* field);
    void A120Exit(QLineEdit* field);
    void A152Exit(QLineEdit* field);

    // The key filter of the numeric fields: backspace, digits and the
    // notation's two separators pass.
    static bool keyPasses(QChar typed);

    // The key filter of the project names: the characters a file name cannot
    // hold are discarded.
    static bool projectNameKeyPasses(QChar typed);

    void QNUM1Change();
    void LOCKA144Click();
    void LOCKA149Click();
    void BitBtn13Click();

    // Forgets the texts of A145 and A150 remembered at their last change; the
    // engine calls it whenever it notes a changed design head or shaft power.
    void forgetRememberedCurveTexts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field(const QString& name) const;
    QLineEdit* field(int number) const;
    ParameterRecord* recordOf(QLineEdit* field) const;
    bool initializeEdit(QLineEdit* field, int mode, Format format);
    void fill(int first, int last, int mode, Format format);
    void copyDutyCycleFields(int mode);
    void emptyFields(std::initializer_list<int> numbers);
    void emptyDesignHeadsForPump();
    bool checkEntry(QLineEdit* field, Format format, bool emptyEnds);
    void fieldExit(QLineEdit* field);
    bool numberKeyPress(QKeyEvent* event) const;
    bool projectNameKeyPress(QKeyEvent* event, bool setsModified) const;
    void setAdvancedTextColour(bool visible);
    void bindingFault(const char* english);

    TFANFORM& m_form;
    Engine& m_engine;
    Services& m_services;
    QString m_rememberedA145;
    QString m_rememberedA150;
};
