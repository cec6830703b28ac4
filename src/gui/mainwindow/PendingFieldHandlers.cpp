// Temporary: stand-ins until the input field handlers are in place.
#include "mainwindow/InputFields.h"
#include "mainwindow/StepTwoFields.h"

__attribute__((weak)) bool InputFields::BindParameterFields() { return true; }
__attribute__((weak)) void InputFields::set_fields(int) { }
__attribute__((weak)) void InputFields::set_fieldsA(int) { }
__attribute__((weak)) bool SystemDataComplete(QWidget*) { return true; }
__attribute__((weak)) void RefreshUnitLabels(QWidget*) { }
