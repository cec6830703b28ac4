/*
 * Builds a window in code with two application buttons and a close button. Each button ends the
 * dialog through done() with its own code, which exec() then returns, so no choice is stored in a
 * member.
 */
#include "gui/dialogs/TAPPSEL2.h"

#include "core/services/Services.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The icon is a file name inside :/images/, so "fan.svg" loads :/images/fan.svg. The parent owns
// the button.
static QPushButton* choiceButton(
    QWidget* parent, const char* name, const QString& caption, const char* icon)
{
    auto* button = new QPushButton(
        QIcon(QStringLiteral(":/images/") + QLatin1String(icon)), caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(QSize(32, 32));
    button->setMinimumHeight(48);
    button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 4px 12px; }"));
    return button;
}

TAPPSEL2::TAPPSEL2(QWidget* parent)
    : ProgramDialog("TAPPSEL2", parent)
{
    setObjectName(QStringLiteral("AppSelect"));
    setWindowTitle(tr("Select Application"));

    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    auto* prompt = new QLabel(tr("Select from the following options:"), this);
    prompt->setObjectName(QStringLiteral("SelectLabel"));
    column->addWidget(prompt);
    QPushButton* fan
        = choiceButton(this, "SpeedButton1", tr("Fan Application Energy Analysis"), "fan.svg");
    QPushButton* pump
        = choiceButton(this, "SpeedButton2", tr("Pump Application Energy Analysis"), "pump.svg");
    column->addWidget(fan);
    column->addWidget(pump);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("fcShapeBtn3"));
    closeRow->addWidget(close);
    column->addLayout(closeRow);
    // The window takes its size from the layout, so it fits again when a change of language makes
    // the captions longer or shorter.
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(fan, &QPushButton::clicked, this, [this] { done(FanChosen); });
    connect(pump, &QPushButton::clicked, this, [this] { done(PumpChosen); });
    connect(close, &QPushButton::clicked, this, [this] { done(NoApplicationChosen); });
    // Enter picks the fan analysis unless another button has the focus.
    fan->setDefault(true);
    finishCreation();
}

// Repeats the two language steps of finishCreation() in the same order on each show: Russian must
// come last, over the English texts.
void TAPPSEL2::showEvent(QShowEvent* event)
{
    translation().setLanguage(EnglishLanguage);
    translation().setLanguage(RussianLanguage);
    ProgramDialog::showEvent(event);
}
