#pragma once

#include "core/form/ChartData.h"
#include "core/text/NameHash.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// The analysis as a headless form: every component that carries analysis
// state, keyed by its given name ("A120", "HORIZ", "POWER100", "CalcPanel",
// "CurveChart", ...). A component has a text, a checked state, whether it is
// shown and enabled, a selected index (pages, lists), the parameter number of
// a field ("tag"), the look of its text, and for a chart its data.
//
// The handlers read and write the form; views bind to it: every change that
// alters a value is announced once with changed(). Setting a value a
// component already has announces nothing. Checked buttons of an exclusive
// group uncheck the others, as radio buttons do. A component nobody has set
// reads as empty, unchecked, shown, enabled, index 0, tag 0, normal look.
//
// A button, a menu command or a chart may have a command: what a click on it
// runs. The handlers give the commands; a view, or a caller acting as one,
// clicks.
class AnalysisForm : public QObject
{
    Q_OBJECT

public:
    enum class Aspect { Text, Checked, Shown, Enabled, Index, Tag, Look, Chart };
    Q_ENUM(Aspect)

    // How a text shows: normally, hidden (the advanced fields while they are
    // rewritten) or as an alert (a duty cycle that does not add up).
    enum class Look { Normal, Hidden, Alert };

    // What a component is, fixed when it is defined: whether its text is a
    // caption in the language of the texts (labels, buttons, group titles,
    // menu commands, the window title; not the texts typed into fields),
    // whether it is a check box or radio button, whether it is a one-line
    // field a person types into, and the most characters its text keeps (0
    // for no limit; a longer text is cut, as a field cuts it).
    struct Traits
    {
        bool translated = false;
        bool checkable = false;
        bool field = false;
        int maxLength = 0;

        bool operator==(const Traits&) const = default;
    };

    explicit AnalysisForm(QObject* parent = nullptr);
    ~AnalysisForm() override;

    // Gives the form the components of another, with their states and
    // traits, without announcing them (a form nobody observes yet).
    void defineComponents(const AnalysisForm& model);

    bool has(const QString& name) const;
    // In the order the components were defined.
    QStringList names() const;
    // Calls `visit` with the name, traits, text and chart of every component,
    // in the order of names(), without a look-up per name.
    void forEachComponent(const std::function<void(const QString& name, const Traits& traits,
            const QString& text, const ChartData& chart)>& visit) const;

    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text);

    bool checked(const QString& name) const;
    void setChecked(const QString& name, bool checked);
    // Checking one of these unchecks the others; the checked one cannot be
    // unchecked by itself.
    void addExclusiveGroup(const QStringList& names);

    bool shown(const QString& name) const;
    void setShown(const QString& name, bool shown);
    void setShown(std::initializer_list<const char*> names, bool shown);

    bool enabled(const QString& name) const;
    void setEnabled(const QString& name, bool enabled);

    int index(const QString& name) const;
    void setIndex(const QString& name, int index);

    int tag(const QString& name) const;
    void setTag(const QString& name, int tag);

    Look look(const QString& name) const;
    void setLook(const QString& name, Look look);

    // Valid until the form's next change.
    const ChartData& chart(const QString& name) const;
    void setChart(const QString& name, const ChartData& chart);

    Traits traits(const QString& name) const;
    void setTraits(const QString& name, const Traits& traits);

    // The command of each named component; a later one replaces it.
    void setCommand(std::initializer_list<const char*> names, const std::function<void()>& command);
    bool hasCommand(const QString& name) const;
    // A click on a component runs its command; false when it has none. The
    // click changes no checked state: a check box or radio button is set
    // first, as the button itself does before it tells of its click.
    bool click(const QString& name);

signals:
    void changed(const QString& name, AnalysisForm::Aspect aspect);

private:
    // A chart's data lives apart, in m_charts: few components are charts, and
    // a form is copied whole for every analysis ampelon-cli reads.
    struct Component
    {
        QString text;
        bool checked = false;
        bool shown = true;
        bool enabled = true;
        Look look = Look::Normal;
        int index = 0;
        int tag = 0;
        int chart = -1; // its place in m_charts; -1 for none yet
        Traits traits;
    };

    // The names of the components, in the order they were defined, and the
    // place of each in m_components. Forms defined from one another share
    // them until one of them adds a name.
    struct Names
    {
        NameTable<qsizetype> places;
        QStringList inOrder;
    };

    const Component* find(const QString& name) const;
    // Gives a component's member a value and announces it when it changed.
    template<class T>
    void assign(const QString& name, T Component::*member, const T& value, Aspect aspect);
    // The component of that name, added when the form has none. A reference
    // into m_components: valid until the next component is added.
    Component& component(const QString& name);

    std::shared_ptr<Names> m_names;
    std::vector<Component> m_components;
    std::vector<ChartData> m_charts;
    QList<QStringList> m_exclusiveGroups;
    NameTable<int> m_groupOf;
    NameTable<std::function<void()>> m_commands;
};
