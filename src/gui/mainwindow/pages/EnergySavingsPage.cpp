#include "mainwindow/pages/Pages.h"

#include <QWidget>

QWidget* buildEnergySavingsPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("EnergySavingsPage"));
    return page;
}
