#pragma once

class QWidget;

// Builders of the main window's views and wizard pages. Each returns the view
// or page with every component named as the window's handlers expect, in
// English; the window's translation switches the texts afterwards.

QWidget* buildIntroductionView(QWidget* parent); // GUIDEPANEL
QWidget* buildCustomerPage(QWidget* parent); // page 0, step 1
QWidget* buildSystemDataPage(QWidget* parent); // page 1, step 2
QWidget* buildComparisonCostsPage(QWidget* parent); // page 2, steps 3 and 4
QWidget* buildEnergyCalculationsPage(QWidget* parent); // page 3, step 5
QWidget* buildEnergySavingsPage(QWidget* parent); // page 4, step 6
QWidget* buildReportPage(QWidget* parent); // page 5, step 7
QWidget* buildGraphView(QWidget* parent); // GraphPanel
