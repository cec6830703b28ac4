/*
 * Builds two views of the fan curve: the form with the curve data beside a small chart, and a
 * large chart of the same kind on a view of its own. curveDataGrid fills one grid from top to
 * bottom with a running row number, using addField for a field with its unit and addCaption for
 * the label that belongs to it. Values that are kept but not shown live in hidden child widgets,
 * found by object name like the visible ones. The functions set the starting state and connect no
 * signals.
 */
#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"
#include "gui/mainwindow/pages/SystemDataCharts.h"
#include "gui/mainwindow/pages/SystemDataViews.h"

#include <QChartView>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Columns of the curve data grid: caption, flow lock, flow field and unit,
// a gap, efficiency lock, pressure or efficiency field and unit.
enum Column {
    // The values are used directly as grid column indexes, so they have to count up from 0 without
    // gaps. Each unit column must come right after its field column, because addField puts the
    // unit at column + 1.
    CaptionColumn = 0,
    FlowLockColumn,
    FlowColumn,
    FlowUnitColumn,
    GapColumn,
    SecondLockColumn,
    SecondColumn,
    SecondUnitColumn,
    // Comes to 8, the number of columns and not a column itself; it serves as the span of a row
    // that covers the whole grid.
    ColumnCount
};

const char* const flowUnit = "cfm";
const char* const pressureUnit = "in.wg";

// Creates a number field and, in the next column, its unit label, and returns the field so that
// the caller can make it a buddy or disable it. The unit label is named after the field: A152 gets
// A152Ext.
QLineEdit* addField(QWidget* view, QGridLayout* grid, int row, int column, const char* name,
    int maxLength, const char* unitText)
{
    QLineEdit* field = FormBuilder::numberField(view, name, maxLength);
    grid->addWidget(field, row, column);
    // Kept in a local because constData() points into it and has to stay valid during the call
    // below.
    const QByteArray unitName = QByteArray(name) + "Ext";
    grid->addWidget(
        FormBuilder::unit(view, unitName.constData(), QLatin1String(unitText)), row, column + 1);
    return field;
}

// Puts the caption into the first column of the row. The field has to exist already, since it is
// passed as the buddy, so callers create the field first although the caption stands to its left.
QLabel* addCaption(QWidget* view, QGridLayout* grid, int row, const char* name, const QString& text,
    QWidget* buddy)
{
    QLabel* caption = FormBuilder::caption(view, name, text, buddy);
    grid->addWidget(caption, row, CaptionColumn);
    return caption;
}

// A flow lock: the radio button beside the design point value that is entered.
QRadioButton* lock(QWidget* view, const char* name, const QString& hint)
{
    // Radio buttons with the same parent exclude each other in Qt. Both locks are children of the
    // view, so checking one unchecks the other without a button group; another radio button placed
    // directly in the view would join them.
    auto* button = new QRadioButton(view);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    return button;
}

