/*
 * Keeps the window's named widgets and the analysis form in step, in both directions. Binding
 * registers the widgets by object name, passes the first state one way or the other, then connects
 * the signals. From then on an edit goes through takeEdit() into the form, and a change of the
 * form comes back through onChanged() and apply(), which mostly writes only what differs, so the
 * round trip ends. User actions run inside act(), whose depth counter decides when charts are
 * redrawn and held pages painted again. Views given to deferView() join by the same steps once
 * they are built.
 */
#include "gui/binding/FormBinding.h"

#include "gui/charts/ChartDrawing.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <utility>

namespace {

using Aspect = AnalysisForm::Aspect;

// Follows the shown and enabled state of a bound component, however it changed.
class StateWatcher : public QObject
{
public:
    StateWatcher(QWidget* component, AnalysisForm& form)
        : QObject(component)
        , m_form(&form)
    {
        setObjectName(QStringLiteral("StateWatcher"));
        component->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* component = static_cast<QWidget*>(watched);
        if (!m_form)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        // isHidden() tells whether the component itself was hidden, unlike isVisible(), which is
        // also false while a parent is hidden. A field on a page that is not in front therefore
        // still counts as shown in the form.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            m_form->setShown(component->objectName(), !component->isHidden());
            break;
        // This event also comes when a parent is disabled. WA_ForceDisabled is set only on a
        // component disabled by itself, so disabling a group box does not write false for the
        // fields inside it, and they keep their own state for when the box is enabled again.
        case QEvent::EnabledChange:
            m_form->setEnabled(
                component->objectName(), !component->testAttribute(Qt::WA_ForceDisabled));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<AnalysisForm> m_form;
};

// A left click on a chart is a click on the chart's component, when the
// chart has a command.
class ChartClicks : public QObject
{
public:
    // Mouse events of a chart view arrive at its viewport, so the filter sits there and not on the
    // view.
    ChartClicks(QChartView* chart, AnalysisForm& form, FormBinding& binding)
        : QObject(chart)
        , m_name(chart->objectName())
        , m_form(&form)
        , m_binding(binding)
    {
        setObjectName(QStringLiteral("ChartClicks"));
        chart->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The command is looked up at each press, so one given to the form after binding works
        // too. A press that runs a command is consumed; other buttons, and charts without a
        // command, leave the event to the chart view.
        if (m_form && event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && m_form->hasCommand(m_name)) {
            m_binding.act([this] { m_form->click(m_name); });
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_name;
    QPointer<AnalysisForm> m_form;
    FormBinding& m_binding;
};

// A field's text in white to hide it; a caption's text in red as an alert.
void showLook(QWidget* component, AnalysisForm::Look look)
{
    const QPalette::ColorRole role
        = qobject_cast<QLineEdit*>(component) ? QPalette::Text : QPalette::WindowText;
    QPalette palette = component->palette();
    // All three groups are set, or a hidden text would appear as soon as the field is disabled or
    // its window becomes inactive.
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        // The colour starts from the application's palette and not from the component's own, which
        // may still hold the white or red of an earlier look. That is how a return to the normal
        // look works: a field gets the application's colour back, a caption becomes black.
        QColor colour = QApplication::palette(component).color(group, role);
        if (look == AnalysisForm::Look::Hidden)
            colour = Qt::white;
        else if (look == AnalysisForm::Look::Alert)
            colour = Qt::red;
        else if (role == QPalette::WindowText)
            colour = Qt::black;
        palette.setColor(group, role, colour);
    }
    component->setPalette(palette);
}

// The parts Qt's own widgets are made of carry names of their own (a tab
// bar's scroll buttons, "qt_..."); they are no components of the analysis.
bool isQtsOwn(const QWidget* component)
{
    return component->objectName().startsWith(QLatin1String("qt_"))
        || qobject_cast<const QTabBar*>(component->parentWidget())
        || qobject_cast<const QScrollBar*>(component);
}

// What a component is: a caption the language switches, a check box or a
// radio button, a field.
AnalysisForm::Traits traitsOf(const QWidget* component)
{
    AnalysisForm::Traits traits;
    // A component without the property gives an invalid QVariant, which differs from false: only
    // an explicit false keeps a caption from being translated.
    const bool translatable = component->property("translatable") != QVariant(false);
    traits.translated = translatable
        && (component->isWindow() || qobject_cast<const QLabel*>(component)
            || qobject_cast<const QAbstractButton*>(component)
            || qobject_cast<const QGroupBox*>(component));
    if (auto* button = qobject_cast<const QAbstractButton*>(component))
        traits.checkable = button->isCheckable();
    traits.field = qobject_cast<const QLineEdit*>(component) != nullptr;
    return traits;
}

} // namespace

FormBinding::FormBinding(QWidget* window, AnalysisForm& form)
    : QObject(window)
    , m_window(window)
    , m_form(&form)
{
    setObjectName(QStringLiteral("FormBinding"));
    connect(m_form, &AnalysisForm::changed, this, &FormBinding::onChanged);
}

// Can run again after widgets were added: adopt() returns only those not bound before, and
// bindActions() skips the names it has.
void FormBinding::bind()
{
    if (!m_form)
        return;
    bindComponents(adopt());
    bindActions();
}

// Registers the named widgets that are not bound yet and returns them, without moving any state.
// This is a step of its own so that components() already finds a new view's widgets when
// viewBuilt() is emitted, before bindComponents() fills them.
QList<QWidget*> FormBinding::adopt()
{
    QList<QWidget*> added;
    QList<QWidget*> components = m_window->findChildren<QWidget*>();
    components.prepend(m_window);
    for (QWidget* component : std::as_const(components)) {
        const QString name = component->objectName();
        if (name.isEmpty() || isQtsOwn(component))
            continue;
        // Several widgets may share a name and then follow the same form component. A deleted
        // widget leaves a null pointer in the list, so loops over it test each entry.
        QList<QPointer<QWidget>>& bound = m_components[name];
        if (bound.contains(component))
            continue;
        bound.append(component);
        component->setProperty(BoundProperty, true);
        added.append(component);
    }
    return added;
}

void FormBinding::bindComponents(const QList<QWidget*>& added)
{
    // A component the form does not know yet gives the form its first state.
    for (QWidget* component : added) {
        // The form wins where it knows the name, which is how a view built late shows what was set
        // before it existed.
        if (m_form->has(component->objectName())) {
            for (Aspect aspect : { Aspect::Text, Aspect::Checked, Aspect::Shown, Aspect::Enabled,
                     Aspect::Index, Aspect::Tag, Aspect::Look, Aspect::Chart })
                apply(component, aspect);
        } else {
            take(component);
        }
        // Listening starts after the first state has passed, so the writes of apply() above do not
        // come back from this widget as edits.
        listen(component);
        // The window and the menus are left out because their own show and hide events mean
        // opening and closing, not the state the form keeps. The watcher is a child of the
        // component and is deleted with it.
        if (component != m_window && !qobject_cast<QMenu*>(component))
            new StateWatcher(component, *m_form);
    }
}

void FormBinding::bindActions()
{
    for (QAction* action : m_window->findChildren<QAction*>()) {
        const QString name = action->objectName();
        // One action is bound to each name: where two share a name, the first one found is bound
        // and the other left alone.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || m_actions.contains(name))
            continue;
        m_actions.insert(name, action);
        action->setProperty(BoundProperty, true);
        connect(action, &QAction::triggered, this, [this, name] {
            if (m_form)
                act([this, &name] { m_form->click(name); });
        });
        if (!m_form->has(name)) {
            m_form->setText(name, action->text());
            m_form->setShown(name, action->isVisible());
            AnalysisForm::Traits traits;
            traits.translated = action->property("translatable") != QVariant(false);
            m_form->setTraits(name, traits);
        } else {
            applyToAction(action, Aspect::Text);
            applyToAction(action, Aspect::Shown);
            applyToAction(action, Aspect::Enabled);
        }
    }
}

void FormBinding::applyToAction(QAction* action, Aspect aspect)
{
    const QString name = action->objectName();
    switch (aspect) {
    case Aspect::Text:
        if (action->text() != m_form->text(name))
            action->setText(m_form->text(name));
        break;
    case Aspect::Shown:
        action->setVisible(m_form->shown(name));
        break;
    case Aspect::Enabled:
        action->setEnabled(m_form->enabled(name));
        break;
    default:
        break;
    }
}

QList<QWidget*> FormBinding::components(const QString& name) const
{
    QList<QWidget*> found;
    for (QWidget* component : m_components.value(name))
        if (component)
            found.append(component);
    return found;
}

void FormBinding::take(QWidget* component)
{
    const QString name = component->objectName();
    if (component == m_window)
        m_form->setText(name, component->windowTitle());
    else if (auto* field = qobject_cast<QLineEdit*>(component))
        m_form->setText(name, field->text());
    else if (auto* label = qobject_cast<QLabel*>(component))
        m_form->setText(name, label->text());
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(component))
        m_form->setText(name, memo->toPlainText());
    else if (auto* button = qobject_cast<QAbstractButton*>(component))
        m_form->setText(name, button->text());
    else if (auto* box = qobject_cast<QGroupBox*>(component))
        m_form->setText(name, box->title());
    if (auto* view = qobject_cast<QChartView*>(component); view && view->chart())
        m_form->setChart(name, ChartDrawing::read(*view->chart()));
    m_form->setTraits(name, traitsOf(component));
    if (auto* button = qobject_cast<QAbstractButton*>(component); button && button->isCheckable())
        m_form->setChecked(name, button->isChecked());
    if (auto* tabs = qobject_cast<QTabWidget*>(component))
        m_form->setIndex(name, tabs->currentIndex());
    else if (auto* stack = qobject_cast<QStackedWidget*>(component))
        m_form->setIndex(name, stack->currentIndex());
    else if (auto* list = qobject_cast<QComboBox*>(component))
        m_form->setIndex(name, list->currentIndex());
    const QVariant tag = component->property("tag");
    if (tag.isValid())
        m_form->setTag(name, tag.toInt());
    if (component == m_window)
        return;
    // A menu is a popup, hidden until it is opened; whether it is offered at all is the visibility
    // of its menu action.
    if (auto* menu = qobject_cast<QMenu*>(component))
        m_form->setShown(name, menu->menuAction()->isVisible());
    else
        m_form->setShown(name, !component->isHidden());
    m_form->setEnabled(name, !component->testAttribute(Qt::WA_ForceDisabled));
}

// Connects the component's change signals to the form. They also fire when apply() writes a value,
// but the form then holds that value already, so takeEdit() finds no difference and does not emit
// edited().
void FormBinding::listen(QWidget* component)
{
    const QString name = component->objectName();
    if (auto* field = qobject_cast<QLineEdit*>(component))
        connect(field, &QLineEdit::textChanged, this,
            [this, name](const QString& text) { takeEdit(name, Aspect::Text, text); });
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(component))
        connect(memo, &QPlainTextEdit::textChanged, this,
            [this, name, memo] { takeEdit(name, Aspect::Text, memo->toPlainText()); });
    else if (auto* button = qobject_cast<QAbstractButton*>(component)) {
        // A click on a checkable button emits toggled before clicked, so the form has the new
        // checked state when the click's command runs.
        connect(button, &QAbstractButton::toggled, this,
            [this, name](bool checked) { takeEdit(name, Aspect::Checked, checked); });
        connect(button, &QAbstractButton::clicked, this, [this, name] {
            if (m_form)
                act([this, &name] { m_form->click(name); });
        });
    } else if (auto* chart = qobject_cast<QChartView*>(component)) {
        new ChartClicks(chart, *m_form, *this);
        chart->installEventFilter(this);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(component))
        connect(tabs, &QTabWidget::currentChanged, this, [this, name, tabs](int index) {
            // Painting is held before takeEdit() starts its action, and released when that action,
            // or the one around it, ends. Without a form takeEdit() starts none and nothing would
            // release the page; hence the test.
            if (m_form)
                holdPainting(tabs);
            takeEdit(name, Aspect::Index, index);
        });
    else if (auto* stack = qobject_cast<QStackedWidget*>(component))
        connect(stack, &QStackedWidget::currentChanged, this,
            [this, name](int index) { takeEdit(name, Aspect::Index, index); });
    else if (auto* list = qobject_cast<QComboBox*>(component))
        connect(list, &QComboBox::currentIndexChanged, this,
            [this, name](int index) { takeEdit(name, Aspect::Index, index); });
}

