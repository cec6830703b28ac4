#pragma once

#include "core/engine/BaseUnits.h"
#include "core/engine/ComparisonSystem.h"

#include <QString>
#include <initializer_list>

class Analysis;
class AnalysisForm;
class TranslationTable;

// An arithmetic failure while reading or writing a field: a missing field, a
// unit without a factor or a value that is not finite. Caught inside the
// engine operation that raised it; it never leaves the engine.
struct EngineFailure
{
};

// Reads and writes the form's fields and labels for the engine.
//
// Fields are read with TextToReal and converted to the engine's base units
// (in wg / ft wg, cfm / GPM, HP) where they are read; values the engine writes
// back are converted to the selected display unit and shown with 2 decimals
// (flows and pressures) or 1 decimal (efficiencies in percent).
class EngineFields
{
public:
    explicit EngineFields(Analysis& analysis);

    Application application() const { return m_application; }

    // The text of a field; EngineFailure when the form lacks it.
    QString text(const char* name) const;
    void setText(const char* name, const QString& text) const;

    // The number a field shows, as entered.
    double value(const char* name) const;
    // The number a field shows, in base units.
    double base(const char* name, Quantity quantity) const;
    // Writes a base value into a field in the display unit with the decimals.
    void writeBase(const char* name, Quantity quantity, double baseValue, int decimals) const;
    // Writes a number as entered (no conversion) with the decimals.
    void write(const char* name, double number, int decimals) const;

    bool checked(const char* name) const;

    // Sets a label's caption; a label the form lacks is left alone.
    void setCaption(const QString& name, const QString& caption) const;
    // The caption of a name label; the form's own text when it has no such label.
    QString nameCaption(const HiddenCaption& name) const;

    void setShown(std::initializer_list<const char*> names, bool visible) const;

private:
    const TranslationTable& m_table;
    AnalysisForm& m_form;
    Application m_application;
};
