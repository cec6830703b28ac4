#include "mainwindow/pages/Pages.h"

#include <QWidget>

QWidget* buildReportPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("ReportPage"));
    return page;
}
