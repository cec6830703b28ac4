#pragma once

#include <QChar>
#include <QString>

// One parameter of an analysis: its input field, name and unit text, its
// accepted range, default and entry resolution, and the value in use.
struct ParameterRecord
{
    quint16 Number = 0; // 1..300; the record lives in slot Number - 1
    QChar FieldLetter;
    QChar FieldDigit;
    quint16 FieldNumber = 0;
    QString Name; // at most 38 characters
    QString Unit; // at most 10 characters, may be empty
    float DefaultValue = 0;
    float CurrentValue = 0;
    float Minimum = 0;
    float Maximum = 0;
    float Step = 1; // entry resolution as a divisor: 1, 10, 100 or 1000
    quint8 EditType = 0; // 0: numeric edit field

    // Decimals a value is shown, entered and written with: log10(Step),
    // i.e. 0 for a step of 1 up to 3 for a step of 1000.
    int decimals() const;

    // Name of the bound input field: letter, digit and a two-digit number ("A107").
    QString fieldKey() const;

    friend bool operator==(const ParameterRecord&, const ParameterRecord&) = default;
};
