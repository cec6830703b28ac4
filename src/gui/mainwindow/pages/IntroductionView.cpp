/*
 * Builds the introduction panel, which lists the seven steps as numbered badges with clickable
 * names beside a picture, above a check box and two buttons. buildIntroductionView creates the
 * frame and nests its layouts, while stepLink makes the button for one step from the text that
 * stepName returns. No signals are connected here, so whoever handles the clicks depends on the
 * object names.
 */
#include "gui/mainwindow/TFANFORM.h"
#include "gui/mainwindow/pages/FormBuilder.h"
#include "gui/mainwindow/pages/IntroductionViewSteps.h"
#include "gui/mainwindow/pages/Pages.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// A step name that opens the step's help topic: a flat button drawn as a link.
static QPushButton* stepLink(QWidget* parent, int step)
{
    auto* link = new QPushButton(stepName(step), parent);
    // The step number is part of the name, giving StepHelp1 to StepHelp7 for the calls below, so a
    // handler can tell the steps apart.
    link->setObjectName(QStringLiteral("StepHelp%1").arg(step));
    link->setFlat(true);
    link->setAutoDefault(false);
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(TFANFORM::tr("Show help for this step"));
    QFont font = link->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    link->setFont(font);
    // The style sheet removes the button border, so the focus rule supplies a background that
    // still shows keyboard users where they are.
    link->setStyleSheet(QStringLiteral(
        "QPushButton { color: #1a5fb4; text-decoration: underline; border: none; padding: 2px 4px;"
        " text-align: left; }"
        "QPushButton:focus { background: #d5e2f0; }"));
    return link;
}

QWidget* buildIntroductionView(QWidget* parent)
{
    auto* view = new QFrame(parent);
    view->setObjectName(QStringLiteral("GUIDEPANEL"));
    view->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);

    auto* title = FormBuilder::caption(
        view, "GuideTitle", TFANFORM::tr("Follow each step to complete your Ampelon® Analysis."));
    title->setWordWrap(true);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    column->addWidget(title);
    // This stretch of 1 and the stretch of 2 below the body divide the spare height: of 90 pixels,
    // 30 go above and 60 below, so the body sits a little above the middle.
    column->addStretch(1);

    auto* body = new QHBoxLayout;
    body->setSpacing(24);
    auto* steps = new QGridLayout;
    steps->setHorizontalSpacing(12);
    steps->setVerticalSpacing(14);
    for (int step = 1; step <= 7; ++step) {
        // A named QByteArray keeps the characters alive for the stepBadge call, which copies them
        // into the object name.
        const QByteArray badgeName = "GuideStep" + QByteArray::number(step);
        // Steps count from 1 and grid rows from 0, so step 7 goes into row 6 and its badge and
        // link share that row.
        steps->addWidget(FormBuilder::stepBadge(view, badgeName.constData(), step), step - 1, 0);
        steps->addWidget(stepLink(view, step), step - 1, 1, Qt::AlignLeft);
    }
    // The link column takes the spare width, which keeps the badges close to the names.
    steps->setColumnStretch(1, 1);
    auto* stepColumn = new QVBoxLayout;
    stepColumn->addLayout(steps);
    stepColumn->addSpacing(16);

    auto* note = FormBuilder::caption(view, "GuideNote",
        TFANFORM::tr("Steps are indicated by a black number inside a yellow box."));
    note->setWordWrap(true);
    stepColumn->addWidget(note);
    stepColumn->addStretch();
    body->addLayout(stepColumn, 1);

    auto* picture = new QLabel(view);
    picture->setObjectName(QStringLiteral("GuidePicture"));
    // The size is an upper bound for the icon's pixmap. If the image cannot be loaded the pixmap
    // is null and the label shows nothing.
    picture->setPixmap(QIcon(QStringLiteral(":/images/banner.svg")).pixmap(QSize(320, 200)));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Stretch 0 leaves the extra width to the step column, which has stretch 1.
    body->addWidget(picture, 0, Qt::AlignTop);
    column->addLayout(body);
    column->addStretch(2);

    auto* line = new QFrame(view);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);

    auto* buttons = new QHBoxLayout;
    auto* showIntro = new QCheckBox(TFANFORM::tr("Show introduction screen"), view);
    showIntro->setObjectName(QStringLiteral("IntroScreen"));
    // The box starts ticked; a stored choice has to be applied after this view is built.
    showIntro->setChecked(true);
    buttons->addWidget(showIntro);
    buttons->addStretch();
    buttons->addWidget(FormBuilder::button(view, "BitBtn23", TFANFORM::tr("&Cancel Analysis")));
    buttons->addWidget(FormBuilder::button(view, "BitBtn22", TFANFORM::tr("&Continue to Step 1.")));
    column->addLayout(buttons);
    return view;
}
