/*
 * Builds the System Data page from four views stacked in one grid cell and holds the helpers those
 * views share for headings, field rows, results and notes. The helpers give their widgets object
 * names, and other code reaches them by these names, as refreshParameterUnitCaptions does for the
 * unit labels. The page starts with the view named Step2 showing. It also carries a hidden panel
 * of translated words, each kept as the text of a named label.
 */
#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"
#include "gui/mainwindow/pages/Pages.h"
#include "gui/mainwindow/pages/SystemDataViews.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <ranges>

namespace SystemData {

QLabel* heading(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // The font is a copy of the label's own with only the weight changed, so family and size stay
    // as they were.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel { color: #1a4f8a; }"));
    return label;
}

QLabel* result(QWidget* parent, const char* name)
{
    QLabel* label = FormBuilder::result(parent, name);
    // The probe is never shown. It only tells how high a line edit would be in the label's font,
    // so the font must be set before the size hint is read.
    QLineEdit probe;
    probe.setFont(label->font());
    label->setMinimumHeight(probe.sizeHint().height());
    return label;
}

// The names of the caption and unit labels derive from the field name: "A105" gives "A105Label"
// and "A105Ext". The suffix "Ext" is the one refreshParameterUnitCaptions looks for, so changing
// it here would leave those units at their start text.
QLabel* addNumberRow(QWidget* parent, QGridLayout* grid, int row, int column, const char* field,
    int maxLength, const QString& caption, const char* unitText)
{
    // The two byte arrays stay in local variables because the calls below take bare pointers into
    // them, which are valid only while the arrays live.
    const QByteArray captionName = QByteArray(field) + "Label";
    const QByteArray unitName = QByteArray(field) + "Ext";
    QLineEdit* edit = FormBuilder::numberField(parent, field, maxLength);
    QLabel* label = FormBuilder::caption(parent, captionName.constData(), caption, edit);
    // Without a unit text no unit label is made and the row gets a null pointer in its place. The
    // hours, days and weeks fields of the Step2 view are such rows.
    QLabel* unit = unitText
        ? FormBuilder::unit(parent, unitName.constData(), QLatin1String(unitText))
        : nullptr;
    FormBuilder::addFieldRow(grid, row, label, edit, unit, column);
    return label;
}

QLabel* note(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral(
        "QLabel { background: #fff6d5; border: 1px solid #c8a200; padding: 4px 8px; }"));
    // An explicit hide is remembered by the widget, so showing the view around it later does not
    // bring up the empty note.
    label->hide();
    return label;
}

// The returned row belongs to no widget yet, and the caller must add it to the layout of the
// parent given here. The note takes all spare width, while the button keeps its own size and is
// centred beside a note of several lines.
QBoxLayout* curveResetNote(QWidget* parent, const char* noteName, const char* undoName)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(note(parent, noteName), 1);
    QPushButton* undo = FormBuilder::button(parent, undoName, TFANFORM::tr("Undo"));
    // The button is hidden on its own account, since note() hides only its label. Whoever shows
    // the note must show the button too.
    undo->hide();
    row->addWidget(undo, 0, Qt::AlignVCenter);
    return row;
}

} // namespace SystemData