// A change that starts in the window: a value the form does not have yet is
// the user's edit.
void FormBinding::takeEdit(const QString& name, Aspect aspect, const QVariant& value)
{
    if (!m_form)
        return;
    act([&] {
        // Each case compares before it calls the setter, which would make both sides equal. The
        // signal follows the setter, so its handlers read the new value from the form.
        bool differs = false;
        switch (aspect) {
        case Aspect::Text:
            differs = m_form->text(name) != value.toString();
            m_form->setText(name, value.toString());
            break;
        case Aspect::Checked:
            differs = m_form->checked(name) != value.toBool();
            m_form->setChecked(name, value.toBool());
            break;
        case Aspect::Index:
            differs = m_form->index(name) != value.toInt();
            m_form->setIndex(name, value.toInt());
            break;
        default:
            break;
        }
        if (differs)
            emit edited(name, aspect);
    });
}

void FormBinding::act(const std::function<void()>& action)
{
    // Ends the action even when a handler throws, so that later changes are
    // drawn again.
    struct Acting
    {
        FormBinding& binding;
        explicit Acting(FormBinding& b)
            : binding(b)
        {
            ++binding.m_acting;
        }
        // For nested actions, say a click whose handler changes a page, the depth goes 1, 2, 1, 0
        // and only the last step draws. It is 0 before the charts are drawn, so a chart changed
        // meanwhile is drawn directly. Charts come before painting, so that a held page appears
        // with its charts up to date.
        ~Acting()
        {
            if (--binding.m_acting == 0) {
                binding.drawStaleCharts();
                binding.releasePainting();
            }
        }
    } acting(*this);
    action();
}

