/*
 * Builds the wizard page that sets the costs of two systems beside the savings and the payback
 * time. buildEnergySavingsPage makes the page and its panel, passes the panel as parent to the
 * three group builders and arranges their boxes in two columns above a row of buttons. The two
 * cost groups append rows through addFigureRow and addHeadingRow, so the order of those calls is
 * the order on screen. Nothing is calculated or connected here: the figure labels start empty and
 * carry object names by which they can be found.
 */
#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"
#include "gui/mainwindow/pages/IntroductionViewSteps.h"
#include "gui/mainwindow/pages/Pages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Step 6: the costs of both systems, what the drive saves and the simple
// payback time. The figures live on the Energy Savings panel `EnergySavingsPanel`;
// the savings computation fills them at every page change.

namespace {

QLabel* boldCaption(QWidget* parent, const char* name, const QString& text)
{
    QLabel* label = FormBuilder::caption(parent, name, text);
    // font() gives read-only access to the label's font, so the change is made on a copy and shows
    // only after setFont.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// One caption and its money figure in the next row of a grid.
void addFigureRow(
    QGridLayout* grid, const char* captionName, const QString& text, const char* figureName)
{
    // The row is read once, before anything is added. Placing the caption enlarges the grid, so a
    // second rowCount() call would put the figure one row below its caption.
    const int row = grid->rowCount();
    // The grid must already be installed on its box, because parentWidget() supplies the parent of
    // both labels.
    QLabel* caption = FormBuilder::caption(grid->parentWidget(), captionName, text);
    grid->addWidget(caption, row, 0);
    grid->addWidget(FormBuilder::result(grid->parentWidget(), figureName), row, 1);
}

void addHeadingRow(QGridLayout* grid, QLabel* heading)
{
    // Spans both columns, so a long heading does not widen the caption column alone.
    grid->addWidget(heading, grid->rowCount(), 0, 1, 2);
}

QGroupBox* buildSystemCosts(QWidget* panel)
{
    QGroupBox* box = FormBuilder::group(
        panel, "IndividualCostsGroup", TFANFORM::tr("Individual System Costs"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(6);

    // The comparison system, named by the savings computation.
    addHeadingRow(
        grid, boldCaption(box, "ComparisonCostsHeading", TFANFORM::tr("Comparison System")));
    // Starts without text but keeps its row, so the figures below stay in place in the grid once a
    // name is set. Wrapping lets a long name grow downwards instead of widening the box.
    QLabel* systemName = boldCaption(box, "SystemCompareLabel2", QString());
    systemName->setWordWrap(true);
    systemName->setStyleSheet(QStringLiteral("color: #1a4f8b;"));
    addHeadingRow(grid, systemName);
    addFigureRow(grid, "COMP3", TFANFORM::tr("Initial Cost:"), "INITCOSTCOMPARE");
    addFigureRow(grid, "COMP1", TFANFORM::tr("Annual Energy Cost:"), "ENERGYCOSTCOMPARE");
    addFigureRow(grid, "COMP2", TFANFORM::tr("Other Annual Cost:"), "OTHERCOSTCOMPARE");

    // Reserves an empty row of 10 pixels between the two systems. An empty QGridLayout already
    // counts one row, so the first block fills rows 1 to 5 and rowCount() is 6 here. Setting the
    // height of row 6 extends the grid to 7 rows, and the next heading therefore lands in row 7,
    // below the gap.
    grid->setRowMinimumHeight(grid->rowCount(), 10);
    addHeadingRow(grid, boldCaption(box, "DriveCostsHeading", TFANFORM::tr("Drive System")));
    addFigureRow(grid, "DrivePriceLabel", TFANFORM::tr("Drive Cost:"), "DRIVEPR");
    addFigureRow(grid, "DRIVE3", TFANFORM::tr("Initial Cost:"), "INITCOSTDRIVE");
    addFigureRow(grid, "DRIVE1", TFANFORM::tr("Annual Energy Cost:"), "ENERGYCOSTDRIVE");
    addFigureRow(grid, "DRIVE2", TFANFORM::tr("Other Annual Cost:"), "OTHERCOSTDRIVE");

    grid->setColumnStretch(0, 1);
    // One more row past the last figure takes all spare height, which keeps the rows above packed
    // at the top when the box is stretched.
    grid->setRowStretch(grid->rowCount(), 1);
    return box;
}

QGroupBox* buildSavings(QWidget* panel)
{
    QGroupBox* box = FormBuilder::group(
        panel, "CostComparisonGroup", TFANFORM::tr("Drive System Cost Comparison"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(6);

    addHeadingRow(grid, boldCaption(box, "NetSavingsHeading", TFANFORM::tr("Net Cost Savings")));
    addFigureRow(
        grid, "Save01", TFANFORM::tr("Drive System Inc. Initial Cost:"), "INITIALCOSTSAVINGS");
    addFigureRow(grid, "Save02", TFANFORM::tr("Utility Incentive:"), "UTILITYINCENTIVE");
    addFigureRow(grid, "Save03", TFANFORM::tr("Annual Energy Cost Savings:"), "ENERGYCOSTSAVINGS");
    addFigureRow(grid, "Save04", TFANFORM::tr("Other Annual Cost Savings:"), "ANNUALCOSTSAVINGS");

    // Kept in a variable, unlike the figure captions, because it needs wrapping and its own colour
    // before it is added across both columns.
    QLabel* note = FormBuilder::caption(
        box, "NoteLabel", TFANFORM::tr("* Initial cost includes drive cost"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #606060;"));
    addHeadingRow(grid, note);

    grid->setColumnStretch(0, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    return box;
}

QGroupBox* buildPayback(QWidget* panel)
{
    QGroupBox* box = FormBuilder::group(panel, "PaybackGroup", TFANFORM::tr("Cost Savings"));
    auto* grid = new QGridLayout(box);
    QLabel* caption = boldCaption(box, "Simple01", TFANFORM::tr("Simple Payback Time:"));
    grid->addWidget(caption, 0, 0);
    // The result label arrives with a minimum width measured in the ordinary font, which the
    // larger font set below makes too small.
    QLabel* payback = FormBuilder::result(box, "PAYBACKLABEL");
    QFont large = payback->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.15);
    payback->setFont(large);
    // Measured again after setFont, so that twelve digits still fit. With digits 8 pixels wide in
    // the larger font this gives 8 * 12 + 8 = 104 pixels.
    payback->setMinimumWidth(payback->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12 + 8);
    grid->addWidget(payback, 0, 1);
    grid->setColumnStretch(0, 1);
    return box;
}

} // namespace

// The page belongs to the given parent, and the widgets made here belong to the page or its panel,
// so deleting the page removes them too. The caller has to place the page and connect its buttons.
QWidget* buildEnergySavingsPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("EnergySavingsPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);

    column->addLayout(stepHeading(page, 6, "Step6Badge", "Step6Title"));

    QLabel* intro = FormBuilder::caption(page, "Step6Intro",
        TFANFORM::tr("The costs of both systems, the savings of the AC drive against the "
                     "comparison system and the simple payback time of the drive."));
    intro->setWordWrap(true);
    column->addWidget(intro);

    // The Energy Savings panel: system costs on the left, savings and payback on the right.
    auto* panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("EnergySavingsPanel"));
    auto* columns = new QHBoxLayout(panel);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(12);
    // Both columns have stretch 1, so they share spare width equally.
    columns->addWidget(buildSystemCosts(panel), 1);
    // Created without a parent; addLayout below hands it to the panel's layout, which then owns
    // it.
    auto* right = new QVBoxLayout;
    right->addWidget(buildSavings(panel));
    right->addWidget(buildPayback(panel));
    // Takes the height left over when the system costs are taller than the two boxes on this side.
    right->addStretch();
    columns->addLayout(right, 1);
    column->addWidget(panel);
    column->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FormBuilder::button(page, "BitBtn40", TFANFORM::tr("Help")));
    // This stretch and the one after the graph button share the free width equally, so the graph
    // button floats between Help and the navigation buttons.
    buttons->addStretch();
    buttons->addWidget(FormBuilder::button(page, "GraphStep6", TFANFORM::tr("Payback Graph")));
    buttons->addStretch();
    buttons->addWidget(FormBuilder::button(page, "GoBackStep6", TFANFORM::tr("&Go Back")));
    buttons->addWidget(FormBuilder::button(page, "ContinueStep6", TFANFORM::tr("&Continue")));
    column->addLayout(buttons);
    return page;
}
