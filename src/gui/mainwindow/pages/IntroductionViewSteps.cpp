#include "mainwindow/pages/IntroductionViewSteps.h"

#include "mainwindow/TFANFORM.h"
#include "mainwindow/pages/FormBuilder.h"

#include <QHBoxLayout>
#include <QLabel>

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
        return QString();
    }
}

QBoxLayout* stepHeading(QWidget* parent, int step, const char* badgeName, const char* titleName)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(FormBuilder::stepBadge(parent, badgeName, step));
    QLabel* title = FormBuilder::caption(parent, titleName, stepName(step));
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    title->setFont(font);
    row->addWidget(title);
    row->addStretch();
    return row;
}
