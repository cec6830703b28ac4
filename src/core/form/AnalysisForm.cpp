/*
 * Holds the state of components by name and announces changes by signal. m_names leads from a name
 * to a place, and m_components holds the state at that place; reading an unknown name gives a
 * default, while setting one adds the component. Setters that announce compare first, so storing
 * the same value again is silent. Exclusive groups tie checked states together, and commands sit
 * in a map of their own for click to run.
 */
#include "core/form/AnalysisForm.h"

namespace {

// chart() returns a reference, so the empty chart has to outlive the call.
const ChartData NoChart;

} // namespace

AnalysisForm::AnalysisForm(QObject* parent)
    : QObject(parent)
    , m_names(std::make_shared<Names>())
{
}

AnalysisForm::~AnalysisForm() = default;

const AnalysisForm::Component* AnalysisForm::find(const QString& name) const
{
    const auto found = m_names->places.find(name);
    return found == m_names->places.end() ? nullptr : &m_components[std::size_t(found->second)];
}

AnalysisForm::Component& AnalysisForm::component(const QString& name)
{
    const auto found = m_names->places.find(name);
    if (found != m_names->places.end())
        return m_components[std::size_t(found->second)];
    // The names may be another form's too: this one gets its own.
    if (m_names.use_count() > 1)
        m_names = std::make_shared<Names>(*m_names);
    // The new component's place is the size before emplace_back, so the name is entered first:
    // with three components present it gets place 3, in inOrder as in m_components.
    m_names->inOrder.append(name);
    m_names->places.emplace(name, qsizetype(m_components.size()));
    return m_components.emplace_back();
}

// The member pointer lets one body serve shown, enabled, index, tag and look. A missing component
// is added even when the value equals its default, and then nothing is announced.
template<class T>
void AnalysisForm::assign(const QString& name, T Component::*member, const T& value, Aspect aspect)
{
    Component& target = component(name);
    if (target.*member == value)
        return;
    target.*member = value;
    emit changed(name, aspect);
}

void AnalysisForm::defineComponents(const AnalysisForm& model)
{
    // The names are shared until one of the forms adds a component. Components and charts are
    // copied together because a component refers to its chart by position in m_charts. Groups and
    // commands are not taken over, and no change is announced.
    m_names = model.m_names;
    m_components = model.m_components;
    m_charts = model.m_charts;
}

bool AnalysisForm::has(const QString& name) const
{
    return find(name) != nullptr;
}

QStringList AnalysisForm::names() const
{
    return m_names->inOrder;
}

void AnalysisForm::forEachComponent(const std::function<void(const QString& name,
        const Traits& traits, const QString& text, const ChartData& chart)>& visit) const
{
    for (std::size_t place = 0; place < m_components.size(); ++place) {
        const Component& component = m_components[place];
        visit(m_names->inOrder[qsizetype(place)], component.traits, component.text,
            component.chart < 0 ? NoChart : m_charts[std::size_t(component.chart)]);
    }
}

QString AnalysisForm::text(const QString& name) const
{
    const Component* found = find(name);
    return found ? found->text : QString();
}

void AnalysisForm::setText(const QString& name, const QString& text)
{
    // One look-up: texts are set thousands of times for each analysis.
    Component& target = component(name);
    const int limit = target.traits.maxLength;
    // The cut comes before the comparison: with a limit of 15, a text of 20 characters whose first
    // 15 are already stored announces nothing. A limit of 0 leaves the text whole.
    const QString value = limit > 0 ? text.left(limit) : text;
    if (target.text == value)
        return;
    target.text = value;
    emit changed(name, Aspect::Text);
}

bool AnalysisForm::checked(const QString& name) const
{
    const Component* found = find(name);
    return found && found->checked;
}

void AnalysisForm::setChecked(const QString& name, bool checked)
{
    Component& target = component(name);
    if (target.checked == checked)
        return;
    // As with radio buttons, the checked member of a group stays checked
    // until another one is checked.
    const auto grouped = m_groupOf.find(name);
    const int group = grouped == m_groupOf.end() ? -1 : grouped->second;
    if (!checked && group >= 0)
        return;
    target.checked = checked;
    // The others of the group are unchecked before the change is announced,
    // so that no observer sees two checked members.
    QStringList unchecked;
    if (checked && group >= 0)
        for (const QString& other : std::as_const(m_exclusiveGroups[group])) {
            // A group member that the form does not have yet is added here, unchecked.
            Component& member = component(other);
            if (other == name || !member.checked)
                continue;
            member.checked = false;
            unchecked << other;
        }
    // With A checked and B being set, both states are already final when changed goes out, first
    // for A and then for B.
    for (const QString& other : std::as_const(unchecked))
        emit changed(other, Aspect::Checked);
    emit changed(name, Aspect::Checked);
}

