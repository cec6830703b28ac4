// Reads fuzzed texts as numbers and formats fuzzed numbers as texts, under a
// number notation picked from the input, and checks what must hold of any
// formatted number: it reads back whole, within the rounding of its decimals,
// and its thousands separators stand where the notation allows them.

#include "core/app/AppState.h"
#include "core/app/Separators.h"
#include "core/text/NumberText.h"

#include <QString>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

void require(bool holds, const char* what, const QString& text, double x)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s: \"%s\" for %.17g\n", what, qUtf8Printable(text), x);
    std::abort();
}

// The largest difference between x and a text of it with `decimals`
// decimals read back: half a unit of the last decimal, and the precision of
// a double besides.
double roundingOf(int decimals, double x)
{
    return 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(x) * 1e-15;
}

void checkFormatted(int decimals, double x)
{
    const QString text = FormatFixed(decimals, x);
    if (!std::isfinite(x))
        return;
    const int kept = std::clamp(decimals, 0, 18);
    const RealConversion read = TextToReal(text);
    require(read.errorPosition == 0, "a formatted number does not read back", text, x);
    require(std::fabs(read.value - x) <= roundingOf(kept, x),
        "a formatted number reads back as another", text, x);
    require(ValidGrouping(text), "a formatted number has misplaced separators", text, x);

    // The analysis file's form: a plain "." and no grouping, then ";".
    const QString field = FieldText(decimals, 15, x);
    const qsizetype end = field.indexOf(QLatin1Char(';'));
    require(end > 0 && field.size() >= 15, "a file field is cut", field, x);
    bool ok = false;
    const double fieldValue = field.first(end).toDouble(&ok);
    require(ok && std::fabs(fieldValue - x) <= roundingOf(kept, x),
        "a file field reads back as another", field, x);
}

void checkRead(const QString& text, QChar typed)
{
    const auto inRange = [&text](int errorPosition) {
        return errorPosition >= 0 && errorPosition <= text.size() + 1;
    };
    const RealConversion real = TextToReal(text);
    require(inRange(real.errorPosition), "an error position outside the text", text, real.value);
    const SingleConversion single = TextToSingle(text);
    require(inRange(single.errorPosition), "an error position outside the text", text,
        double(single.value));
    const IntegerConversion integer = TextToInteger(text);
    require(inRange(integer.errorPosition), "an error position outside the text", text,
        integer.value);
    ValidGrouping(text);
    TypedNumberChar(typed, text);
    FormatFixedFromText(text, 2);
    if (integer.errorPosition == 0) {
        const QString again = FormatFixed(0, integer.value);
        const IntegerConversion reread = TextToInteger(again);
        require(reread.errorPosition == 0 && reread.value == integer.value,
            "an integer does not read back", again, integer.value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The notations the program meets: its own two and those of the locales.
    static constexpr char16_t Decimal[] = { u'.', u',' };
    static constexpr char16_t Thousands[] = { u',', u'.', u' ', u'\u00A0', u'\u202F', u'\'' };
    applySeparators(QString(QChar(input.PickValueInArray(Decimal))),
        QString(QChar(input.PickValueInArray(Thousands))));

    const int decimals = input.ConsumeIntegralInRange(-1, 20);
    const double x = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    const QChar typed(input.ConsumeIntegral<char16_t>());
    checkFormatted(decimals, x);
    checkRead(QString::fromStdString(input.ConsumeRemainingBytesAsString()), typed);
    return 0;
}
