#pragma once

#include <QFrame>

class QIcon;
class QToolButton;
class QVBoxLayout;

// The main menu's navigation bar: groups with a heading, each holding items
// that run a command when clicked. Items can be shown, hidden and
// re-captioned like any button.
class NavigationBar : public QFrame
{
    Q_OBJECT

public:
    explicit NavigationBar(QWidget* parent = nullptr);

    void addGroup(const QString& name, const QString& caption);
    QToolButton* addItem(const QString& name, const QString& caption, const QIcon& icon);

private:
    QVBoxLayout* m_layout;
};
