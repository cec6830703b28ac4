#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"
#include "gui/mainwindow/pages/SystemDataCharts.h"
#include "gui/mainwindow/pages/SystemDataViews.h"

#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

namespace {

// One row of the system data: a field with its maximum length, caption and
// the start text of its unit (the units follow the program setup at run
// time), or a section heading (maximum length 0) with its name and text.
struct Row
{
    const char* name;
    int maxLength;
    const char* caption;
    const char* unit;
};

// Left column: the system the fan or pump works in, and the operating time.
const Row systemRows[] = {
    { "SystemHeading", 0, QT_TRANSLATE_NOOP("TFANFORM", "System"), nullptr },
    { "A120", 10, QT_TRANSLATE_NOOP("TFANFORM", "Design Head:"), "in.wg" },
    { "A121", 10, QT_TRANSLATE_NOOP("TFANFORM", "Set Point Static Head:"), "in.wg" },
    { "A123", 10, QT_TRANSLATE_NOOP("TFANFORM", "Removed Pressure Drop:"), "in.wg" },
    { "A122", 10, QT_TRANSLATE_NOOP("TFANFORM", "Shaft Power:"), "HP" },
    { "OperatingTimeHeading", 0, QT_TRANSLATE_NOOP("TFANFORM", "Operating Time"), nullptr },
    { "A101", 6, QT_TRANSLATE_NOOP("TFANFORM", "Hours per day:"), nullptr },
    { "A102", 6, QT_TRANSLATE_NOOP("TFANFORM", "Days per week:"), nullptr },
    { "A103", 6, QT_TRANSLATE_NOOP("TFANFORM", "Weeks per year:"), nullptr },
};

// Right column: motor, drive and electricity.
const Row equipmentRows[] = {
    { "MotorHeading", 0, QT_TRANSLATE_NOOP("TFANFORM", "Motor"), nullptr },
    { "A105", 6, QT_TRANSLATE_NOOP("TFANFORM", "Motor Power:"), "HP" },
    { "A106", 6, QT_TRANSLATE_NOOP("TFANFORM", "Motor Efficiency:"), "%" },
    { "DriveHeading", 0, QT_TRANSLATE_NOOP("TFANFORM", "Drive"), nullptr },
    { "A125", 6, QT_TRANSLATE_NOOP("TFANFORM", "Drive Power:"), "HP" },
    { "A107", 6, QT_TRANSLATE_NOOP("TFANFORM", "Drive Efficiency:"), "%" },
    { "A109", 10, QT_TRANSLATE_NOOP("TFANFORM", "Drive Cost:"), "$" },
    { "ElectricityHeading", 0, QT_TRANSLATE_NOOP("TFANFORM", "Electricity"), nullptr },
    { "A104", 9, QT_TRANSLATE_NOOP("TFANFORM", "Cost per kWh:"), "$" },
    { "A108", 9, QT_TRANSLATE_NOOP("TFANFORM", "Utility Incentive:"), "$/HP" },
};

// Fills one column of the grid from its top. Returns the next free row.
int addRows(QWidget* parent, QGridLayout* grid, int column, std::span<const Row> rows)
{
    int row = 0;
    for (const Row& entry : rows) {
        if (entry.maxLength == 0) {
            QLabel* heading = SystemData::heading(parent, entry.name, TFANFORM::tr(entry.caption));
            if (row > 0)
                heading->setContentsMargins(0, 6, 0, 0);
            grid->addWidget(heading, row++, column, 1, 3);
            continue;
        }
        SystemData::addNumberRow(parent, grid, row++, column, entry.name, entry.maxLength,
            TFANFORM::tr(entry.caption), entry.unit);
    }
    return row;
}

} // namespace

QWidget* buildStep2View(QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("Step2"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(
        FormBuilder::stepTitle(view, "Step2Badge", 2, "Step2Title", TFANFORM::tr("System Data")));

    // The fields in two columns; tab order runs down the left column first.
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(4);
    fields->setColumnMinimumWidth(3, 24);
    int row = addRows(view, fields, 0, systemRows);
    // The operating hours per year that the three time fields give.
    QLabel* hours = SystemData::result(view, "SYSTEMFLOWTOTAL");
    fields->addWidget(
        FormBuilder::caption(view, "SYSTEMFLOWTOTALLabel", TFANFORM::tr("Hours per year:")), row,
        0);
    fields->addWidget(hours, row, 1);
    addRows(view, fields, 4, equipmentRows);
    fields->setColumnStretch(7, 1);
    column->addLayout(fields);
    // The figures that look wrong, beside the fields they come from, and
    // above the curve chart the note that its data was reset.
    column->addWidget(SystemData::note(view, "PlausibilityNote"));
    column->addLayout(SystemData::curveResetNote(view, "CurveResetNote2", "CurveResetUndo2"));
    column->addSpacing(8);

    // The two small charts; a click on either opens its own view.
    auto* charts = new QHBoxLayout;
    QChartView* curve = SystemDataCharts::curveChart(view, "CurveChart",
        SystemDataCharts::Size::Small, TFANFORM::tr("Fan and Control Curve Data"), "PointSeries1",
        "PointSeries2", "SurgeSeries3", TFANFORM::tr("Flow (%)"));
    curve->setToolTip(TFANFORM::tr("Click to enter the fan and control curve data"));
    curve->setCursor(Qt::PointingHandCursor);
    SystemDataCharts::cornerPrintButton(curve, "BitBtn19");
    charts->addWidget(curve, 3);
    QChartView* duty = SystemDataCharts::dutyChart(
        view, "DutyChart", SystemDataCharts::Size::Small, "DutySeries1");
    duty->setToolTip(TFANFORM::tr("Click to edit the duty cycle"));
    duty->setCursor(Qt::PointingHandCursor);
    charts->addWidget(duty, 4);

    auto* commands = new QVBoxLayout;
    commands->addWidget(FormBuilder::button(view, "BitBtn7", TFANFORM::tr("Advanced")));
    commands->addWidget(FormBuilder::button(view, "BitBtn6", TFANFORM::tr("Duty Cycle")));
    QPushButton* draw = FormBuilder::button(view, "DrawIt", TFANFORM::tr("Draw"));
    draw->hide();
    commands->addWidget(draw);
    commands->addStretch();
    commands->addWidget(FormBuilder::button(view, "BitBtn17", TFANFORM::tr("Print Graph")));
    charts->addLayout(commands);
    column->addLayout(charts, 1);

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(FormBuilder::button(view, "GoBackButton", TFANFORM::tr("&Go Back")));
    navigation->addStretch();
    navigation->addWidget(
        FormBuilder::button(view, "BitBtn12", TFANFORM::tr("Restore Default Values")));
    navigation->addWidget(FormBuilder::button(view, "BitBtn38", TFANFORM::tr("Help")));
    navigation->addSpacing(18);
    navigation->addWidget(FormBuilder::button(view, "GoForwardButton", TFANFORM::tr("&Continue")));
    column->addLayout(navigation);
    return view;
}
