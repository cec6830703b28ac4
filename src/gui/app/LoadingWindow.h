#pragma once

#include <QStringList>
#include <QWidget>

// The loading window shown while the other windows are created: borderless,
// centred, 418 x 300 pixels of white filled by one picture. Its creation
// takes the analysis file named on the command line.
class TLoadscr : public QWidget
{
    Q_OBJECT

public:
    explicit TLoadscr(const QStringList& arguments, QWidget* parent = nullptr);

    // Shows the window and paints it at once.
    void showNow();
};