void FormBinding::holdPainting(QWidget* view)
{
    // A view whose updates are off already is left alone: it is held, lies inside a held view, or
    // was switched off by other code, which then has to switch it on again.
    if (!view->updatesEnabled())
        return;
    view->setUpdatesEnabled(false);
    m_heldViews.append(view);
}

void FormBinding::releasePainting()
{
    // The list is emptied before the loop, so a view held meanwhile goes into a new list and does
    // not change the one being walked.
    for (const QPointer<QWidget>& view : std::exchange(m_heldViews, {}))
        if (view)
            view->setUpdatesEnabled(true);
}

void FormBinding::drawStaleCharts()
{
    const QStringList stale = std::exchange(m_staleCharts, {});
    for (const QString& name : stale)
        drawChart(name);
}

void FormBinding::drawChart(const QString& name)
{
    if (!m_form)
        return;
    for (QWidget* component : m_components.value(name))
        if (component)
            drawChart(component);
}

// Laying out a chart's axes is the dearest part of drawing it: a chart the
// shown window hides (another page, a closed panel) is drawn when it shows.
void FormBinding::drawChart(QWidget* component)
{
    // Only a visible window makes a chart wait. While the window itself is not visible, as before
    // it first opens, the chart is drawn at once.
    if (component->window()->isVisible() && !component->isVisible()) {
        m_hiddenStaleCharts.insert(component);
        return;
    }
    m_hiddenStaleCharts.remove(component);
    apply(component, Aspect::Chart);
}

