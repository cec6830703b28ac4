#include "mainwindow/pages/Pages.h"

#include <QWidget>

QWidget* buildComparisonCostsPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("ComparisonCostsPage"));
    return page;
}
