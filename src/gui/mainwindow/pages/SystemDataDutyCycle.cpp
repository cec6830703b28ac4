/*
 * Builds the duty cycle view: a column of ten time shares with their total on the left, the
 * operating time and a large bar chart on the right, and a row of buttons below. The names,
 * captions and flow percentages of the ten rows are all computed from one loop counter, so they
 * cannot drift apart. The two grid functions return layouts without a parent, and
 * buildDutyCycleView takes them into its own.
 */
#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"
#include "gui/mainwindow/pages/SystemDataCharts.h"
#include "gui/mainwindow/pages/SystemDataViews.h"

#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The share of the operating time at 100 %, 90 %, ... 10 % of the design
// flow: A110 .. A119, one row each, and their total.
QGridLayout* dutyCycleGrid(QWidget* view)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->addWidget(SystemData::heading(view, "DutyFlowHeading", TFANFORM::tr("Flow")), 0, 0);
    grid->addWidget(SystemData::heading(view, "DutyTimeHeading", TFANFORM::tr("Time")), 0, 1, 1, 2);
    int row = 1;
    // Step and row advance together, the row one ahead because of the headings in row 0. Step 3,
    // for example, makes field A113 with A113Ext and A113Label, captioned 70%, in row 4.
    for (int step = 0; step < 10; ++step, ++row) {
        // Adding 10 keeps the number at two digits, so the names run from A110 to A119. The arrays
        // are locals because constData() points into them during the calls below.
        const QByteArray field = "A1" + QByteArray::number(10 + step);
        const QByteArray unitName = field + "Ext";
        const QByteArray captionName = field + "Label";
        // Created before its caption, which takes it as the buddy.
        QLineEdit* edit = FormBuilder::numberField(view, field.constData(), 6);
        // Percent figures without letters: the same in every language.
        QLabel* flow = FormBuilder::caption(view, captionName.constData(),
            QString::number(100 - 10 * step) + QLatin1Char('%'), edit);
        flow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FormBuilder::addFieldRow(grid, row, flow, edit,
            FormBuilder::unit(view, unitName.constData(), QStringLiteral("%")));
    }
    // The loop leaves row at 11, the first free row below the ten shares.
    QLabel* total = SystemData::result(view, "DUTYTOTAL");
    grid->addWidget(FormBuilder::caption(view, "DUTYTOTALLabel", TFANFORM::tr("Total:")), row, 0);
    grid->addWidget(total, row, 1);
    return grid;
}

// The operating time: the duty cycle view's own copies of the three time
// fields of step 2, and the operating hours per year they give.
QGridLayout* operatingTimeGrid(QWidget* view)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->addWidget(
        SystemData::heading(view, "DutyOperatingTimeHeading", TFANFORM::tr("Operating Time")), 0, 0,
        1, 3);
    SystemData::addNumberRow(view, grid, 1, 0, "A101A", 6, TFANFORM::tr("Hours per day:"));
    SystemData::addNumberRow(view, grid, 2, 0, "A102A", 6, TFANFORM::tr("Days per week:"));
    SystemData::addNumberRow(view, grid, 3, 0, "A103A", 6, TFANFORM::tr("Weeks per year:"));
    grid->addWidget(
        FormBuilder::caption(view, "TOTHOURSLabel", TFANFORM::tr("Operating time:")), 4, 0);
    // Spans columns 1 and 2, so the text has more room than a single column gives.
    grid->addWidget(SystemData::result(view, "TOTHOURS"), 4, 1, 1, 2);
    // Spare width goes to the column beyond the three that the heading spans, which keeps captions
    // and fields together on the left.
    grid->setColumnStretch(3, 1);
    return grid;
}

} // namespace

QWidget* buildDutyCycleView(QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("DutyCyclePanel"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(FormBuilder::stepTitle(
        view, "DutyCycleBadge", 2, "DutyCycleTitle", TFANFORM::tr("Duty Cycle")));

    auto* body = new QHBoxLayout;
    body->setSpacing(24);
    auto* duty = new QVBoxLayout;
    duty->setSpacing(6);
    duty->addLayout(dutyCycleGrid(view));
    // Collects the spare height below the total, so the rows are not spread over the height of the
    // chart.
    duty->addStretch();
    body->addLayout(duty);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addLayout(operatingTimeGrid(view));
    right->addSpacing(6);
    // The large size asks for at least 400 by 300 pixels, and the stretch of 1 gives the chart the
    // height that the operating time and the print button leave.
    right->addWidget(SystemDataCharts::dutyChart(
                         view, "DutyCycleChart", SystemDataCharts::Size::Large, "DutySeries2"),
        1);
    auto* print = new QHBoxLayout;
    print->addStretch();
    print->addWidget(FormBuilder::button(view, "BitBtn18", TFANFORM::tr("Print Graph")));
    right->addLayout(print);
    // The right side takes all spare width; the column of shares stays as narrow as its fields
    // allow.
    body->addLayout(right, 1);
    column->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        FormBuilder::button(view, "BitBtn10", TFANFORM::tr("Restore Default Values")));
    buttons->addStretch();
    buttons->addWidget(FormBuilder::button(view, "BitBtn3", TFANFORM::tr("&Go Back to Step 2.")));
    column->addLayout(buttons);
    return view;
}
