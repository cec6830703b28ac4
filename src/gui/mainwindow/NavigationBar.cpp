/*
 * Builds a vertical bar of headings and buttons in a single layout, where a stretch at the end
 * keeps everything pushed to the top. Headings and items are inserted just before that stretch, so
 * they appear in the order of the calls.
 */
#include "gui/mainwindow/NavigationBar.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

NavigationBar::NavigationBar(QWidget* parent)
    : QFrame(parent)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("dxNavBar1"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Headings are picked out by their navGroup property, which addGroup sets, and not by their
    // class alone.
    setStyleSheet(QStringLiteral(
        "NavigationBar { background: #eef2f7; }"
        "QLabel[navGroup=\"true\"] { font-weight: bold; color: #ffffff; background: #3c6e9f;"
        " padding: 5px 8px; border-radius: 3px; }"
        "QToolButton { text-align: left; padding: 4px 8px; border: none; border-radius: 3px; }"
        "QToolButton:hover, QToolButton:focus { background: #d5e2f0; }"));
    m_layout->setContentsMargins(8, 8, 8, 8);
    m_layout->setSpacing(2);
    m_layout->addStretch();
}

void NavigationBar::addGroup(const QString& name, const QString& caption)
{
    auto* heading = new QLabel(caption, this);
    heading->setObjectName(name);
    heading->setProperty("navGroup", true);
    // A count of 1 means only the stretch is there, so the first heading gets no gap. With a
    // heading, two items and the stretch the count is 4: the gap goes in at 3 and the new heading
    // at 4.
    if (m_layout->count() > 1)
        m_layout->insertSpacing(m_layout->count() - 1, 10);
    m_layout->insertWidget(m_layout->count() - 1, heading);
}

QToolButton* NavigationBar::addItem(const QString& name, const QString& caption, const QIcon& icon)
{
    auto* item = new QToolButton(this);
    item->setObjectName(name);
    item->setText(caption);
    item->setIcon(icon);
    item->setIconSize(QSize(24, 24));
    item->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    item->setAutoRaise(true);
    item->setFocusPolicy(Qt::StrongFocus);
    m_layout->insertWidget(m_layout->count() - 1, item);
    return item;
}