void AnalysisForm::addExclusiveGroup(const QStringList& names)
{
    // The group's number is its position in m_exclusiveGroups. A name that is listed again in a
    // later group follows the later one. Checked states are left as they are.
    const int group = int(m_exclusiveGroups.size());
    m_exclusiveGroups.append(names);
    for (const QString& name : names)
        m_groupOf[name] = group;
}

bool AnalysisForm::shown(const QString& name) const
{
    const Component* found = find(name);
    // An unknown name counts as shown, and enabled() answers likewise, whereas checked() answers
    // false.
    return !found || found->shown;
}

void AnalysisForm::setShown(const QString& name, bool shown)
{
    assign(name, &Component::shown, shown, Aspect::Shown);
}

void AnalysisForm::setShown(std::initializer_list<const char*> names, bool shown)
{
    for (const char* name : names)
        setShown(QLatin1String(name), shown);
}

bool AnalysisForm::enabled(const QString& name) const
{
    const Component* found = find(name);
    return !found || found->enabled;
}

void AnalysisForm::setEnabled(const QString& name, bool enabled)
{
    assign(name, &Component::enabled, enabled, Aspect::Enabled);
}

int AnalysisForm::index(const QString& name) const
{
    const Component* found = find(name);
    return found ? found->index : 0;
}

void AnalysisForm::setIndex(const QString& name, int index)
{
    assign(name, &Component::index, index, Aspect::Index);
}

int AnalysisForm::tag(const QString& name) const
{
    const Component* found = find(name);
    return found ? found->tag : 0;
}

void AnalysisForm::setTag(const QString& name, int tag)
{
    assign(name, &Component::tag, tag, Aspect::Tag);
}

AnalysisForm::Look AnalysisForm::look(const QString& name) const
{
    const Component* found = find(name);
    return found ? found->look : Look::Normal;
}

void AnalysisForm::setLook(const QString& name, Look look)
{
    assign(name, &Component::look, look, Aspect::Look);
}

const ChartData& AnalysisForm::chart(const QString& name) const
{
    const Component* found = find(name);
    return found && found->chart >= 0 ? m_charts[std::size_t(found->chart)] : NoChart;
}

void AnalysisForm::setChart(const QString& name, const ChartData& chart)
{
    Component& target = component(name);
    // A place in m_charts is taken with the first chart that is not empty. The component keeps
    // that place afterwards, even when an empty chart is set, so later charts overwrite it and
    // m_charts does not grow again for this name.
    if (target.chart < 0) {
        if (chart == NoChart)
            return;
        target.chart = int(m_charts.size());
        m_charts.push_back(chart);
    } else {
        ChartData& current = m_charts[std::size_t(target.chart)];
        if (current == chart)
            return;
        current = chart;
    }
    emit changed(name, Aspect::Chart);
}

AnalysisForm::Traits AnalysisForm::traits(const QString& name) const
{
    const Component* found = find(name);
    return found ? found->traits : Traits();
}

void AnalysisForm::setTraits(const QString& name, const Traits& traits)
{
    // No change is announced, and a stored text longer than the new maxLength stays whole until
    // setText is called again.
    component(name).traits = traits;
}

void AnalysisForm::setCommand(
    std::initializer_list<const char*> names, const std::function<void()>& command)
{
    // Each name gets its own copy of the command, which replaces an earlier one for that name.
    for (const char* name : names)
        m_commands[QLatin1String(name)] = command;
}

bool AnalysisForm::hasCommand(const QString& name) const
{
    return m_commands.contains(name);
}

bool AnalysisForm::click(const QString& name)
{
    const auto found = m_commands.find(name);
    if (found == m_commands.end())
        return false;
    // A copy: the command may replace the commands while it runs.
    const std::function<void()> command = found->second;
    // The result tells that a command was found and run, not how it ended.
    command();
    return true;
}