void FormBinding::drawHiddenCharts()
{
    const QSet<QWidget*> waiting = std::exchange(m_hiddenStaleCharts, {});
    // Calls apply() and not drawChart(), which would put a hidden chart straight back into the
    // waiting set.
    for (QWidget* component : waiting)
        apply(component, Aspect::Chart);
}

void FormBinding::deferView(const QString& name, const std::function<QWidget*()>& build)
{
    m_deferredViews.insert(name, build);
}

void FormBinding::buildDeferredViews()
{
    if (!m_form)
        return;
    // keys() is a copy, which matters because buildDeferredView() removes entries from the hash.
    for (const QString& name : m_deferredViews.keys())
        buildDeferredView(name);
}

void FormBinding::buildDeferredView(const QString& name)
{
    // Taken out before the call, so a change of the form during the build cannot start the same
    // view again. The builder must put the view under the window, or adopt() does not find its
    // widgets.
    const std::function<QWidget*()> build = m_deferredViews.take(name);
    QWidget* view = build();
    const QList<QWidget*> added = adopt();
    // Listeners can look up the new widgets here and set them up before bindComponents() writes
    // the form's state into them.
    emit viewBuilt(view);
    bindComponents(added);
    bindActions();
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && m_form) {
        auto* component = static_cast<QWidget*>(watched);
        // remove() is true only for a chart that waited, so other charts are not laid out again
        // each time they show.
        if (m_hiddenStaleCharts.remove(component))
            apply(component, Aspect::Chart);
    }
    return QObject::eventFilter(watched, event);
}

