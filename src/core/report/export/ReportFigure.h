#pragma once

#include <QString>
#include <optional>

// A text of the report that shows one figure and nothing else, as a
// spreadsheet holds it: the number and a number format that shows it as the
// report does.
struct ReportFigure
{
    double value = 0;
    // A spreadsheet number format: "#,##0" when the text groups thousands
    // or has no more than three whole digits, "0" for a longer whole part
    // written without groups, then "." and a 0 for each decimal shown; a
    // percentage
    // ends in "%" (its value is then the fraction, 12.5% is 0.125); a
    // currency symbol before or after the number is kept as quoted literal
    // text with the space beside it. Spreadsheet formats always write "," and
    // "."; the spreadsheet program shows them in its user's notation.
    QString format;

    bool operator==(const ReportFigure&) const = default;
};

// The figure a text shows in the notation in use (appState()'s decimal and
// thousands separators and currency symbol): an optional minus sign, the
// digits with their thousands separators where the notation puts them and
// the decimals, alone or with the currency symbol before or after it (one
// space between allowed) or with a percent sign after it. Blanks around
// the text do not count. Any other text (a unit, a mark, a second number,
// separators out of place) is no figure.
std::optional<ReportFigure> readFigure(const QString& text);