// The three points of the fan (pump) curve with the part of it that exists,
// then the efficiency curve with the flow lock. Fields are created row by
// row, so the tab order follows the reading order.
QGridLayout* curveDataGrid(QWidget* view)
{
    // The layout has no parent yet; the widgets already belong to the view, and the caller adds
    // the grid to its own layout.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // No widget stands in this column, so without a minimum width it would shrink to nothing but
    // the spacing.
    grid->setColumnMinimumWidth(GapColumn, 12);

    // Each block steps the number before it uses it. The headings take row 0, the curve points 1
    // to 3, start and end point 4 and 5, the check box 6, a gap 7, the second headings 8 and the
    // efficiency points 9 to 11.
    int row = 0;
    grid->addWidget(
        SystemData::heading(view, "CurveHeading", TFANFORM::tr("Fan Curve")), row, CaptionColumn);
    // Spans two columns to stand over both the field and its unit.
    grid->addWidget(
        SystemData::heading(view, "Label11", TFANFORM::tr("Flow")), row, FlowColumn, 1, 2);
    grid->addWidget(SystemData::heading(view, "PressureHeading", TFANFORM::tr("Pressure")), row,
        SecondColumn, 1, 2);

    struct Point
    {
        const char* captionName;
        const char* caption;
        const char* flow;
        const char* pressure;
    };
    // The design point sits between the two curve points, so the table order gives both the rows
    // and the tab order.
    const Point points[] = {
        { "Label20", QT_TRANSLATE_NOOP("TFANFORM", "Fan curve point 1:"), "A152", "A155" },
        { "DesignPointLabel", QT_TRANSLATE_NOOP("TFANFORM", "Design point:"), "A153", "A156" },
        { "Label10", QT_TRANSLATE_NOOP("TFANFORM", "Fan curve point 2:"), "A154", "A157" },
    };
    for (const Point& point : points) {
        ++row;
        // Flow, then pressure, then the caption: the two fields are created in the order in which
        // Tab should reach them.
        QLineEdit* flow = addField(view, grid, row, FlowColumn, point.flow, 13, flowUnit);
        addField(view, grid, row, SecondColumn, point.pressure, 7, pressureUnit);
        addCaption(view, grid, row, point.captionName, TFANFORM::tr(point.caption), flow);
    }
    // The design point is the one of step 2: the analysis shows it, disabled.

    ++row;
    // The inner addField call is an argument, so it runs before addCaption starts and the buddy
    // exists in time.
    addCaption(view, grid, row, "StartPointLabel", TFANFORM::tr("Start point:"),
        addField(view, grid, row, FlowColumn, "A158", 13, flowUnit));
    ++row;
    addCaption(view, grid, row, "EndPointLabel", TFANFORM::tr("End point:"),
        addField(view, grid, row, FlowColumn, "A159", 13, flowUnit));

    ++row;
    auto* horizontal = new QCheckBox(TFANFORM::tr("The fan curve at point 1 is horizontal"), view);
    horizontal->setObjectName(QStringLiteral("HORIZ"));
    horizontal->setChecked(true);
    grid->addWidget(horizontal, row, CaptionColumn, 1, ColumnCount);

    ++row;
    // An empty row, held open at 12 pixels to part the curve points from the efficiency block.
    grid->setRowMinimumHeight(row, 12);

    ++row;
    grid->addWidget(
        SystemData::heading(view, "Curve_Eff", TFANFORM::tr("Fan Curve")), row, CaptionColumn);
    grid->addWidget(SystemData::heading(view, "EfficiencyFlowHeading", TFANFORM::tr("Flow")), row,
        FlowColumn, 1, 2);
    grid->addWidget(SystemData::heading(view, "EfficiencyHeading", TFANFORM::tr("Efficiency")), row,
        SecondColumn, 1, 2);

    // Design point: either its flow or its efficiency is entered, the other follows.
    ++row;
    // Lock, field, lock, field are created from left to right, so Tab follows the row as it is
    // read.
    QRadioButton* flowLock = lock(view, "LOCKA149",
        TFANFORM::tr("Enter the design point flow; the efficiency follows from it"));
    grid->addWidget(flowLock, row, FlowLockColumn);
    QLineEdit* designFlow = addField(view, grid, row, FlowColumn, "A149", 13, flowUnit);
    QRadioButton* efficiencyLock = lock(view, "LOCKA144",
        TFANFORM::tr("Enter the design point efficiency; the flow follows from it"));
    grid->addWidget(efficiencyLock, row, SecondLockColumn);
    QLineEdit* designEfficiency = addField(view, grid, row, SecondColumn, "A144", 6, "%");
    addCaption(view, grid, row, "DesignEfficiencyLabel", TFANFORM::tr("Design point:"), designFlow);
    // The view starts with the efficiency entered and the flow computed. Checking the button does
    // not switch the fields here, as nothing is connected to it yet, so these three calls have to
    // agree with each other.
    efficiencyLock->setChecked(true);
    designFlow->setEnabled(false);
    designEfficiency->setEnabled(true);

    struct EfficiencyPoint
    {
        const char* captionName;
        const char* caption;
        const char* flow;
        const char* efficiency;
    };
    const EfficiencyPoint efficiencies[] = {
        { "PeakEfficiencyLabel", QT_TRANSLATE_NOOP("TFANFORM", "Peak efficiency:"), "A150",
            "A145" },
        { "AdditionalEfficiencyLabel", QT_TRANSLATE_NOOP("TFANFORM", "Additional point:"), "A151",
            "A146" },
    };
    for (const EfficiencyPoint& point : efficiencies) {
        ++row;
        QLineEdit* flow = addField(view, grid, row, FlowColumn, point.flow, 13, flowUnit);
        addField(view, grid, row, SecondColumn, point.efficiency, 6, "%");
        addCaption(view, grid, row, point.captionName, TFANFORM::tr(point.caption), flow);
    }

    // The control curve efficiencies follow the design efficiency; never edited.
    for (const char* name : { "A147", "A148" }) {
        // Not placed in the grid, but a child of the view, so it can be found by name. Without
        // hide() it would appear in the view's top left corner, where Qt puts a child that no
        // layout manages.
        QLineEdit* hidden = FormBuilder::numberField(view, name, 6);
        hidden->setEnabled(false);
        hidden->hide();
    }

    return grid;
}

