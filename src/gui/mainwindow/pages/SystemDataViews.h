#pragma once

class QBoxLayout;
class QGridLayout;
class QLabel;
class QString;
class QWidget;

// The four views of the System Data page (wizard step 2). They lie on top of
// each other in one cell of the page; the window shows exactly one of them.
QWidget* buildStep2View(QWidget* parent); // Step2: the basic system data
QWidget* buildDutyCycleView(QWidget* parent); // DutyCyclePanel: the duty cycle
QWidget* buildFanAdvancedView(QWidget* parent); // FanAdvanced: fan or pump curve data
QWidget* buildAdvancedGraphView(QWidget* parent); // ADVANCEDGRAPH: the enlarged curve graph

// Helpers shared by the views of the page.
namespace SystemData {

// A bold heading over a section of fields or a column of fields.
QLabel* heading(QWidget* parent, const char* name, const QString& text);

// A result label as high as a field, so that it lines up in a field grid.
QLabel* result(QWidget* parent, const char* name);

// One row of a field grid: caption "<field>Label", the numeric field and,
// with a unit text, its unit label "<field>Ext". Returns the field's caption.
QLabel* addNumberRow(QWidget* parent, QGridLayout* grid, int row, int column, const char* field,
    int maxLength, const QString& caption, const char* unitText = nullptr);

// A note of the analysis beside its data, in a yellow box, word-wrapped;
// hidden until the analysis shows it.
QLabel* note(QWidget* parent, const char* name);

// The note that the curve data was reset to its defaults, with the button
// that undoes the reset; both hidden until the analysis shows them.
QBoxLayout* curveResetNote(QWidget* parent, const char* noteName, const char* undoName);

} // namespace SystemData
