#include "mainwindow/pages/Pages.h"

#include <QWidget>

QWidget* buildEnergyCalculationsPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("EnergyCalculationsPage"));
    return page;
}
