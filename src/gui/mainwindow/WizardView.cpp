/*
 * Builds the three analysis views on request and puts each one hidden into the window's view
 * stack. Every view carries its rank as a property, so the stack order comes out the same
 * whichever view is built first. The table at the end pairs each component name with its builder.
 */
#include "gui/mainwindow/WizardView.h"

#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/Pages.h"

#include <QBoxLayout>
#include <QTabWidget>

namespace {

// The dynamic property of an analysis view: its place among them.
constexpr const char* PlaceProperty = "wizardViewPlace";

// Puts a view into the stack before the analysis views that follow it,
// whichever of them were built before.
QWidget* place(QWidget* views, QWidget* view, int place)
{
    // The cast is unchecked: the stack must already have a box layout.
    auto* column = static_cast<QBoxLayout*>(views->layout());
    view->setProperty(PlaceProperty, place);
    view->hide();
    // Without a later view the new one goes to the end. If ranks 0 and 2 are present, rank 1 takes
    // the index of rank 2 and pushes it back.
    int index = column->count();
    for (int i = 0; i < column->count(); ++i) {
        const QWidget* other = column->itemAt(i)->widget();
        if (other && other->property(PlaceProperty).isValid()
            && other->property(PlaceProperty).toInt() > place) {
            index = i;
            break;
        }
    }
    column->insertWidget(index, view);
    return view;
}

QWidget* introduction(QWidget* views)
{
    return place(views, buildIntroductionView(views), 0);
}

QWidget* wizard(QWidget* views)
{
    auto* wizard = new QTabWidget(views);
    wizard->setObjectName(QStringLiteral("CalcPanel"));
    wizard->addTab(buildCustomerPage(wizard), TFANFORM::tr("Customer Information"));
    wizard->addTab(buildSystemDataPage(wizard), TFANFORM::tr("System Data"));
    wizard->addTab(buildComparisonCostsPage(wizard), TFANFORM::tr("Comparison and Costs"));
    wizard->addTab(buildEnergyCalculationsPage(wizard), TFANFORM::tr("Energy Calculations"));
    wizard->addTab(buildEnergySavingsPage(wizard), TFANFORM::tr("Energy Savings"));
    wizard->addTab(buildReportPage(wizard), TFANFORM::tr("Energy Analysis Report"));
    return place(views, wizard, 1);
}

QWidget* graphs(QWidget* views)
{
    return place(views, buildGraphView(views), 2);
}

// The order here repeats the ranks 0, 1 and 2 that the builders pass.
constexpr WizardView views[] = {
    { "GUIDEPANEL", introduction },
    { "CalcPanel", wizard },
    { "GraphPanel", graphs },
};

} // namespace

std::span<const WizardView> wizardViews()
{
    return views;
}

void buildWizardViews(QWidget* views)
{
    for (const WizardView& view : wizardViews())
        view.build(views);
}
