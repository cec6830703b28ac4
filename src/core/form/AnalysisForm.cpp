#include "core/form/AnalysisForm.h"

namespace {

const ChartData NoChart;

} // namespace

AnalysisForm::AnalysisForm(QObject* parent)
    : QObject(parent)
{
}

AnalysisForm::~AnalysisForm() = default;

const AnalysisForm::Component* AnalysisForm::find(const QString& name) const
{
    const auto found = m_components.constFind(name);
    return found == m_components.cend() ? nullptr : &found.value();
}

AnalysisForm::Component& AnalysisForm::component(const QString& name)
{
    return m_components[name];
}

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
    m_components = model.m_components;
}

bool AnalysisForm::has(const QString& name) const
{
    return find(name) != nullptr;
}

QStringList AnalysisForm::names() const
{
    return m_components.keys();
}

void AnalysisForm::forEachComponent(const std::function<void(const QString& name,
        const Traits& traits, const QString& text, const ChartData& chart)>& visit) const
{
    for (auto entry = m_components.cbegin(); entry != m_components.cend(); ++entry)
        visit(entry.key(), entry->traits, entry->text, entry->chart);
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
    const int group = m_groupOf.value(name, -1);
    if (!checked && group >= 0)
        return;
    target.checked = checked;
    // The others of the group are unchecked before the change is announced,
    // so that no observer sees two checked members.
    QStringList unchecked;
    if (checked && group >= 0)
        for (const QString& other : std::as_const(m_exclusiveGroups[group])) {
            Component& member = component(other);
            if (other == name || !member.checked)
                continue;
            member.checked = false;
            unchecked << other;
        }
    for (const QString& other : std::as_const(unchecked))
        emit changed(other, Aspect::Checked);
    emit changed(name, Aspect::Checked);
}

void AnalysisForm::addExclusiveGroup(const QStringList& names)
{
    const int group = int(m_exclusiveGroups.size());
    m_exclusiveGroups.append(names);
    for (const QString& name : names)
        m_groupOf.insert(name, group);
}

bool AnalysisForm::shown(const QString& name) const
{
    const Component* found = find(name);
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
    return found ? found->chart : NoChart;
}

void AnalysisForm::setChart(const QString& name, const ChartData& chart)
{
    assign(name, &Component::chart, chart, Aspect::Chart);
}

AnalysisForm::Traits AnalysisForm::traits(const QString& name) const
{
    const Component* found = find(name);
    return found ? found->traits : Traits();
}

void AnalysisForm::setTraits(const QString& name, const Traits& traits)
{
    component(name).traits = traits;
}

void AnalysisForm::setCommand(
    std::initializer_list<const char*> names, const std::function<void()>& command)
{
    for (const char* name : names)
        m_commands.insert(QLatin1String(name), command);
}

bool AnalysisForm::hasCommand(const QString& name) const
{
    return m_commands.contains(name);
}

bool AnalysisForm::click(const QString& name)
{
    const auto found = m_commands.constFind(name);
    if (found == m_commands.cend())
        return false;
    // A copy: the command may replace the commands while it runs.
    const std::function<void()> command = found.value();
    command();
    return true;
}
