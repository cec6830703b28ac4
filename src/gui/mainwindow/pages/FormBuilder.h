#pragma once

#include <QString>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Small builders that give every page of the main window the same look:
// captions left, fields in one column, units beside their fields, results
// right-aligned in sunken labels, buttons of one width.
namespace FormBuilder {

// A numeric input field named after its parameter ("A120"), right-aligned.
QLineEdit* numberField(QWidget* parent, const char* name, int maxLength);

// A text input field (customer data, cost names).
QLineEdit* textField(QWidget* parent, const char* name, int maxLength = 0);

// A caption label; with a buddy, Alt+underlined letter moves to the field.
QLabel* caption(QWidget* parent, const char* name, const QString& text, QWidget* buddy = nullptr);

// A unit label beside a field ("in.wg", "$").
QLabel* unit(QWidget* parent, const char* name, const QString& text = QString());

// A result label: a computed figure, right-aligned in a sunken frame.
QLabel* result(QWidget* parent, const char* name);

// A command button of the wizard.
QPushButton* button(QWidget* parent, const char* name, const QString& text);

// The yellow box with a black step number that marks each step.
QLabel* stepBadge(QWidget* parent, const char* name, int step);

// The heading of a step: the badge with the step number beside the title
// `titleName` in large bold type.
QBoxLayout* stepTitle(
    QWidget* parent, const char* badgeName, int step, const char* titleName, const QString& text);

// A titled group of controls.
QGroupBox* group(QWidget* parent, const char* name, const QString& title);

// Puts caption, field and unit into one row of a grid (columns 0, 1, 2 from `column`).
void addFieldRow(QGridLayout* grid, int row, QLabel* caption, QWidget* field,
    QLabel* unit = nullptr, int column = 0);

} // namespace FormBuilder
