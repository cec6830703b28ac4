#pragma once

#include "core/form/AnalysisForm.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <functional>

class QAction;
class QChartView;
class QWidget;

// Ties the window's components to the analysis form both ways: the window
// (its title is its text), every named component and menu command under it
// are bound to the form's component of its name.
// A change of the form updates the component; an edit, a click, a page or a
// list choice updates the form. This is the one place that finds the
// window's components by name.
class FormBinding : public QObject
{
    Q_OBJECT

public:
    // The dynamic property (true) of every component bound to the form: the
    // form holds its caption, so the form translates it.
    static constexpr const char* BoundProperty = "formComponent";

    FormBinding(QWidget* window, AnalysisForm& form);

    // Binds every named component under the window. A component the form
    // does not know yet gives the form its first state.
    void bind();

    // The components bound to a name: for the views that hand them user actions.
    QList<QWidget*> components(const QString& name) const;

    // Runs what a user action sets off (a field left, a click, a page or a
    // list choice): the charts the handlers change on the way are drawn once,
    // with their last data, when the outermost action ends. A recalculation
    // refills a chart several times; drawing each refill would cost more
    // than the whole computation.
    void act(const std::function<void()>& action);

    // Draws the charts that wait for their page to show: for a look at a
    // chart without showing it (tests of the charts).
    void drawHiddenCharts();

    // A view of the window that is built, and bound, when the form first
    // shows the component of its name: the window opens without building
    // what it does not show yet. The form knows the view's components
    // before they are built; they take the form's state.
    void deferView(const QString& name, const std::function<QWidget*()>& build);

    // Builds the views that wait to be shown: for a look at a component
    // without showing its view (tests).
    void buildDeferredViews();

protected:
    // Draws a chart whose drawing waited while it was hidden, as it shows.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The user changed a component in the window (or a test or ampelon-cli
    // did, as a user would).
    void edited(const QString& name, AnalysisForm::Aspect aspect);

    // A deferred view was built: its components are bound, but do not show
    // the form's state yet.
    void viewBuilt(QWidget* view);

private:
    void buildDeferredView(const QString& name);
    QList<QWidget*> adopt();
    void bindComponents(const QList<QWidget*>& added);
    void takeEdit(const QString& name, AnalysisForm::Aspect aspect, const QVariant& value);
    void bindActions();
    void applyToAction(QAction* action, AnalysisForm::Aspect aspect);
    void take(QWidget* component);
    void apply(QWidget* component, AnalysisForm::Aspect aspect);
    void onChanged(const QString& name, AnalysisForm::Aspect aspect);
    void listen(QWidget* component);
    void drawChart(const QString& name);
    void drawChart(QWidget* component);
    void drawStaleCharts();
    // A page change paints its page only once the change stands: a refused
    // one goes back before the page it refused is ever painted, although
    // its message runs the event loop meanwhile. Held until the outermost
    // user action ends.
    void holdPainting(QWidget* view);
    void releasePainting();

    QWidget* m_window;
    // The window's components may outlive the form while the window is destroyed.
    QPointer<AnalysisForm> m_form;
    QHash<QString, QList<QPointer<QWidget>>> m_components;
    QHash<QString, QPointer<QAction>> m_actions; // the menu commands
    int m_acting = 0; // how deep user actions are nested
    QStringList m_staleCharts; // charts changed during the action, in order
    QSet<QWidget*> m_hiddenStaleCharts; // hidden charts of a shown window not drawn yet
    QList<QPointer<QWidget>> m_heldViews; // views that paint again when the action ends
    QHash<QString, std::function<QWidget*()>> m_deferredViews; // views not built yet
};
