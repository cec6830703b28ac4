#include "core/report/export/ReportFigure.h"

#include "core/app/AppState.h"

#include <QRegularExpression>

namespace {

QString escaped(QChar c)
{
    return QRegularExpression::escape(QString(c));
}

// The pattern of a figure in the notation in use; without a currency
// symbol only the percent sign may follow the number.
QRegularExpression figurePattern(const QString& currency)
{
    const AppState& state = appState();
    const QString money = currency.isEmpty() ? QString() : QRegularExpression::escape(currency);
    const QString before = money.isEmpty()
        ? QString()
        : QStringLiteral("(?<before>") + money + QStringLiteral(" ?)?");
    const QString after = money.isEmpty()
        ? QStringLiteral("(?<after> ?%)?")
        : QStringLiteral("(?<after> ?(?:%|") + money + QStringLiteral("))?");
    return QRegularExpression(QLatin1Char('^') + before
        + QStringLiteral("(?<sign>-)?(?<whole>[0-9]+(?:") + escaped(state.ThousandChar)
        + QStringLiteral("[0-9]{3})*)(?:") + escaped(state.DecimalChar)
        + QStringLiteral("(?<decimals>[0-9]+))?") + after + QLatin1Char('$'));
}

// Literal text in a number format.
QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

std::optional<ReportFigure> readFigure(const QString& text)
{
    const QString currency = appState().CurrencySymbol;
    if (currency.contains(QLatin1Char('"')))
        return std::nullopt; // it could not be quoted in the format
    const QRegularExpressionMatch match = figurePattern(currency).match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString before = match.captured(u"before");
    const QString after = match.captured(u"after");
    const bool percent = after.endsWith(QLatin1Char('%'));
    if (!before.isEmpty() && !after.isEmpty())
        return std::nullopt;

    QString whole = match.captured(u"whole");
    // Up to three digits look the same with grouping and without, so figures
    // of one column share their format.
    const bool grouped = whole.contains(appState().ThousandChar) || whole.size() <= 3;
    whole.remove(appState().ThousandChar);
    const QString decimals = match.captured(u"decimals");
    ReportFigure figure;
    figure.value
        = (whole + QLatin1Char('.') + (decimals.isEmpty() ? QStringLiteral("0") : decimals))
              .toDouble();
    if (!match.captured(u"sign").isEmpty())
        figure.value = -figure.value;
    figure.format = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (!decimals.isEmpty())
        figure.format += QLatin1Char('.') + QString(decimals.size(), QLatin1Char('0'));
    if (percent) {
        figure.value /= 100;
        figure.format += after; // "%" or " %"
    } else if (!after.isEmpty()) {
        figure.format += quoted(after);
    }
    if (!before.isEmpty())
        figure.format = quoted(before) + figure.format;
    return figure;
}
