#pragma once

class Analysis;

// The "Print Graph" buttons of the main window: each prints one chart of the
// analysis as a one-page document on the printer chosen in the printer
// set-up dialog, or tells that no printer is ready.
class ChartPrinting
{
public:
    explicit ChartPrinting(Analysis& analysis);

    // Gives the print buttons of the form their commands.
    void connectControls();

    void BitBtn15Click(); // the chart of the graph panel's page
    void BitBtn18Click(); // the duty cycle chart
    void BitBtn19Click(); // the curve chart of the system data step (also BitBtn17, BitBtn20)
    void BitBtn26Click(); // the fan and control curve data chart
    void BitBtn35Click(); // the advanced graph

private:
    void printChart(const char* chart, const char* unavailableKey);

    Analysis& m_analysis;
};
