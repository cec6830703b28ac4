#include "mainwindow/pages/Pages.h"

#include <QWidget>

QWidget* buildSystemDataPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("SystemDataPage"));
    return page;
}
