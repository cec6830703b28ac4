#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"
#include "gui/mainwindow/pages/IntroductionViewSteps.h"
#include "gui/mainwindow/pages/Pages.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

// Step 5: power and annual energy at every tenth of the design flow, for the
// comparison system and the drive. The engine fills every figure; the page
// only holds the named labels in a table:
//
//   Flow | Time (%) | Time (hrs) | comparison kW, kWh/yr, mark | drive kW, kWh/yr, mark
//
// The marks ("*") flag flow steps outside the system design limits.

namespace {

// Columns of the table; a vertical rule separates the three column groups.
enum Column {
    FlowColumn,
    TimeShareColumn,
    HoursColumn,
    RuleColumn1,
    ComparePowerColumn,
    CompareEnergyColumn,
    CompareMarkColumn,
    RuleColumn2,
    DrivePowerColumn,
    DriveEnergyColumn,
    DriveMarkColumn,
};

QLabel* heading(QWidget* parent, const char* name, const QString& text)
{
    QLabel* label = FormBuilder::caption(parent, name, text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* columnHeading(QWidget* parent, const char* name, const QString& text)
{
    QLabel* label = heading(parent, name, text);
    label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    return label;
}

QLabel* figure(QWidget* parent, const QString& name)
{
    return FormBuilder::result(parent, name.toLatin1().constData());
}

// A design-limit mark beside a figure: "*" or a blank.
QLabel* mark(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1Char('*')) + 6);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// A label whose text changes with the comparison system keeps room for its
// lines and takes the width of the columns it spans, never widening them:
// the table does not move when the system changes.
void reserveLines(QLabel* label, int lines)
{
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * lines + 2);
}

QFrame* rule(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    // The line stays in the middle of whatever width its column gets.
    line->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    return line;
}

QWidget* buildTable(QWidget* page)
{
    auto* table = new QFrame(page);
    table->setObjectName(QStringLiteral("EnergyTable"));
    table->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(7);

    // Group headings: the duty cycle, the comparison system with its name, the drive.
    grid->addWidget(heading(table, "EnergyDutyHeading", TFANFORM::tr("Duty Cycle")), 0, FlowColumn,
        1, 3, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(heading(table, "EnergyComparisonHeading", TFANFORM::tr("Comparison System")), 0,
        ComparePowerColumn, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    // The names of the comparison systems run long in some languages: they wrap.
    QLabel* systemName = heading(table, "SystemName", QString());
    systemName->setWordWrap(true);
    systemName->setStyleSheet(QStringLiteral("color: #1a4f8b;"));
    reserveLines(systemName, 2);
    grid->addWidget(systemName, 1, ComparePowerColumn, 1, 3);
    grid->addWidget(heading(table, "EnergyDriveHeading", TFANFORM::tr("AC Drive")), 0,
        DrivePowerColumn, 1, 3, Qt::AlignLeft | Qt::AlignBottom);

    const int headingRow = 2;
    grid->addWidget(columnHeading(table, "EnergyFlowHeading", TFANFORM::tr("Flow (%)")), headingRow,
        FlowColumn);
    grid->addWidget(columnHeading(table, "EnergyTimeShareHeading", TFANFORM::tr("Time (%)")),
        headingRow, TimeShareColumn);
    grid->addWidget(columnHeading(table, "EnergyHoursHeading", TFANFORM::tr("Time (hrs)")),
        headingRow, HoursColumn);
    grid->addWidget(columnHeading(table, "ComparePowerHeading", TFANFORM::tr("Power (kW)")),
        headingRow, ComparePowerColumn);
    grid->addWidget(columnHeading(table, "CompareEnergyHeading", TFANFORM::tr("Energy (kWh/yr)")),
        headingRow, CompareEnergyColumn);
    grid->addWidget(columnHeading(table, "DrivePowerHeading", TFANFORM::tr("Power (kW)")),
        headingRow, DrivePowerColumn);
    grid->addWidget(columnHeading(table, "DriveEnergyHeading", TFANFORM::tr("Energy (kWh/yr)")),
        headingRow, DriveEnergyColumn);

    // One row per flow step, 100 % first, as the report lists them.
    int row = headingRow + 1;
    for (int percent = 100; percent >= 10; percent -= 10, ++row) {
        const QString step = QString::number(percent);
        const QString padded = QStringLiteral("%1").arg(percent, 3, 10, QLatin1Char('0'));

        QLabel* flow = FormBuilder::caption(table,
            QStringLiteral("EnergyFlow%1Label").arg(step).toLatin1().constData(),
            QStringLiteral("%1 %").arg(step));
        flow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(flow, row, FlowColumn);

        QLabel* share = figure(table, QStringLiteral("OT%1P").arg(step));
        // A duty cycle share has at most five characters.
        share->setMinimumWidth(share->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 6 + 8);
        grid->addWidget(share, row, TimeShareColumn);
        grid->addWidget(figure(table, QStringLiteral("OT%1H").arg(step)), row, HoursColumn);

        grid->addWidget(
            figure(table, QStringLiteral("POWER%1").arg(step)), row, ComparePowerColumn);
        grid->addWidget(figure(table, QStringLiteral("ENC%1").arg(step)), row, CompareEnergyColumn);
        grid->addWidget(mark(table, QStringLiteral("SURGE%1").arg(padded)), row, CompareMarkColumn);

        grid->addWidget(figure(table, QStringLiteral("POWERD%1").arg(step)), row, DrivePowerColumn);
        grid->addWidget(figure(table, QStringLiteral("END%1").arg(step)), row, DriveEnergyColumn);
        grid->addWidget(mark(table, QStringLiteral("SD%1").arg(padded)), row, DriveMarkColumn);
    }

    // Totals: the operating hours a year and the annual energy of both systems.
    QLabel* total = heading(table, "EnergyTotalLabel", TFANFORM::tr("Total:"));
    grid->addWidget(total, row, FlowColumn, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    for (const auto& [name, column] : { std::pair { "TOTHOURS2", HoursColumn },
             std::pair { "COMPARETOTALKWHR", CompareEnergyColumn },
             std::pair { "DRIVETOTALKWHR", DriveEnergyColumn } }) {
        QLabel* value = FormBuilder::result(table, name);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        grid->addWidget(value, row, column);
    }
    const int lastRow = row;

    QFrame* rule1 = rule(table);
    QFrame* rule2 = rule(table);
    grid->addWidget(rule1, 0, RuleColumn1, lastRow + 1, 1);
    grid->addWidget(rule2, 0, RuleColumn2, lastRow + 1, 1);

    // The notes that explain the marks, one per system, under their columns.
    QLabel* compareNote = FormBuilder::caption(table, "SurgeLabel", QString());
    compareNote->setWordWrap(true);
    reserveLines(compareNote, 2);
    grid->addWidget(compareNote, lastRow + 1, ComparePowerColumn, 1, 3);
    QLabel* driveNote = FormBuilder::caption(table, "SurgeLabel2", QString());
    driveNote->setWordWrap(true);
    reserveLines(driveNote, 2);
    grid->addWidget(driveNote, lastRow + 1, DrivePowerColumn, 1, 3);

    // Spare width goes around the rules between the groups and to the right,
    // never between the columns of one group.
    grid->setColumnStretch(RuleColumn1, 1);
    grid->setColumnStretch(RuleColumn2, 1);
    grid->setColumnStretch(DriveMarkColumn + 1, 1);
    return table;
}

} // namespace

QWidget* buildEnergyCalculationsPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("EnergyCalculationsPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);

    column->addLayout(stepHeading(page, 5, "Step5Badge", "Step5Title"));

    QLabel* intro = FormBuilder::caption(page, "Step5Intro",
        TFANFORM::tr("Electrical input power at each flow step and the annual energy spent there, "
                     "weighted with the duty cycle, for the comparison system and for the AC "
                     "drive."));
    intro->setWordWrap(true);
    column->addWidget(intro);

    column->addWidget(buildTable(page));
    column->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FormBuilder::button(page, "BitBtn39", TFANFORM::tr("Help")));
    buttons->addStretch();
    buttons->addWidget(FormBuilder::button(page, "BitBtn29", TFANFORM::tr("Power Graphs")));
    buttons->addWidget(
        FormBuilder::button(page, "GraphStep5", TFANFORM::tr("Annual Energy Graphs")));
    buttons->addStretch();
    buttons->addWidget(FormBuilder::button(page, "GoBackStep5", TFANFORM::tr("&Go Back")));
    buttons->addWidget(FormBuilder::button(page, "ContinueStep5", TFANFORM::tr("&Continue")));
    column->addLayout(buttons);
    return page;
}
