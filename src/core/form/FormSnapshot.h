#pragma once

#include <QByteArray>
#include <QString>

class AnalysisForm;

// The components of a form and their whole state as JSON text: what a
// window's views define when they are built, kept so that a form can be
// made without building them (ampelon-cli, benchmarks, tests of the
// handlers). Only what differs from a component nobody has set is written.
namespace FormSnapshot {

QByteArray write(const AnalysisForm& form);

// Gives the form the components of a snapshot; false (with the reason) when
// the text is no snapshot.
bool read(AnalysisForm& form, const QByteArray& json, QString* error = nullptr);

// The main window's components as its views define them, built into the program.
QByteArray mainWindow();

// Gives a form the main window's components (read once per run).
void defineMainWindow(AnalysisForm& form);

} // namespace FormSnapshot
