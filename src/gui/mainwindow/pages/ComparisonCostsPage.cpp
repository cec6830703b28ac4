/*
 * Builds the wizard page for steps 3 and 4: the choice of the comparison system and the table of
 * initial and annual costs. The cost table is driven by data: constant item lists form four
 * blocks, and one function lays out each block at a given row and column of a shared grid. The
 * code only creates and arranges widgets and connects no signals; their object names are what
 * identifies them once the page is returned. Qt parents own all the widgets.
 */
#include "core/form/AnalysisComponents.h"
#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"
#include "gui/mainwindow/pages/IntroductionViewSteps.h"
#include "gui/mainwindow/pages/Pages.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <span>

namespace {

// One cost item: its amount field, its currency label and either a fixed
// caption or the field in which the user names the item.
struct CostItem
{
    const char* field;
    const char* currency;
    // An item sets either this pair or nameField. The layout code tests nameField alone, so a
    // caption given together with it would be ignored.
    const char* captionName; // fixed caption label, or nullptr
    const char* caption;
    const char* nameField; // name of an "other" item, or nullptr
};

// One quadrant of the cost table: the initial or annual costs of the
// comparison system or of the drive solution.
struct CostBlock
{
    const char* headingName;
    const char* heading;
    const char* totalCaptionName;
    const char* totalName;
    // The span only refers to the items and does not copy them, so the array must outlive the
    // block. The arrays below have static storage.
    std::span<const CostItem> items;
};

// The macro only marks the text for translation; the lookup happens when the page is built,
// through TFANFORM::tr. The context named here must therefore stay "TFANFORM".
const char* const otherPlaceholder = QT_TRANSLATE_NOOP("TFANFORM", "Other (enter name)");

// The item order is the row order on the page. This list and initialDriveItems stand side by side
// and need the same number of items, because the rows below are counted from this one alone.
const CostItem initialComparisonItems[] = {
    { "A131", "E1", "L1", QT_TRANSLATE_NOOP("TFANFORM", "Installation"), nullptr },
    { "A132", "E2", "L2", QT_TRANSLATE_NOOP("TFANFORM", "Startup"), nullptr },
    { "A133", "E3", "L3", QT_TRANSLATE_NOOP("TFANFORM", "Equipment"), nullptr },
    { "A134", "E4", nullptr, nullptr, "OTHER1_INI_C" },
    { "A135", "E5", nullptr, nullptr, "OTHER2_INI_C" },
};

const CostBlock initialComparison { "LabelL1",
    QT_TRANSLATE_NOOP("TFANFORM", "Initial Cost, Comparison System"), "Label187",
    "TOTAL_INI_COST_COMPARE", initialComparisonItems };

const CostItem initialDriveItems[] = {
    { "A126", "E6", "L4", QT_TRANSLATE_NOOP("TFANFORM", "Installation"), nullptr },
    { "A127", "E7", "L5", QT_TRANSLATE_NOOP("TFANFORM", "Startup"), nullptr },
    { "A128", "E8", "L6", QT_TRANSLATE_NOOP("TFANFORM", "Equipment"), nullptr },
    { "A129", "E9", nullptr, nullptr, "OTHER1_INI_D" },
    { "A130", "E10", nullptr, nullptr, "OTHER2_INI_D" },
};

const CostBlock initialDrive { "LabelL2",
    QT_TRANSLATE_NOOP("TFANFORM", "Initial Costs, Drive System"), "TotalLabelIniDrive",
    "TOTAL_INI_COST_DRIVE", initialDriveItems };

// Has four items like annualDriveItems, so that both totals land in the same grid row.
const CostItem annualComparisonItems[] = {
    { "A140", "E11", "L7", QT_TRANSLATE_NOOP("TFANFORM", "Maintenance"), nullptr },
    { "A141", "E12", nullptr, nullptr, "OTHER1_ANU_C" },
    { "A142", "E13", nullptr, nullptr, "OTHER2_ANU_C" },
    { "A143", "E14", nullptr, nullptr, "OTHER3_ANU_C" },
};

const CostBlock annualComparison { "LabelL3",
    QT_TRANSLATE_NOOP("TFANFORM", "Annual Costs, Comparison System"), "TotalLabelAnuCompare",
    "TOTAL_ANU_COST_COMPARE", annualComparisonItems };

const CostItem annualDriveItems[] = {
    { "A136", "E15", "L8", QT_TRANSLATE_NOOP("TFANFORM", "Maintenance"), nullptr },
    { "A137", "E16", nullptr, nullptr, "OTHER1_ANU_D" },
    { "A138", "E17", nullptr, nullptr, "OTHER2_ANU_D" },
    { "A139", "E18", nullptr, nullptr, "OTHER3_ANU_D" },
};

const CostBlock annualDrive { "LabelL4",
    QT_TRANSLATE_NOOP("TFANFORM", "Annual Costs, Drive System"), "TotalLabelAnuDrive",
    "TOTAL_ANU_COST_DRIVE", annualDriveItems };

// One length for every amount field of the four blocks.
constexpr int costFieldLength = 9;

// The font is copied, changed and set again, because a widget hands out its font as read-only.
// Only the weight differs from the other captions.
QLabel* boldLabel(QWidget* parent, const char* name, const QString& text)
{
    QLabel* label = FormBuilder::caption(parent, name, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Puts a quadrant into the grid from `row` on, in the three columns from
// `column`: heading, one row per item, total. Returns the row after the total.
int addCostBlock(QGridLayout* grid, QWidget* parent, const CostBlock& block, int row, int column)
{
    QLabel* heading = boldLabel(parent, block.headingName, TFANFORM::tr(block.heading));
    heading->setStyleSheet(QStringLiteral("QLabel { color: #1a4f8a; }"));
    // The heading spans the name, amount and currency columns of its block, and the increment
    // moves on to the first item row.
    grid->addWidget(heading, row++, column, 1, 3);
    for (const CostItem& item : block.items) {
        // Created left to right, so that the tab order follows the row.
        QWidget* name = nullptr;
        QLineEdit* amount = nullptr;
        // An "other" item gets an editable name, which is created before its amount so that the
        // Tab key reaches the name first.
        if (item.nameField) {
            QLineEdit* other = FormBuilder::textField(parent, item.nameField, CostNameLength);
            other->setPlaceholderText(TFANFORM::tr(otherPlaceholder));
            // The minimum is 22 times the width of an "x" in the field's own font, so it grows
            // with the font: 7 pixels per letter give 154.
            other->setMinimumWidth(other->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 22);
            name = other;
            amount = FormBuilder::numberField(parent, item.field, costFieldLength);
        } else {
            // Here the amount comes first because the caption call takes it as an argument. The
            // label is still placed to its left, since the grid position does not depend on the
            // order of creation.
            amount = FormBuilder::numberField(parent, item.field, costFieldLength);
            name = FormBuilder::caption(
                parent, item.captionName, TFANFORM::tr(item.caption), amount);
        }
        grid->addWidget(name, row, column);
        grid->addWidget(amount, row, column + 1);
        // The currency symbol is short: the unit column takes no more room than it needs.
        QLabel* currency = FormBuilder::unit(parent, item.currency, QStringLiteral("$"));
        currency->setMinimumWidth(0);
        grid->addWidget(currency, row, column + 2);
        ++row;
    }
    grid->addWidget(boldLabel(parent, block.totalCaptionName, TFANFORM::tr("Total:")), row, column,
        Qt::AlignRight);
    QLabel* total = FormBuilder::result(parent, block.totalName);
    QFont font = total->font();
    font.setBold(true);
    total->setFont(font);
    grid->addWidget(total, row, column + 1);
    // A block uses its item count plus two rows. Five items from row 0 put the heading in row 0,
    // the items in rows 1 to 5 and the total in row 6, so 7 is returned.
    return row + 1;
}

QFrame* separator(QWidget* parent, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The heading of a step with the step's buttons at its right end.
QBoxLayout* headingWithButtons(QWidget* parent, int step, const char* badgeName,
    const char* titleName, std::initializer_list<QPushButton*> buttons)
{
    // The buttons are appended after whatever the heading row already holds, in the order of the
    // list.
    QBoxLayout* row = stepHeading(parent, step, badgeName, titleName);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void addComparisonChoice(QVBoxLayout* column, QWidget* page)
{
    column->addLayout(headingWithButtons(page, 3, "Step3Badge", "Step3Title",
        { FormBuilder::button(page, "BitBtn11", TFANFORM::tr("Help")) }));

    QGroupBox* choice = FormBuilder::group(page, "ComparisonGroup", QString());
    auto* layout = new QVBoxLayout(choice);
    layout->setSpacing(8);
    QLabel* note = FormBuilder::caption(choice, "Step3Note",
        TFANFORM::tr("Choose the conventional flow control that the variable speed drive is "
                     "compared with."));
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(28);
    // Returns the button so that the caller can hide or check it in the same statement.
    const auto addChoice = [&](const char* name, const QString& caption) {
        // Radio buttons with the same parent exclude each other, so all of them must be children
        // of this group box for a single choice to hold.
        auto* button = new QRadioButton(caption, choice);
        button->setObjectName(QLatin1String(name));
        buttons->addWidget(button);
        return button;
    };
    // A button hidden explicitly before its parent is shown stays hidden when the parent appears,
    // and the row layout leaves no gap for it.
    addChoice("R1", TFANFORM::tr("Constant Volume"));
    addChoice("R2", TFANFORM::tr("Cycling"));
    // There is no flow bypass comparison: its button exists but is never shown.
    addChoice("R3", TFANFORM::tr("Flow Bypass"))->hide();
    // Inlet guide vanes stand before R4; a pump analysis hides them, and R4
    // ("Throttling Valve") then moves up into their place.
    addChoice("R5", TFANFORM::tr("Inlet Guide Vanes"))->setChecked(true);
    addChoice("R4", TFANFORM::tr("Outlet Dampers"));
    // The stretch takes the spare width at the end, which keeps the visible choices packed to the
    // left.
    buttons->addStretch();
    layout->addLayout(buttons);
    column->addWidget(choice);
}

void addCosts(QVBoxLayout* column, QWidget* page)
{
    // Created before the call below so that its icon can be set; it is also the first button in
    // the heading row.
    QPushButton* calculator = FormBuilder::button(page, "SpeedButton1", TFANFORM::tr("Calculator"));
    calculator->setIcon(QIcon(QStringLiteral(":/images/calculator.svg")));
    column->addLayout(headingWithButtons(page, 4, "Step4Badge", "Step4Title",
        { calculator, FormBuilder::button(page, "BitBtn5", TFANFORM::tr("Restore Default Values")),
            FormBuilder::button(page, "BitBtn21", TFANFORM::tr("Help")) }));

    // The frame is the parent of every cost widget and holds the single grid, which keeps the
    // columns of the upper and lower blocks aligned.
    auto* frame = new QFrame(page);
    frame->setObjectName(QStringLiteral("CostsPanel"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    // Comparison system left, drive solution right, as in the report.
    int row = addCostBlock(grid, frame, initialComparison, 0, 0);
    // The row returned here is not used: the left block alone decides where the next part starts.
    // Columns 0 to 2 hold the left block, 3 is the gap and 4 to 6 hold the right one.
    addCostBlock(grid, frame, initialDrive, 0, 4);
    // The line spans all seven columns in row 7, and the annual blocks then begin in row 8.
    grid->addWidget(separator(frame, QFrame::HLine), row++, 0, 1, 7);
    addCostBlock(grid, frame, annualComparison, row, 0);
    addCostBlock(grid, frame, annualDrive, row, 4);
    grid->setColumnMinimumWidth(3, 32);
    // Only the two name columns stretch, and equally, so spare width goes to the names and both
    // halves grow alike.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(4, 1);
    column->addWidget(frame);
}

} // namespace

QWidget* buildComparisonCostsPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("ComparisonCostsPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 10);
    column->setSpacing(10);

    addComparisonChoice(column, page);
    column->addSpacing(6);
    addCosts(column, page);
    // Takes up the spare height, so that the line and the buttons below stay at the bottom of the
    // page.
    column->addStretch();

    column->addWidget(separator(page, QFrame::HLine));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FormBuilder::button(page, "GoBackStep3", TFANFORM::tr("&Go Back")));
    buttons->addStretch();
    buttons->addWidget(FormBuilder::button(page, "ContinueStep4", TFANFORM::tr("&Continue")));
    column->addLayout(buttons);
    return page;
}
