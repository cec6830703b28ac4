/*
 * Builds the last wizard page from constant tables: a table entry becomes a button with its
 * sentence, or a check box, under the object name held in the entry. Two group boxes, one for the
 * report outputs and one for the analysis commands, share addCommandRow and stand in the left
 * column beside the box of chart choices. The functions only create and lay out widgets and
 * connect no signals, so the object names are the link to the behaviour.
 */
#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"
#include "gui/mainwindow/pages/IntroductionViewSteps.h"
#include "gui/mainwindow/pages/Pages.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The texts stay untranslated here, since static tables are set up before a translator can be
// installed. QT_TRANSLATE_NOOP only marks them for extraction, and tr() looks them up when the
// page is built. The context in the macro has to stay TFANFORM, the class whose tr() is used.
struct Command
{
    const char* button;
    // Null in reportOutputs, where buildOutputs gives each button the same caption.
    // buildAnalysisCommands passes this field to tr(), so an entry of analysisCommands needs a
    // real text.
    const char* caption;
    const char* label;
    const char* text;
};

// The four outputs of the report, each started by its "GO!" button.
const Command reportOutputs[] = {
    { "BitBtn28", nullptr, "PreviewLabel",
        QT_TRANSLATE_NOOP("TFANFORM", "Preview energy analysis report") },
    { "BitBtn25", nullptr, "PrintLabel",
        QT_TRANSLATE_NOOP("TFANFORM", "Print energy analysis report") },
    { "BitBtn27", nullptr, "ExportLabel",
        QT_TRANSLATE_NOOP("TFANFORM", "Export energy analysis report") },
    { "BitBtn33", nullptr, "EmailLabel",
        QT_TRANSLATE_NOOP("TFANFORM", "Email energy analysis report") },
};

// The order of the entries is the order of the rows, and also the order in which the buttons are
// created.
const Command analysisCommands[] = {
    { "SaveAnalysisButton", QT_TRANSLATE_NOOP("TFANFORM", "&Save Analysis"), "SaveAnalysisLabel",
        QT_TRANSLATE_NOOP("TFANFORM", "Save the analysis to a file.") },
    { "GraphButton", QT_TRANSLATE_NOOP("TFANFORM", "&Graphs"), "GraphLabel",
        QT_TRANSLATE_NOOP("TFANFORM", "Show the graphs of the analysis.") },
    { "EditReportButton", QT_TRANSLATE_NOOP("TFANFORM", "&Edit Report"), "EditReportLabel",
        QT_TRANSLATE_NOOP("TFANFORM",
            "Set the company logo, the company address and the \"Prepared by\" lines of the "
            "report.") },
};

struct Chart
{
    // Becomes the object name of the check box, so it identifies the chart whatever the language
    // of the caption.
    const char* name;
    const char* caption;
};

// The charts the report can include, in the order of their places in the report.
const Chart reportCharts[] = {
    { "G1", QT_TRANSLATE_NOOP("TFANFORM", "Duty Cycle") },
    { "G2", QT_TRANSLATE_NOOP("TFANFORM", "Fan/Control Curve") },
    { "G3", QT_TRANSLATE_NOOP("TFANFORM", "Power Required") },
    { "G4", QT_TRANSLATE_NOOP("TFANFORM", "Energy Consumption") },
    { "G5", QT_TRANSLATE_NOOP("TFANFORM", "Simple Payback") },
};

// A button and the sentence that tells what it does, one row of `grid`.
void addCommandRow(QGridLayout* grid, QWidget* parent, int row, const Command& command,
    const QString& caption, bool hint)
{
    QPushButton* button = FormBuilder::button(parent, command.button, caption);
    QLabel* text = FormBuilder::caption(parent, command.label, TFANFORM::tr(command.text));
    // Lets a long sentence break into lines instead of forcing the page wider.
    text->setWordWrap(true);
    // The output buttons all read "GO!", so the tooltip tells them apart; the analysis buttons
    // have captions of their own and pass false.
    if (hint)
        button->setToolTip(TFANFORM::tr(command.text));
    grid->addWidget(button, row, 0);
    grid->addWidget(text, row, 1);
}

QGroupBox* buildOutputs(QWidget* page)
{
    QGroupBox* box
        = FormBuilder::group(page, "ReportOutputGroup", TFANFORM::tr("Energy analysis report"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    int row = 0;
    // row++ hands over the old value, so the four outputs take rows 0 to 3.
    for (const Command& output : reportOutputs)
        addCommandRow(grid, box, row++, output, TFANFORM::tr("GO!"), true);
    // Spare width goes to the sentences, and the buttons keep to their natural width.
    grid->setColumnStretch(1, 1);
    return box;
}

QGroupBox* buildCharts(QWidget* page)
{
    QGroupBox* box = FormBuilder::group(page, "GraphGroup", TFANFORM::tr("Charts in the report"));
    auto* column = new QVBoxLayout(box);
    column->setSpacing(8);
    for (const Chart& chart : reportCharts) {
        auto* check = new QCheckBox(TFANFORM::tr(chart.caption), box);
        check->setObjectName(QLatin1String(chart.name));
        // A new page starts with every chart selected.
        check->setChecked(true);
        column->addWidget(check);
    }
    QLabel* note = FormBuilder::caption(box, "GraphNote",
        TFANFORM::tr("The payback chart is included only when a drive cost is entered."));
    note->setWordWrap(true);
    column->addWidget(note);
    // This box is as tall as both boxes on the left together; the stretch takes the extra height,
    // so the check boxes stay close together at the top.
    column->addStretch();
    return box;
}

QGroupBox* buildAnalysisCommands(QWidget* page)
{
    QGroupBox* box = FormBuilder::group(page, "AnalysisGroup", TFANFORM::tr("Analysis"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    int row = 0;
    for (const Command& command : analysisCommands)
        addCommandRow(grid, box, row++, command, TFANFORM::tr(command.caption), false);
    grid->setColumnStretch(1, 1);
    return box;
}

} // namespace

QWidget* buildReportPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("ReportPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 10);
    column->setSpacing(10);
    column->addLayout(stepHeading(page, 7, "Step7Badge", "Step7Title"));

    // Has no parent until column->addLayout() below takes ownership of it.
    auto* body = new QGridLayout;
    body->setHorizontalSpacing(16);
    body->setVerticalSpacing(12);
    // Created in reading order: the left column, then the chart choice.
    body->addWidget(buildOutputs(page), 0, 0);
    body->addWidget(buildAnalysisCommands(page), 1, 0);
    // Starts in row 0 and spans two rows, beside both left boxes. It is built last because Qt's
    // default tab order follows creation: the focus runs down the left column before it reaches
    // the charts.
    body->addWidget(buildCharts(page), 0, 1, 2, 1);
    // The columns share the width 3 to 2: of 500 pixels the left gets 300 and the right 200,
    // unless a minimum width prevents it.
    body->setColumnStretch(0, 3);
    body->setColumnStretch(1, 2);
    // Row 2 holds no widget; its stretch collects the spare height below the boxes so that they
    // are not pulled apart.
    body->setRowStretch(2, 1);
    column->addLayout(body, 1);

    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FormBuilder::button(page, "BitBtn1", TFANFORM::tr("&Go Back")));
    buttons->addStretch();
    buttons->addWidget(FormBuilder::button(page, "SpeedButton9", TFANFORM::tr("New Analysis")));
    buttons->addWidget(FormBuilder::button(page, "BitBtn4", TFANFORM::tr("&Close")));
    buttons->addWidget(FormBuilder::button(page, "HelpButton", TFANFORM::tr("&Help")));
    column->addLayout(buttons);
    return page;
}
