/*
 * Builds the report form with the place, look and fixed caption of its items, but without the
 * figures of an analysis. The design lies in three tables of plain rows, one per band, whose
 * styles are shared constants. band copies the rows into ReportItem objects and looks up each
 * marked caption in the language asked for; designedReport puts the three bands together, sets the
 * page break before the charts and loads the brand picture. Items are found again by their names,
 * so a name in a table cannot change without the code that searches for it.
 */
#include "core/report/ReportLayout.h"

#include "core/text/TranslationTable.h"

#include <QImage>
#include <QtGlobal>

namespace {

using Kind = ReportItem::Kind;

// The colours stand before the styles because those copy them while the program starts, and
// objects of one file are initialised in the order of their definition.
const QColor blue(0, 0, 255);
const QColor gray(128, 128, 128);

// How an item's text looks: face, size, bold, colour, alignment.
struct Style
{
    const char* family;
    double size;
    bool bold;
    QColor color;
    Qt::Alignment alignment;
};

// Rows keep pointers to these styles, so a change here reaches each item that uses the style; for
// one item alone, add a style and point its row to it. Names give face, size, weight, colour and
// side, with black and left unspoken: sans8BoldBlueRight is 8 points, bold, blue and
// right-aligned.
const Style sans8 { "MS Sans Serif", 8, false, Qt::black, Qt::AlignLeft };
const Style sans8Right { "MS Sans Serif", 8, false, Qt::black, Qt::AlignRight };
const Style sans8Bold { "MS Sans Serif", 8, true, Qt::black, Qt::AlignLeft };
const Style sans8BoldRight { "MS Sans Serif", 8, true, Qt::black, Qt::AlignRight };
const Style sans8BoldBlue { "MS Sans Serif", 8, true, blue, Qt::AlignLeft };
const Style sans8BoldBlueRight { "MS Sans Serif", 8, true, blue, Qt::AlignRight };
const Style sans8BlueRight { "MS Sans Serif", 8, false, blue, Qt::AlignRight };
const Style sans10 { "MS Sans Serif", 10, false, Qt::black, Qt::AlignLeft };
const Style sans10Right { "MS Sans Serif", 10, false, Qt::black, Qt::AlignRight };
const Style sans10Bold { "MS Sans Serif", 10, true, Qt::black, Qt::AlignLeft };
const Style sans10BoldRight { "MS Sans Serif", 10, true, Qt::black, Qt::AlignRight };
const Style sans10BoldBlue { "MS Sans Serif", 10, true, blue, Qt::AlignLeft };
const Style tahoma8 { "Tahoma", 8, false, Qt::black, Qt::AlignLeft };
const Style tahoma8Right { "Tahoma", 8, false, Qt::black, Qt::AlignRight };
const Style tahoma8Bold { "Tahoma", 8, true, Qt::black, Qt::AlignLeft };
const Style tahoma8BoldBlue { "Tahoma", 8, true, blue, Qt::AlignLeft };
const Style tahoma8Gray { "Tahoma", 8, false, gray, Qt::AlignLeft };
const Style tahoma20Right { "Tahoma", 20, false, Qt::black, Qt::AlignRight };

// One item of the layout. A width of 0 makes an auto-sized label; a label
// with a width that is auto-sized too grows from the edge it is aligned to.
// The text is the English caption as designed, marked for the translation
// files with the component's name, which tells apart equal English texts
// translated differently.
struct Caption
{
    // Null for an item without a fixed caption; band then sets no text.
    const char* source = nullptr;
    // Null for a caption that is taken as it stands, such as the rows of equals signs. Otherwise
    // it repeats the item's name: translation tools file the text under this comment while band
    // searches by the name, so a row renamed in one place alone loses its translation.
    const char* comment = nullptr;
};

// One row of a design table. Rows are filled by position, so the order of these fields must not
// change without the tables; a row that leaves out the last value is not auto-sized.
struct Designed
{
    const char* name;
    Kind kind;
    double left, top, width, height;
    Caption text;
    // Needed even for images, shapes and charts, because band reads through the pointer without
    // asking the kind.
    const Style* style;
    bool autoSize = false;
};

// The columns line up by their right edges, so a width cannot change without its left. The duty
// cycle memo FLOW ends at 323 + 46 = 369, as its heading FL1 does at 309 + 60; EnergyCompareMemo,
// LINE02 and TOTKWHRCOMP all end at 625, EnergyDriveMemo and TOTKWHRDRIVE at 705. The five memos
// share top 454, height 139 and style, so their lines stay level. QImg and QImg2 take the same
// rectangle, as do QIMGBB and gtQRImage1.
const Designed mainPage[] = {
    { "QImg", Kind::Image, 8, 8, 250, 80, {}, &sans8 },
    { "QImg2", Kind::Image, 8, 8, 250, 80, {}, &sans8 },
    { "QIMGBB", Kind::Image, 512, 5, 148, 95, {}, &sans8 },
    { "gtQRImage1", Kind::Image, 512, 5, 148, 95, {}, &sans8 },
    { "QRCompanyInfo", Kind::Memo, 8, 92, 250, 93, {}, &tahoma8 },
    { "ReportTitle", Kind::Label, 428, 105, 270, 34,
        QT_TRANSLATE_NOOP3("TOVRV", "Ampelon Report", "ReportTitle"), &tahoma20Right },
    { "QRLabel21", Kind::Label, 428, 162, 45, 17, QT_TRANSLATE_NOOP3("TOVRV", "Date:", "QRLabel21"),
        &sans10Bold },
    { "QDATE", Kind::Label, 478, 162, 91, 17, {}, &sans10 },
    { "ToLabel", Kind::Label, 8, 187, 37, 17, QT_TRANSLATE_NOOP3("TOVRV", "To:", "ToLabel"),
        &sans10Bold },
    { "PreparedByLabel", Kind::Label, 427, 187, 97, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Prepared By:", "PreparedByLabel"), &sans10Bold },
    { "PREPFOR2", Kind::Memo, 8, 211, 278, 150, {}, &sans10 },
    { "PrepBy", Kind::Memo, 427, 211, 278, 150, {}, &sans10 },
    { "APPNAME", Kind::Label, 8, 363, 0, 17, {}, &sans8Bold, true },
    { "QRLabel23", Kind::Label, 265, 364, 44, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Project:", "QRLabel23"), &sans8BoldRight },
    { "QNUM", Kind::Label, 312, 364, 31, 17, {}, &sans8, true },
    { "QRShape3", Kind::Shape, 0, 384, 720, 561, {}, &sans8 },
    { "QRShape4", Kind::Shape, 5, 387, 284, 295, {}, &sans8 },
    { "QRShape2", Kind::Shape, 288, 387, 427, 295, {}, &sans8 },
    { "gtQRLabel10", Kind::Label, 8, 390, 150, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "System Data", "gtQRLabel10"), &tahoma8BoldBlue },
    { "COMPLABEL", Kind::Label, 401, 400, 224, 30,
        QT_TRANSLATE_NOOP3("TOVRV", "Inlet Guide Vane System", "COMPLABEL"), &sans8BoldBlueRight },
    { "DATATITLE", Kind::Memo, 8, 411, 145, 66, {}, &sans8 },
    { "DATATITLE2", Kind::Memo, 152, 411, 130, 66, {}, &sans8Right },
    { "gtQRLabel16", Kind::Label, 299, 414, 81, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Duty Cycle", "gtQRLabel16"), &sans8BoldBlue },
    { "gtQRLabel15", Kind::Label, 640, 414, 65, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "AC Drive", "gtQRLabel15"), &sans8BoldBlueRight },
    { "FL1", Kind::Label, 309, 433, 60, 17, QT_TRANSLATE_NOOP3("TOVRV", "Flow (%)", "FL1"),
        &sans8BoldRight },
    { "TL1", Kind::Label, 386, 433, 55, 17, QT_TRANSLATE_NOOP3("TOVRV", "Time (%)", "TL1"),
        &sans8BoldRight },
    { "TL2", Kind::Label, 459, 433, 79, 17, QT_TRANSLATE_NOOP3("TOVRV", "Time (hrs)", "TL2"),
        &sans8BoldRight },
    { "gtQRLabel12", Kind::Label, 544, 433, 81, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "kW-hr/yr", "gtQRLabel12"), &sans8BoldRight },
    { "gtQRLabel14", Kind::Label, 640, 433, 65, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "kW-hr/yr", "gtQRLabel14"), &sans8BoldRight },
    { "FLOW", Kind::Memo, 323, 454, 46, 139, {}, &sans8Right },
    { "FLOWTIMEPERC", Kind::Memo, 408, 454, 33, 139, {}, &sans8Right },
    { "FLOWTIMEHRS", Kind::Memo, 490, 454, 48, 139, {}, &sans8Right },
    { "EnergyCompareMemo", Kind::Memo, 544, 454, 81, 139, {}, &sans8Right },
    { "EnergyDriveMemo", Kind::Memo, 640, 454, 65, 139, {}, &sans8Right },
    { "gtQRLabel7", Kind::Label, 8, 481, 153, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "AC Motor Data", "gtQRLabel7"), &tahoma8BoldBlue },
    { "MOTORDATA", Kind::Memo, 8, 500, 145, 34, {}, &sans8 },
    { "MOTORDATA2", Kind::Memo, 152, 500, 130, 34, {}, &sans8Right },
    { "gtQRLabel8", Kind::Label, 8, 536, 153, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Drive Data", "gtQRLabel8"), &tahoma8BoldBlue },
    { "DRIVEDATA", Kind::Memo, 8, 555, 145, 52, {}, &sans8 },
    { "DRIVEDATA2", Kind::Memo, 152, 555, 130, 52, {}, &sans8Right },
    { "Line01", Kind::Label, 394, 596, 48, 17, { "======" }, &tahoma8Right, true },
    { "LINE02", Kind::Label, 560, 596, 65, 17, { "=======" }, &tahoma8Right, true },
    { "LINE03", Kind::Label, 640, 596, 65, 17, { "=======" }, &tahoma8Right, true },
    { "gtQRLabel9", Kind::Label, 8, 608, 153, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Electricity", "gtQRLabel9"), &tahoma8BoldBlue },
    { "DUTYCYCLE2", Kind::Label, 328, 616, 43, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Total:", "DUTYCYCLE2"), &sans8Bold },
    { "DUTYCYCLE", Kind::Label, 394, 616, 48, 17, {}, &sans8BoldRight },
    { "TOTKWHRCOMP", Kind::Label, 488, 616, 137, 17, {}, &sans8BoldRight },
    { "TOTKWHRDRIVE", Kind::Label, 680, 616, 25, 17, {}, &sans8BoldRight, true },
    { "ELECDATA", Kind::Memo, 8, 628, 145, 34, {}, &sans8 },
    { "ELECDATA2", Kind::Memo, 152, 628, 130, 34, {}, &sans8Right },
    { "gtQRLabel2", Kind::Label, 448, 640, 129, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "kW-hr/yr savings:", "gtQRLabel2"), &sans8BoldBlue },
    { "SAVINGSKWR", Kind::Label, 680, 640, 25, 17, {}, &sans8BoldRight, true },
    { "SURGELABELREP", Kind::Label, 296, 649, 139, 29,
        QT_TRANSLATE_NOOP3("TOVRV", "* = Design System Limit", "SURGELABELREP"), &sans8 },
    { "gtQRLabel11", Kind::Label, 448, 660, 140, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Annual cost savings:", "gtQRLabel11"), &sans8BoldBlue },
    { "SAVINGSMONEY", Kind::Label, 680, 660, 25, 17, {}, &sans8BoldRight, true },
    { "QRShape6", Kind::Shape, 5, 683, 710, 249, {}, &sans8 },
    { "EnergyLabel01", Kind::Label, 8, 685, 0, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Energy Savings", "EnergyLabel01"), &sans8BoldBlue, true },
    { "EnergyLabel02", Kind::Label, 8, 702, 0, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Individual System Costs", "EnergyLabel02"), &sans8BoldBlue,
        true },
    { "EnergyLabel03", Kind::Label, 323, 702, 0, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Drive System Cost Comparison", "EnergyLabel03"),
        &sans8BoldBlue, true },
    { "CostSavings1", Kind::Label, 8, 723, 0, 17, {}, &tahoma8Bold, true },
    { "EnergyLabel04", Kind::Label, 323, 723, 0, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Net Cost Savings", "EnergyLabel04"), &tahoma8Bold, true },
    { "COSTSAVINGSLIST", Kind::Memo, 11, 747, 198, 54, {}, &sans8 },
    { "COSTSAVINGSLIST2", Kind::Memo, 216, 747, 100, 54, {}, &sans8BlueRight },
    { "DRIVESYSTEMB", Kind::Memo, 323, 747, 278, 70, {}, &sans8 },
    { "DRIVESYSTEM2A", Kind::Memo, 600, 747, 104, 70, {}, &sans8BlueRight },
    { "EnergyLabel07", Kind::Label, 8, 811, 0, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Drive System", "EnergyLabel07"), &sans8Bold, true },
    { "EnergyLabel05", Kind::Label, 323, 827, 374, 22,
        QT_TRANSLATE_NOOP3("TOVRV", "Drive System Cost Comparison", "EnergyLabel05"),
        &tahoma8Gray },
    { "DRIVESYSTEMA", Kind::Memo, 11, 838, 198, 75, {}, &sans8 },
    { "DRIVESYSTEM2", Kind::Memo, 216, 838, 98, 67, {}, &sans8BlueRight },
    { "EnergyLabel06", Kind::Label, 323, 855, 0, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Cost Savings", "EnergyLabel06"), &sans8Bold, true },
    { "PAYBACKMEMO", Kind::Memo, 323, 878, 206, 22, {}, &sans8 },
    { "PAYBACKMEMO2", Kind::Memo, 560, 878, 144, 22, {}, &sans8BlueRight },
    { "gtQRLabel17", Kind::Label, 19, 913, 660, 18,
        QT_TRANSLATE_NOOP3("TOVRV",
            "Calculations are based on the data available. Velmora assumes no responsibility "
            "for the accuracy of the supplied data or the resulting report.",
            "gtQRLabel17"),
        &tahoma8 },
};

// Two columns of label and amount stand side by side: amounts end at 224 + 102 = 326 on the left
// and 584 + 102 = 686 on the right. The four lower blocks run downwards from heading to memo, rule
// and total. InitialCostCurrent ends at 256 + 86 = 342, just above the rule at 344 and the total
// at 368, so a taller memo means moving what follows. LBL01 and LBL03 share one English text,
// which the component name keeps apart for translation.
const Designed costPage[] = {
    { "BoxShape", Kind::Shape, 0, 0, 720, 617, {}, &sans10 },
    { "gtQRLabel18", Kind::Label, 251, 12, 353, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Initial and Annual Cost Details", "gtQRLabel18"),
        &sans10BoldBlue },
    { "NotDefinedLabel", Kind::Label, 16, 48, 0, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Not Defined", "NotDefinedLabel"), &sans10Bold, true },
    { "DriveCostLabel", Kind::Label, 230, 48, 281, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Drive Cost", "DriveCostLabel"), &sans10BoldRight },
    { "DriveCostLabel02", Kind::Label, 520, 48, 166, 17, {}, &sans10Right },
    { "IncentiveLabel", Kind::Label, 232, 72, 279, 17,
        QT_TRANSLATE_NOOP3("TOVRV", "Utility Incentive:", "IncentiveLabel"), &sans10BoldRight },
    { "IncentiveLabel03", Kind::Label, 520, 72, 166, 17, {}, &sans10Right },
    { "IncentiveLabel04", Kind::Label, 520, 96, 166, 17, {}, &sans10Right },
    { "LN05", Kind::Label, 584, 120, 102, 17, { "=============" }, &sans10Right },
    { "IncentiveLabel02", Kind::Label, 520, 144, 166, 17, {}, &sans10BoldRight },
    { "LBL01", Kind::Label, 16, 208, 296, 41,
        QT_TRANSLATE_NOOP3("TOVRV", "Initial and Annual Cost Details", "LBL01"), &sans10BoldBlue },
    { "LBL02", Kind::Label, 368, 208, 257, 41,
        QT_TRANSLATE_NOOP3("TOVRV", "Initial and Annual Cost Details: Drive", "LBL02"),
        &sans10BoldBlue },
    { "InitialCostCurrent", Kind::Memo, 16, 256, 198, 86, {}, &sans10 },
    { "InitialCostCurrent2", Kind::Memo, 224, 256, 102, 86, {}, &sans10Right },
    { "InitialCostDrive", Kind::Memo, 368, 256, 198, 86, {}, &sans10 },
    { "InitialCostDrive2", Kind::Memo, 584, 256, 102, 86, {}, &sans10Right },
    { "LN01", Kind::Label, 224, 344, 102, 17, { "=============" }, &sans10Right },
    { "LN02", Kind::Label, 584, 344, 102, 17, { "=============" }, &sans10Right },
    { "T01", Kind::Label, 16, 368, 0, 17, QT_TRANSLATE_NOOP3("TOVRV", "Total:", "T01"), &sans10Bold,
        true },
    { "TOTAL01", Kind::Label, 224, 368, 102, 17, {}, &sans10BoldRight },
    { "T02", Kind::Label, 368, 368, 0, 17, QT_TRANSLATE_NOOP3("TOVRV", "Total:", "T02"),
        &sans10Bold, true },
    { "TOTAL02", Kind::Label, 584, 368, 102, 17, {}, &sans10BoldRight },
    { "LBL03", Kind::Label, 16, 432, 313, 33,
        QT_TRANSLATE_NOOP3("TOVRV", "Initial and Annual Cost Details", "LBL03"), &sans10BoldBlue },
    { "LBL04", Kind::Label, 368, 432, 321, 33,
        QT_TRANSLATE_NOOP3("TOVRV", "Initial and Annual Cost Details: Drive", "LBL04"),
        &sans10BoldBlue },
    { "AnnualCostCurrent", Kind::Memo, 16, 472, 198, 70, {}, &sans10 },
    { "AnnualCostCurrent2", Kind::Memo, 224, 472, 102, 70, {}, &sans10Right },
    { "AnnualCostDrive", Kind::Memo, 368, 472, 198, 70, {}, &sans10 },
    { "AnnualCostDrive2", Kind::Memo, 584, 472, 102, 70, {}, &sans10Right },
    { "LN03", Kind::Label, 224, 544, 102, 17, { "=============" }, &sans10Right },
    { "LN04", Kind::Label, 584, 544, 102, 17, { "=============" }, &sans10Right },
    { "T03", Kind::Label, 16, 568, 0, 17, QT_TRANSLATE_NOOP3("TOVRV", "Total:", "T03"), &sans10Bold,
        true },
    { "TOTAL03", Kind::Label, 224, 568, 102, 17, {}, &sans10BoldRight },
    { "T04", Kind::Label, 368, 568, 0, 17, QT_TRANSLATE_NOOP3("TOVRV", "Total:", "T04"),
        &sans10Bold, true },
    { "TOTAL04", Kind::Label, 584, 568, 102, 17, {}, &sans10BoldRight },
    { "Footer2", Kind::Label, 299, 917, 0, 17, QT_TRANSLATE_NOOP3("TOVRV", "Ampelon®", "Footer2"),
        &sans10Bold, true },
};

// A grid of equal frames, 337 by 265, in two columns: the left ends at 16 + 337 = 353 and the
// right starts at 368, leaving 15 between them. The fifth chart stands alone in the third row.
// Chart1 is spelled differently from CHART2 to CHART5, so a search by name should use the spelling
// given here.
const Designed chartPage[] = {
    { "Chart1", Kind::Chart, 16, 30, 337, 265, {}, &tahoma8 },
    { "CHART2", Kind::Chart, 368, 30, 337, 265, {}, &tahoma8 },
    { "CHART3", Kind::Chart, 16, 336, 337, 265, {}, &tahoma8 },
    { "CHART4", Kind::Chart, 368, 336, 337, 265, {}, &tahoma8 },
    { "CHART5", Kind::Chart, 16, 640, 337, 265, {}, &tahoma8 },
    { "Footer3", Kind::Label, 299, 941, 0, 17, QT_TRANSLATE_NOOP3("TOVRV", "Ampelon®", "Footer3"),
        &sans10Bold, true },
};

// Turns one table into a band. The rows are only read, so the same table can serve a document in
// another language; the items keep the order of the rows.
ReportBand band(
    const char* name, double height, std::span<const Designed> items, int languageNumber)
{
    ReportBand result;
    result.name = QLatin1String(name);
    result.height = height;
    for (const Designed& designed : items) {
        ReportItem item;
        item.name = QLatin1String(designed.name);
        item.kind = designed.kind;
        item.geometry = QRectF(designed.left, designed.top, designed.width, designed.height);
        item.font = ReportFont { QLatin1String(designed.style->family), designed.style->size,
            designed.style->bold };
        item.color = designed.style->color;
        item.alignment = designed.style->alignment;
        item.autoSize = designed.autoSize;
        // The style's colour does not count for shapes. The two boxes QRShape4 and QRShape2 are
        // gray and other shapes black, decided by name, so renaming one of the two turns it black.
        if (designed.kind == Kind::Shape)
            item.color
                = item.name == QLatin1String("QRShape4") || item.name == QLatin1String("QRShape2")
                ? gray
                : QColor(Qt::black);
        if (designed.text.source) {
            // The name serves as part of the key because English texts repeat: "Total:" stands in
            // T01 to T04 and may read differently in each. The comment itself is only tested for
            // null.
            const QString entry = designed.text.comment
                ? translatedEntry(languageNumber, "TOVRV", designed.text.source, designed.name)
                : QString();
            // An empty result falls back to the English caption, so the item is not left blank.
            // The captions are decoded as UTF-8 because some hold characters outside ASCII, such
            // as the registered sign.
            item.setText(entry.isEmpty() ? QString::fromUtf8(designed.text.source) : entry);
        }
        result.items.append(item);
    }
    return result;
}

} // namespace

// Each call builds a fresh document that the caller owns. The language changes captions only;
// places, sizes and colours are the same for each number.
ReportDocument designedReport(int languageNumber)
{
    ReportDocument report;
    report.title = QStringLiteral("Ampelon®");
    // The height is given apart from the rows, and band does not compare the two. On the main page
    // the lowest item, QRShape3, ends at 384 + 561 = 945 of 1033.
    report.bands.append(band("MainPageBand1", 1033, mainPage, languageNumber));
    report.bands.append(band("CostBand", 784, costPage, languageNumber));
    // Kept in a variable until its page break is set, as append copies the band; the two bands
    // before it leave startsNewPage at its default.
    ReportBand charts = band("ChartBand", 1000, chartPage, languageNumber);
    charts.startsNewPage = true;
    report.bands.append(charts);
    // This relies on mainPage holding a QIMGBB and on its band being appended already. The picture
    // comes from the Qt resources under the ":/" prefix; the other image items get no picture
    // here.
    report.item(QStringLiteral("QIMGBB"))->image = QImage(QStringLiteral(":/report/report-brand.png"));
    return report;
}
