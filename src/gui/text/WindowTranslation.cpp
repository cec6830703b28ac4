/*
 * Records the English texts of a window's object tree once, each with a closure that writes a
 * replacement into its component, and replays the records at every language change. setLanguage
 * takes the texts on its first call, while the components still show English, then switches the
 * table and applies the whole list. addView does the same for one later subtree and applies just
 * the records it appended. Lookups start from the recorded English, not from the text on screen,
 * so a change between two foreign languages works too.
 */
#include "gui/text/WindowTranslation.h"

#include "core/text/TranslationTable.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

WindowTranslation::WindowTranslation(QWidget* window, TranslationTable& table)
    : m_window(window)
    , m_table(table)
{
}

// True for a component of the analysis form: its caption is the form's.
static bool heldByForm(const QObject* component)
{
    // Without the property the variant is invalid and reads as false, so an unmarked component
    // keeps its own caption.
    return component->property("formComponent").toBool();
}

static bool hasLetter(const QString& text)
{
    // One letter is enough: "50 Hz" is taken, while "1,250.0", "%" and an empty text are not.
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

void WindowTranslation::addEntry(
    QObject* component, const QString& english, std::function<void(const QString&)> apply)
{
    if (!hasLetter(english))
        return;
    // The component is kept in a QPointer, which turns null when the object is deleted, so a
    // record may outlive its component.
    m_entries.append({ component, std::move(apply), english });
}

void WindowTranslation::takeEnglishTexts(QWidget* root)
{
    // findChildren leaves out the root itself, so it is put in first.
    QList<QObject*> components { root };
    components += root->findChildren<QObject*>();
    // A chart belongs to its scene rather than to its view: reach it through the view.
    for (QChartView* view : root->findChildren<QChartView*>()) {
        if (heldByForm(view))
            continue;
        // The contains checks keep a chart, axis or series that the object tree has already
        // delivered from being recorded twice.
        if (QChart* chart = view->chart(); chart && !components.contains(chart)) {
            components.append(chart);
            components += chart->findChildren<QObject*>();
            for (QAbstractAxis* axis : chart->axes())
                if (!components.contains(axis))
                    components.append(axis);
            for (QAbstractSeries* series : chart->series())
                if (!components.contains(series))
                    components.append(series);
        }
    }
    for (QObject* component : components) {
        // An unset property is an invalid variant, which is unequal to false. The mark covers this
        // component alone; its children are looked at separately.
        if (component->property("translatable") == QVariant(false))
            continue;
        // Taken before the form check: a form component has its hint switched here although its
        // caption is left alone.
        if (auto* widget = qobject_cast<QWidget*>(component))
            addEntry(
                widget, widget->toolTip(), [widget](const QString& t) { widget->setToolTip(t); });
        // The form holds the captions of its components and translates them.
        const bool ownCaption = !heldByForm(component);
        if (component == m_window && ownCaption)
            addEntry(m_window, m_window->windowTitle(),
                [w = m_window](const QString& t) { w->setWindowTitle(t); });
        if (auto* label = qobject_cast<QLabel*>(component)) {
            if (ownCaption)
                addEntry(label, label->text(), [label](const QString& t) { label->setText(t); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(component)) {
            if (ownCaption)
                addEntry(
                    button, button->text(), [button](const QString& t) { button->setText(t); });
        } else if (auto* group = qobject_cast<QGroupBox*>(component)) {
            if (ownCaption)
                addEntry(group, group->title(), [group](const QString& t) { group->setTitle(t); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(component))
            addEntry(edit, edit->placeholderText(),
                [edit](const QString& t) { edit->setPlaceholderText(t); });
        else if (auto* menu = qobject_cast<QMenu*>(component))
            addEntry(menu, menu->title(), [menu](const QString& t) { menu->setTitle(t); });
        else if (auto* action = qobject_cast<QAction*>(component); action && ownCaption)
            addEntry(action, action->text(), [action](const QString& t) { action->setText(t); });
        if (auto* combo = qobject_cast<QComboBox*>(component)) {
            const QByteArray counted = combo->property("countedItems").toByteArray();
            for (int i = 0; i < combo->count(); ++i) {
                // The index stands for the item, so a record fits only while the items keep their
                // places in the list.
                auto apply = [combo, i](const QString& t) { combo->setItemText(i, t); };
                if (counted.isEmpty())
                    addEntry(combo, combo->itemText(i), apply);
                else
                    m_entries.append({ combo, apply, QString::fromUtf8(counted),
                        combo->itemData(i).toInt() });
            }
        }
        if (auto* chart = qobject_cast<QChart*>(component))
            addEntry(chart, chart->title(), [chart](const QString& t) { chart->setTitle(t); });
        else if (auto* axis = qobject_cast<QAbstractAxis*>(component))
            addEntry(axis, axis->titleText(), [axis](const QString& t) { axis->setTitleText(t); });
        else if (auto* series = qobject_cast<QAbstractSeries*>(component))
            addEntry(series, series->name(), [series](const QString& t) { series->setName(t); });
        else if (auto* set = qobject_cast<QBarSet*>(component))
            addEntry(set, set->label(), [set](const QString& t) { set->setLabel(t); });
        if (auto* tabs = qobject_cast<QTabWidget*>(component))
            for (int i = 0; i < tabs->count(); ++i)
                addEntry(tabs, tabs->tabText(i),
                    [tabs, i](const QString& t) { tabs->setTabText(i, t); });
    }
}

void WindowTranslation::setLanguage(int languageNumber)
{
    // Done once only, as a second walk would record translated texts as the English sources.
    if (!m_taken) {
        takeEnglishTexts(m_window);
        m_taken = true;
    }
    m_table.setLanguage(languageNumber);
    apply(0);
}

void WindowTranslation::addView(QWidget* view)
{
    // Nothing is lost by returning: the first switch walks the whole window and finds the view
    // there.
    if (!m_taken)
        return;
    // With 40 records stored and 5 added by the view, apply(40) touches records 40 to 44 only.
    const qsizetype first = m_entries.size();
    takeEnglishTexts(view);
    apply(first);
}

void WindowTranslation::apply(qsizetype firstEntry)
{
    for (const Entry& entry : m_entries.sliced(firstEntry)) {
        if (!entry.component)
            continue;
        const QString text = entry.count >= 0
            ? m_table.counted(entry.english.toUtf8().constData(), entry.count)
            : m_table.entryFor(entry.english);
        if (!text.isEmpty())
            entry.apply(text);
    }
}
