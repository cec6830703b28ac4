/*
 * Derives a parameter's decimals and its input field name from the record's own fields.
 */
#include "core/params/ParameterRecord.h"

int ParameterRecord::decimals() const
{
    int decimals = 0;
    // Step 100 passes twice, as 100 and 10, giving 2.
    for (float step = Step; step >= 10.0f; step /= 10.0f)
        ++decimals;
    return decimals;
}

QString ParameterRecord::fieldKey() const
{
    return QString(FieldLetter) + FieldDigit
        + QStringLiteral("%1").arg(FieldNumber, 2, 10, QLatin1Char('0'));
}
