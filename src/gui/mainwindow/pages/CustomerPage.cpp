#include "mainwindow/pages/Pages.h"

#include <QWidget>

QWidget* buildCustomerPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("CustomerPage"));
    return page;
}