namespace {

// The words with which the window relabels itself for a fan or a pump
// analysis and which the report borrows; never shown.
struct Word
{
    // Becomes the object name of the word's label, the key by which the translated text can be
    // found.
    const char* name;
    const char* english;
};

// QT_TRANSLATE_NOOP only marks a text for the translation files and leaves it English; the lookup
// happens in buildTranslationPanel. The context named here must stay TFANFORM to match the tr()
// call there, or the words would come out untranslated.
const Word translatedWords[] = {
    { "Fan_Word", QT_TRANSLATE_NOOP("TFANFORM", "Fan") },
    { "Pump_Word", QT_TRANSLATE_NOOP("TFANFORM", "Pump") },
    { "FanCurve_Word", QT_TRANSLATE_NOOP("TFANFORM", "Fan Curve") },
    { "PumpCurve_Word", QT_TRANSLATE_NOOP("TFANFORM", "Pump Curve") },
    { "FanCurveData_Word", QT_TRANSLATE_NOOP("TFANFORM", "Fan Curve Data") },
    { "PumpCurveData_Word", QT_TRANSLATE_NOOP("TFANFORM", "Pump Curve Data") },
    { "ChartMainTitle_Fan", QT_TRANSLATE_NOOP("TFANFORM", "Fan and Control Curve Data") },
    { "ChartMainTitle_Pump", QT_TRANSLATE_NOOP("TFANFORM", "Pump and Control Curve Data") },
    { "FAN_POINT1", QT_TRANSLATE_NOOP("TFANFORM", "Fan curve point 1:") },
    { "FAN_POINT2", QT_TRANSLATE_NOOP("TFANFORM", "Fan curve point 2:") },
    { "PUMP_POINT1", QT_TRANSLATE_NOOP("TFANFORM", "Pump curve point 1:") },
    { "PUMP_POINT2", QT_TRANSLATE_NOOP("TFANFORM", "Pump curve point 2:") },
    { "FAN_CURVE_HORIZ", QT_TRANSLATE_NOOP("TFANFORM", "The fan curve at point 1 is horizontal") },
    { "PUMP_CURVE_HORIZ",
        QT_TRANSLATE_NOOP("TFANFORM", "The pump curve at point 1 is horizontal") },
    { "Flow_Word", QT_TRANSLATE_NOOP("TFANFORM", "Flow (%)") },
    { "Time_Word", QT_TRANSLATE_NOOP("TFANFORM", "Time (%)") },
    { "Savings_Word", QT_TRANSLATE_NOOP("TFANFORM", "Savings") },
    { "Outlet_Damper_Word", QT_TRANSLATE_NOOP("TFANFORM", "Outlet Dampers") },
    { "Inlet_Guide_Vane_Word", QT_TRANSLATE_NOOP("TFANFORM", "Inlet Guide Vanes") },
    { "Throtteling_Valve_Word", QT_TRANSLATE_NOOP("TFANFORM", "Throttling Valve") },
    { "Fan_Application_Name", QT_TRANSLATE_NOOP("TFANFORM", "Fan Application") },
    { "Pump_Application_Name", QT_TRANSLATE_NOOP("TFANFORM", "Pump Application") },
    { "To_Label", QT_TRANSLATE_NOOP("TFANFORM", "To:") },
    { "Prepared_By_Label", QT_TRANSLATE_NOOP("TFANFORM", "Prepared by:") },
};

QWidget* buildTranslationPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("Translation_Panel"));
    for (const Word& word : translatedWords) {
        auto* label = new QLabel(TFANFORM::tr(word.english), panel);
        label->setObjectName(QLatin1String(word.name));
    }
    // Hiding the panel is enough to keep all its labels out of sight, and they can still be found
    // and read.
    panel->hide();
    return panel;
}

} // namespace

QWidget* buildSystemDataPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("SystemDataPage"));

    // The four views share one cell: the one that is shown fills the page.
    auto* cell = new QGridLayout(page);
    cell->setContentsMargins(9, 9, 9, 9);
    // The order of this array is the stacking order from top to bottom, which the raising loop
    // below relies on.
    QWidget* views[] = {
        buildStep2View(page),
        buildDutyCycleView(page),
        buildAdvancedGraphView(page),
        buildFanAdvancedView(page),
    };
    // The basic view lies on top, then the duty cycle, the enlarged graph and
    // the curve data; each paints its background, so the topmost shown view
    // is the one the user sees.
    for (QWidget* view : views) {
        cell->addWidget(view, 0, 0);
        // Exactly one view starts visible. The name must match the one buildStep2View sets, or the
        // page would open empty.
        view->setVisible(view->objectName() == QLatin1String("Step2"));
        view->setAutoFillBackground(true);
    }
    // Each raise() puts a view above all its siblings, so the last one raised ends on top. Going
    // backwards raises FanAdvanced first and Step2 last; going forwards would turn the stack
    // upside down.
    for (QWidget* view : views | std::views::reverse)
        view->raise();
    buildTranslationPanel(page);
    return page;
}