void FormBinding::onChanged(const QString& name, Aspect aspect)
{
    // Building applies every aspect to the new widgets the form knows, so this change needs no
    // further step. A change to hidden does not build the view.
    if (aspect == Aspect::Shown && m_deferredViews.contains(name) && m_form->shown(name)) {
        buildDeferredView(name);
        return;
    }
    if (aspect == Aspect::Chart) {
        // Within an action only the name is kept, and kept once: a chart refilled three times is
        // drawn once, with the data the form holds at the end.
        if (m_acting == 0)
            drawChart(name);
        else if (!m_staleCharts.contains(name))
            m_staleCharts.append(name);
        return;
    }
    if (QAction* action = m_actions.value(name))
        applyToAction(action, aspect);
    const auto found = m_components.constFind(name);
    if (found == m_components.cend())
        return;
    for (QWidget* component : found.value())
        if (component)
            apply(component, aspect);
}

void FormBinding::apply(QWidget* component, Aspect aspect)
{
    if (!m_form)
        return;
    const QString name = component->objectName();
    switch (aspect) {
    case Aspect::Text: {
        // Texts are compared before writing. While the user types, the form's change comes back
        // here with the text the field already shows; setText() would move the cursor to the end
        // and clear the undo history.
        const QString text = m_form->text(name);
        if (component == m_window) {
            if (component->windowTitle() != text)
                component->setWindowTitle(text);
        } else if (auto* field = qobject_cast<QLineEdit*>(component)) {
            if (field->text() != text)
                field->setText(text);
        } else if (auto* label = qobject_cast<QLabel*>(component)) {
            if (label->text() != text)
                label->setText(text);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(component)) {
            if (memo->toPlainText() != text)
                memo->setPlainText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(component)) {
            if (button->text() != text)
                button->setText(text);
        } else if (auto* box = qobject_cast<QGroupBox*>(component)) {
            if (box->title() != text)
                box->setTitle(text);
        }
        break;
    }
    case Aspect::Checked:
        // setChecked() emits toggled but not clicked, so a change by the form does not run the
        // button's command.
        if (auto* button = qobject_cast<QAbstractButton*>(component);
            button && button->isCheckable() && button->isChecked() != m_form->checked(name))
            button->setChecked(m_form->checked(name));
        break;
    case Aspect::Shown:
        if (component == m_window)
            break;
        if (auto* menu = qobject_cast<QMenu*>(component)) {
            menu->menuAction()->setVisible(m_form->shown(name));
            break;
        }
        // Equal means that the two disagree, since one says hidden and the other shown: isHidden()
        // true and shown() true calls for setVisible(true). The test for Enabled below is crossed
        // in the same way.
        if (component->isHidden() == m_form->shown(name))
            component->setVisible(m_form->shown(name));
        break;
    case Aspect::Enabled:
        if (component->testAttribute(Qt::WA_ForceDisabled) == m_form->enabled(name))
            component->setEnabled(m_form->enabled(name));
        break;
    case Aspect::Index: {
        const int index = m_form->index(name);
        if (auto* tabs = qobject_cast<QTabWidget*>(component)) {
            if (tabs->currentIndex() != index) {
                // Held only inside an action, because its end is what releases the view. Outside
                // one, the currentChanged handler connected in listen() holds and releases it.
                if (m_acting > 0)
                    holdPainting(tabs);
                tabs->setCurrentIndex(index);
            }
        } else if (auto* stack = qobject_cast<QStackedWidget*>(component)) {
            if (stack->currentIndex() != index)
                stack->setCurrentIndex(index);
        } else if (auto* list = qobject_cast<QComboBox*>(component)) {
            if (list->currentIndex() != index)
                list->setCurrentIndex(index);
        }
        break;
    }
    case Aspect::Tag:
        component->setProperty("tag", m_form->tag(name));
        break;
    case Aspect::Look:
        showLook(component, m_form->look(name));
        break;
    case Aspect::Chart:
        if (auto* view = qobject_cast<QChartView*>(component); view && view->chart())
            ChartDrawing::draw(*view->chart(), m_form->chart(name));
        break;
    }
}