// The check note: "Check:" and the message of a failed curve check, in a
// frame; hidden while there is no note.
QFrame* checkNote(QWidget* view)
{
    auto* frame = new QFrame(view);
    // The style sheet below selects the frame by this name, so the two must change together. The
    // name is needed because QLabel derives from QFrame: a plain QFrame rule would draw the
    // background and border around both labels too.
    frame->setObjectName(QStringLiteral("BEVELNOTE"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setStyleSheet(
        QStringLiteral("QFrame#BEVELNOTE { background: #fff6d5; border: 1px solid #c8a200; }"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 6, 8, 6);
    QLabel* check = SystemData::heading(frame, "NOTE1", TFANFORM::tr("Check:"));
    check->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    // Keeps the word level with the first line when the message wraps.
    row->addWidget(check, 0, Qt::AlignTop);
    auto* message = new QLabel(frame);
    message->setObjectName(QStringLiteral("NOTE2"));
    message->setWordWrap(true);
    row->addWidget(message, 1);
    // All three are hidden explicitly, and a child hidden this way stays hidden when its parent is
    // shown. To display the note, the frame and both labels have to be shown. The casts give the
    // list one element type, which the range loop needs.
    for (QWidget* part : { static_cast<QWidget*>(frame), static_cast<QWidget*>(check),
             static_cast<QWidget*>(message) })
        part->hide();
    return frame;
}

} // namespace

QWidget* buildFanAdvancedView(QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("FanAdvanced"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(FormBuilder::stepTitle(
        view, "AdvancedBadge", 2, "Advanced_Label", TFANFORM::tr("Fan Curve Data")));

    auto* body = new QHBoxLayout;
    body->setSpacing(18);
    auto* data = new QVBoxLayout;
    data->setSpacing(6);
    data->addLayout(curveDataGrid(view));
    auto* hint = new QLabel(
        TFANFORM::tr("For the design point, enter the value whose button is selected; the other "
                     "value is computed from the shaft power and the design head."),
        view);
    hint->setObjectName(QStringLiteral("LockHint"));
    hint->setWordWrap(true);
    data->addWidget(hint);
    // Takes the spare height, so the grid rows keep their spacing when the chart makes the view
    // taller.
    data->addStretch();
    body->addLayout(data);

    // The chart's title is the heading above it, relabelled for fan or pump.
    auto* graph = new QVBoxLayout;
    graph->setSpacing(6);
    QLabel* chartTitle
        = SystemData::heading(view, "GraphTitleMain", TFANFORM::tr("Fan and Control Curve Data"));
    chartTitle->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    chartTitle->setWordWrap(true);
    graph->addWidget(chartTitle);
    // The series names go in as control curve, machine curve, surge line. PointSeries1A is thus
    // the control curve and PointSeries2A the machine curve; the large chart uses PointSeries5 and
    // PointSeries5A in the same order.
    QChartView* chart = SystemDataCharts::curveChart(view, "Chart1", SystemDataCharts::Size::Small,
        QString(), "PointSeries1A", "PointSeries2A", "SurgeSeries1",
        TFANFORM::tr("Flow (cfm)"));
    chart->setToolTip(TFANFORM::tr("Click to enlarge the graph"));
    chart->setCursor(Qt::PointingHandCursor);
    // On the chart: the curve graph of step 2; below it: this one.
    SystemDataCharts::cornerPrintButton(chart, "BitBtn20")
        ->setToolTip(TFANFORM::tr("Print the fan and control curve graph of step 2"));
    // The chart is the only stretching item of this column, so it gives up height when a note
    // below it appears.
    graph->addWidget(chart, 1);
    auto* zoom = new QHBoxLayout;
    zoom->setSpacing(6);
    zoom->addStretch();
    zoom->addWidget(FormBuilder::button(view, "BitBtn37", TFANFORM::tr("Zoom Graph")));
    zoom->addWidget(FormBuilder::button(view, "BitBtn26", TFANFORM::tr("Print Graph")));
    graph->addLayout(zoom);
    // A hidden widget takes no room in a layout, so the note leaves no gap until it is shown.
    graph->addWidget(checkNote(view));
    graph->addLayout(SystemData::curveResetNote(view, "CurveResetNote", "CurveResetUndo"));
    // The stretch gives spare width to the chart side, while the form keeps its natural width.
    body->addLayout(graph, 1);
    column->addLayout(body, 1);

    // The normalised curve points, kept by the curve model and never shown.
    for (const char* name : { "H1", "H2", "H3", "Q1", "Q2", "Q3" }) {
        // Created outside any layout and hidden at once; the object name is the way to reach it.
        auto* label = new QLabel(view);
        label->setObjectName(QLatin1String(name));
        label->hide();
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        FormBuilder::button(view, "BitBtn13", TFANFORM::tr("Restore Default Values")));
    buttons->addStretch();
    buttons->addWidget(FormBuilder::button(view, "BitBtn9", TFANFORM::tr("&Go Back to Step 2.")));
    column->addLayout(buttons);
    return view;
}

QWidget* buildAdvancedGraphView(QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("ADVANCEDGRAPH"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    // The view's title is the chart's title, relabelled for fan or pump.
    column->addLayout(FormBuilder::stepTitle(view, "AdvancedGraphBadge", 2, "GraphTitleMain2",
        TFANFORM::tr("Fan and Control Curve Data")));

    // Same builder as the small chart, so both have the same axes and three series, but under
    // different names, and each has to be filled separately. The stretch of 1 lets the chart take
    // all the height between title and buttons.
    column->addWidget(SystemDataCharts::curveChart(view, "Chart2", SystemDataCharts::Size::Large,
                          QString(), "PointSeries5", "PointSeries5A", "SurgeSeries2",
                          TFANFORM::tr("Flow (cfm)")),
        1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FormBuilder::button(view, "BitBtn35", TFANFORM::tr("Print Graph")));
    buttons->addStretch();
    buttons->addWidget(
        FormBuilder::button(view, "BitBtn36", TFANFORM::tr("&Go Back to Advanced Mode")));
    column->addLayout(buttons);
    return view;
}
