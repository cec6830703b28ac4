#include "mainwindow/pages/Pages.h"

#include <QWidget>

QWidget* buildIntroductionView(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("GUIDEPANEL"));
    return page;
}
