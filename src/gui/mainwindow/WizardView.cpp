#include "gui/mainwindow/WizardView.h"

#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/Pages.h"

#include <QLayout>
#include <QTabWidget>

void buildWizardViews(QWidget* views)
{
    QLayout* column = views->layout();

    QWidget* introduction = buildIntroductionView(views);
    column->addWidget(introduction);

    auto* wizard = new QTabWidget(views);
    wizard->setObjectName(QStringLiteral("CalcPanel"));
    wizard->addTab(buildCustomerPage(wizard), TFANFORM::tr("Customer Information"));
    wizard->addTab(buildSystemDataPage(wizard), TFANFORM::tr("System Data"));
    wizard->addTab(buildComparisonCostsPage(wizard), TFANFORM::tr("Comparison and Costs"));
    wizard->addTab(buildEnergyCalculationsPage(wizard), TFANFORM::tr("Energy Calculations"));
    wizard->addTab(buildEnergySavingsPage(wizard), TFANFORM::tr("Energy Savings"));
    wizard->addTab(buildReportPage(wizard), TFANFORM::tr("Energy Analysis Report"));
    column->addWidget(wizard);

    QWidget* graphs = buildGraphView(views);
    column->addWidget(graphs);

    for (QWidget* view : { introduction, static_cast<QWidget*>(wizard), graphs })
        view->hide();
}
