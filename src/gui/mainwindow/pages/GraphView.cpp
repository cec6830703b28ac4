#include "mainwindow/pages/Pages.h"

#include <QWidget>

QWidget* buildGraphView(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("GraphPanel"));
    return page;
}
