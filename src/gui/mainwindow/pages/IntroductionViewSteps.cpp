/*
 * Maps a step number to its translated name and puts that name into the heading of a wizard page,
 * so that a page passes just its number and two object names.
 */
#include "gui/mainwindow/pages/IntroductionViewSteps.h"

#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"

QString stepName(int step)
{
    switch (step) {
    case 1:
        return TFANFORM::tr("Customer Information");
    case 2:
        return TFANFORM::tr("System Data");
    case 3:
        return TFANFORM::tr("Select Comparison System");
    case 4:
        return TFANFORM::tr("Initial and Annual Costs");
    case 5:
        return TFANFORM::tr("Energy Calculations");
    case 6:
        return TFANFORM::tr("Energy Savings");
    case 7:
        return TFANFORM::tr("Save, Print, E-mail or Export Analysis Report");
    default:
        // A number outside 1..7 gives a null string, which stepHeading hands on as an empty title.
        return QString();
    }
}

QBoxLayout* stepHeading(QWidget* parent, int step, const char* badgeName, const char* titleName)
{
    return FormBuilder::stepTitle(parent, badgeName, step, titleName, stepName(step));
}
