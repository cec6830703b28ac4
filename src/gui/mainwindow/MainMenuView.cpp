/*
 * Puts together the menu bar, the project strip and the main menu page from small helpers that
 * each make one command, button or link. No signal is connected here and the builders return
 * nothing, so the object names are the handles by which other code reaches these objects; renaming
 * one breaks whatever looks it up. The same command can appear in the menu, on the strip and in
 * the navigation bar, each time as a separate object with its own name. Parents own what is built,
 * so nothing has to be deleted by hand.
 */
#include "gui/mainwindow/MainMenuView.h"

#include "gui/mainwindow/LazyIcon.h"
#include "gui/mainwindow/NavigationBar.h"
#include "gui/mainwindow/PictureView.h"
#include "gui/mainwindow/TFANFORM.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// Adds one command at the end of the menu, which owns it; the order of the calls is therefore the
// order on screen. Without a shortcut or icon argument the command simply has none. The caption
// arrives already translated.
static QAction* addCommand(QMenu* menu, const char* name, const QString& caption,
    const QKeySequence& shortcut = {}, const QIcon& icon = {})
{
    QAction* action = menu->addAction(icon, caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

void buildMainMenuBar(QMainWindow* window)
{
    // menuBar() creates the bar on the first call and returns the same one afterwards, so building
    // twice would add every menu a second time.
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("BarManager"));

    // The ampersand marks the letter that opens the menu together with Alt, here F. "Energy
    // &Analysis" takes A, and Tools and Help take T and H, so a new menu needs another letter.
    QMenu* file = bar->addMenu(TFANFORM::tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    // The usual keys, written out: some platforms give no key for "Save As".
    addCommand(file, "NewAnalysis", TFANFORM::tr("New Analysis"),
        QKeySequence(Qt::CTRL | Qt::Key_N), standardIcon(QStyle::SP_FileIcon));
    addCommand(file, "btnOpen", TFANFORM::tr("Open Analysis"), QKeySequence(Qt::CTRL | Qt::Key_O),
        standardIcon(QStyle::SP_DialogOpenButton));
    addCommand(file, "btnSave", TFANFORM::tr("Save Analysis"), QKeySequence(Qt::CTRL | Qt::Key_S),
        standardIcon(QStyle::SP_DialogSaveButton));
    addCommand(file, "SaveAs", TFANFORM::tr("Save Analysis as..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QMenu* reopen = file->addMenu(TFANFORM::tr("Reopen"));
    reopen->setObjectName(QStringLiteral("REOPEN1"));
    // Makes HIS1 to HIS4 with the placeholder texts "Analysis 1" to "Analysis 4".
    for (int i = 1; i <= 4; ++i) {
        QAction* entry = reopen->addAction(QStringLiteral("Analysis %1").arg(i));
        entry->setObjectName(QStringLiteral("HIS%1").arg(i));
        // The entries show file names, never translated captions.
        entry->setProperty("translatable", false);
        // Hidden from the start, so the submenu shows no placeholder; code that puts a file name
        // into an entry must also make it visible.
        entry->setVisible(false);
    }
    file->addSeparator();
    // The report step's preview, from anywhere in the wizard.
    addCommand(file, "PreviewReport", TFANFORM::tr("Preview Report"),
        QKeySequence(Qt::CTRL | Qt::Key_P), standardIcon(QStyle::SP_FileDialogContentsView));
    file->addSeparator();
    addCommand(file, "dxBarButton1", TFANFORM::tr("Program Setup"), {}, pictureIcon("setup.svg"));
    file->addSeparator();
    // Quit stands for the platform's own key. Windows defines none, so there the command has no
    // shortcut.
    addCommand(file, "dxBarButton7", TFANFORM::tr("Exit Program"), QKeySequence::Quit,
        standardIcon(QStyle::SP_DialogCloseButton));

    QMenu* analysis = bar->addMenu(TFANFORM::tr("Energy &Analysis"));
    analysis->setObjectName(QStringLiteral("AnalysisMenu"));
    addCommand(analysis, "FanAnalysis", TFANFORM::tr("Fan Application Analysis"), {},
        pictureIcon("fan.svg"));
    addCommand(analysis, "PumpAnalysis", TFANFORM::tr("Pump Application Analysis"), {},
        pictureIcon("pump.svg"));

    QMenu* tools = bar->addMenu(TFANFORM::tr("&Tools"));
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    addCommand(tools, "BtnCalc", TFANFORM::tr("Calculator"), {}, pictureIcon("calculator.svg"));

    QMenu* help = bar->addMenu(TFANFORM::tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    addCommand(help, "dxBarButton8", TFANFORM::tr("Help"), QKeySequence(Qt::Key_F1),
        pictureIcon("help.svg"));
    addCommand(help, "dxBarButton11", TFANFORM::tr("Contents and Index"));
    help->addSeparator();
    addCommand(help, "btnHomePage", TFANFORM::tr("Visit our website"), {}, pictureIcon("web.svg"));
    addCommand(help, "btnAboutUs", TFANFORM::tr("About / Contact us"));
}

// Makes a button that shows only its icon; the hint is the one place where its caption can be
// read.
static QToolButton* speedButton(
    QWidget* parent, const char* name, const QString& hint, const QIcon& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    // A tool button normally takes the focus by Tab but not by a click. With StrongFocus a click
    // also takes it from the field being edited, and leaving a field is what starts the checks of
    // InputFields.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// The frame draws nothing but its vertical line, and the row layout stretches it to the height of
// the strip.
static QFrame* separatorLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

static QWidget* buildProjectPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("PROJECTPANEL"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 4, 8, 4);

    auto* caption = new QLabel(TFANFORM::tr("Project:"), panel);
    caption->setObjectName(QStringLiteral("QNUMLabel"));
    auto* name = new QLineEdit(panel);
    name->setObjectName(QStringLiteral("QNUM"));
    name->setPlaceholderText(TFANFORM::tr("Enter project name here"));
    name->setMinimumWidth(320);
    // The buddy ties the caption to the field: an ampersand in a translated caption becomes a key
    // that moves the focus there.
    caption->setBuddy(name);
    row->addWidget(caption);
    // The name field alone has a stretch factor, so it takes the spare width and the buttons stay
    // together at the end of the strip.
    row->addWidget(name, 1);
    row->addSpacing(8);

    // The numbers in the button names do not follow the order on screen, which is 2, 4, 7, 8, 10,
    // 6, 5. Moving a button must not change its name.
    row->addWidget(speedButton(panel, "SpeedButton2", TFANFORM::tr("Open Analysis"),
        standardIcon(QStyle::SP_DialogOpenButton)));
    row->addWidget(speedButton(panel, "SpeedButton4", TFANFORM::tr("Save Analysis"),
        standardIcon(QStyle::SP_DialogSaveButton)));
    row->addWidget(separatorLine(panel));
    row->addWidget(speedButton(
        panel, "SpeedButton7", TFANFORM::tr("Fan Application Analysis"), pictureIcon("fan.svg")));
    row->addWidget(speedButton(
        panel, "SpeedButton8", TFANFORM::tr("Pump Application Analysis"), pictureIcon("pump.svg")));
    row->addWidget(speedButton(
        panel, "SpeedButton10", TFANFORM::tr("New Analysis"), standardIcon(QStyle::SP_FileIcon)));
    row->addWidget(separatorLine(panel));
    row->addWidget(speedButton(
        panel, "SpeedButton6", TFANFORM::tr("Program Setup"), pictureIcon("setup.svg")));
    row->addWidget(
        speedButton(panel, "SpeedButton5", TFANFORM::tr("Help"), pictureIcon("help.svg")));
    return panel;
}

// A push button dressed as a link, so it keeps the clicked signal and can be reached from the
// keyboard, which a plain label would not offer.
static QPushButton* linkButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* link = new QPushButton(caption, parent);
    link->setObjectName(QLatin1String(name));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    // Without a border the usual focus frame is gone; the background colour for the focus state
    // shows instead which link the keyboard is on.
    link->setStyleSheet(QStringLiteral(
        "QPushButton { color: #1a5fb4; text-decoration: underline; border: none; padding: 2px; }"
        "QPushButton:focus { background: #d5e2f0; }"));
    return link;
}

static QWidget* buildMainMenu(QWidget* parent)
{
    auto* view = new QFrame(parent);
    view->setObjectName(QStringLiteral("MAINMENU"));
    auto* row = new QHBoxLayout(view);
    row->setContentsMargins(0, 0, 0, 0);

    // Items belong to a group by position alone: each addItem lands under the heading added last,
    // so the order of these calls decides the grouping. As on the strip, the item numbers do not
    // follow the screen order.
    auto* navigation = new NavigationBar(view);
    navigation->setMinimumWidth(270);
    navigation->addGroup(QStringLiteral("dxNavBar1Group1"), TFANFORM::tr("New Analysis"));
    navigation->addItem(
        QStringLiteral("dxNavBar1Item1"), TFANFORM::tr("Fan Application"), pictureIcon("fan.svg"));
    navigation->addItem(QStringLiteral("dxNavBar1Item2"), TFANFORM::tr("Pump Application"),
        pictureIcon("pump.svg"));
    navigation->addGroup(QStringLiteral("dxNavBar1Group2"), TFANFORM::tr("Analysis Reports"));
    navigation->addItem(QStringLiteral("dxNavBar1Item4"), TFANFORM::tr("Open Analysis"),
        standardIcon(QStyle::SP_DialogOpenButton));
    navigation->addItem(QStringLiteral("dxNavBar1Item5"), TFANFORM::tr("Save Analysis"),
        standardIcon(QStyle::SP_DialogSaveButton));
    navigation->addItem(QStringLiteral("dxNavBar1Item9"), TFANFORM::tr("Save Analysis as..."),
        standardIcon(QStyle::SP_DialogSaveButton));
    navigation->addGroup(QStringLiteral("dxNavBar1Group3"), TFANFORM::tr("Program"));
    navigation->addItem(QStringLiteral("dxNavBar1Item6"), TFANFORM::tr("Calculator"),
        pictureIcon("calculator.svg"));
    navigation->addItem(
        QStringLiteral("dxNavBar1Item7"), TFANFORM::tr("Program Setup"), pictureIcon("setup.svg"));
    navigation->addItem(QStringLiteral("dxNavBar1Item3"), TFANFORM::tr("Exit Program"),
        standardIcon(QStyle::SP_DialogCloseButton));
    row->addWidget(navigation);

    auto* side = new QVBoxLayout;
    // The banner's size is also its minimum. With the side margins of 8 and the bar's 270 the page
    // needs at least 270 + 8 + 640 + 8 = 926 pixels plus spacing, which bears on the window's
    // starting width of 1000.
    auto* banner = new PictureView(pictureIcon("banner.svg"), QSize(640, 400), view);
    banner->setObjectName(QStringLiteral("MainMenuPicture"));
    side->addWidget(banner, 1);
    auto* links = new QHBoxLayout;
    // The stretch comes first and so pushes both links to the far end of the row.
    links->addStretch();
    links->addWidget(linkButton(view, "WebLink", TFANFORM::tr("Visit our website")));
    links->addSpacing(24);
    links->addWidget(linkButton(view, "ContactLink", TFANFORM::tr("Contact Us")));
    links->addSpacing(12);
    side->addLayout(links);
    side->setContentsMargins(8, 8, 8, 8);
    // The side column was made without a parent; adding it to the row hands it over. Its stretch
    // of 1 gives it all the width the navigation bar does not need.
    row->addLayout(side, 1);
    return view;
}

void buildMainMenuViews(QWidget* views)
{
    // Uses the column layout that is already there and makes one only when the widget has none. A
    // layout of another kind must not be set beforehand, since a widget holds only one.
    auto* column = qobject_cast<QVBoxLayout*>(views->layout());
    if (!column)
        column = new QVBoxLayout(views);
    // The strip keeps its natural height and the page below it, with stretch 1, takes the rest.
    column->addWidget(buildProjectPanel(views));
    column->addWidget(buildMainMenu(views), 1);
}
