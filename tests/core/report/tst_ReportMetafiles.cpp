/*
 * Exports one real report as EMF and WMF pages and checks the files through independent readers
 * instead of the exporters' own code. initTestCase loads the analysis and builds the report once,
 * and the tests share it without changing it. For the SVG checks, converted runs a reader on a
 * page, texts and aspect take the result apart, and placeOf tells from the layout on which page
 * and where an item must appear. The code page check skips the SVG and walks the WMF records
 * directly.
 */
#include "ReportAnalysis.h"
#include "core/report/ReportRenderer.h"
#include "core/report/TOVRV.h"
#include "core/report/export/EmfExport.h"
#include "core/report/export/ExportFile.h"
#include "core/report/export/WmfExport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <uwmf.h>

using namespace Qt::StringLiterals;

using MetafileExport = bool (*)(const ReportDocument&, const QString&, const ExportSettings&);
// Lets an exporter's function pointer be a test column, so that both formats run through the same
// test body.
Q_DECLARE_METATYPE(MetafileExport)

// The pages as metafiles, as their readers see them: emf2svg-conv (libemf2svg)
// converts each EMF page and wmf2svg (libwmf) each WMF page to SVG, which
// holds the report's texts; libUEMF walks the WMF records for the code page
// of each text.
class tst_ReportMetafiles : public QObject
{
    Q_OBJECT

private:
    // Both are set in initTestCase and stay for the whole run. The report is declared after the
    // analysis it is built from, so it is destroyed first.
    std::unique_ptr<ReportAnalysis> m_fan;
    std::unique_ptr<TOVRV> m_report;

    // Valid only after initTestCase has built the report, since m_report is null until then.
    const ReportDocument& report() const { return m_report->REP1(); }

    // Where an item lies on its page, in layout units from the sheet's top
    // left, and the page (from 1).
    std::pair<int, QRectF> placeOf(const char* name) const
    {
        // The report is laid out anew on each call. An item's geometry is relative to its band, so
        // the band's top on the page and the sheet margin are added. If a band is placed several
        // times, its first place is returned.
        const ReportRenderer renderer(report());
        for (int page = 0; page < renderer.pageCount(); ++page)
            for (const ReportPage::Placed& placed : renderer.pages().at(page).bands)
                for (const ReportItem& item : report().bands.at(placed.band).items)
                    if (item.name == QLatin1String(name))
                        return { page + 1,
                            item.geometry.translated(
                                ReportUnits::margin, ReportUnits::margin + placed.top) };
        // Pages count from 1, so page 0 means that no placed band holds an item of this name.
        return { 0, {} };
    }

    // The page's SVG as the reader writes it, decoded from its encoding
    // (wmf2svg copies a WMF's text bytes as they are and declares none).
    static QString converted(const QString& reader, const QStringList& pattern,
        const QString& metafile, const char* encoding)
    {
        const QString svg = metafile + u".svg"_s;
        QStringList arguments = pattern;
        // The placeholders are replaced inside the arguments, so each reader can have its file
        // names in its own order: wmf2svg takes the output first, emf2svg-conv the input.
        arguments.replaceInStrings(u"{in}"_s, metafile).replaceInStrings(u"{out}"_s, svg);
        // execute waits for the reader to end and gives a negative number if it cannot start or
        // crashes. Any failure here becomes an empty string, which the callers test for.
        if (QProcess::execute(reader, arguments) != 0)
            return {};
        QFile file(svg);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QStringDecoder(encoding).decode(file.readAll());
    }

    // The contents of the SVG's text elements in their order.
    static QStringList texts(const QString& svg)
    {
        // Group 1 takes a CDATA text, group 2 a plain one. The dot has to match line ends too, or
        // a CDATA text that spans lines would be missed.
        static const QRegularExpression element(
            u"<text\\b[^>]*>\\s*(?:<!\\[CDATA\\[(.*?)\\]\\]>|([^<]*))</text>"_s,
            QRegularExpression::DotMatchesEverythingOption);
        QStringList result;
        for (const QRegularExpressionMatch& match : element.globalMatch(svg)) {
            if (match.capturedLength(1) > 0) { // CDATA: as it is
                result << match.captured(1);
                continue;
            }
            // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and replacing &amp;
            // first would turn it into "<".
            result << match.captured(2)
                          .replace(u"&lt;"_s, u"<"_s)
                          .replace(u"&gt;"_s, u">"_s)
                          .replace(u"&quot;"_s, u"\""_s)
                          .replace(u"&amp;"_s, u"&"_s);
        }
        return result;
    }

    // A text without its spaces: a reader may draw a wrapped line's words,
    // or each character, as texts of their own.
    static QString withoutSpaces(QString text) { return text.remove(QRegularExpression(u"\\s"_s)); }

    // The SVG's width over its height.
    static double aspect(const QString& svg)
    {
        // Matches only when width comes before height and both are bare numbers, without a unit
        // before the closing quote.
        static const QRegularExpression size(
            u"<svg\\b[^>]*\\bwidth=\"([\\d.]+)\"[^>]*\\bheight=\"([\\d.]+)\""_s);
        const QRegularExpressionMatch match = size.match(svg);
        // Without a match the result is 0, far enough from a Letter page's 0.773 to fail the
        // caller's comparison.
        return match.hasMatch() ? match.captured(1).toDouble() / match.captured(2).toDouble() : 0;
    }

private slots:
    // Qt Test runs this slot once before the others, and a skip or failure here keeps all of them
    // from running.
    void initTestCase()
    {
        for (const char* reader : { "emf2svg-conv", "wmf2svg" })
            if (QStandardPaths::findExecutable(QLatin1String(reader)).isEmpty())
                QSKIP("emf2svg or libwmf-bin is not installed");
        m_fan = std::make_unique<ReportAnalysis>(u"supply-fan-outlet-dampers.DMC"_s);
        QVERIFY(m_fan->ready());
        m_report = BuildReport(m_fan->analysis());
    }

    void readersShowEveryPage_data()
    {
        // The encoding column tells how to decode the SVG. For WMF it is windows-1251 although
        // some texts are written in Windows-1252; plain English letters have the same bytes in
        // both, so these texts are still found.
        QTest::addColumn<MetafileExport>("write");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("EMF") << MetafileExport(ExportToEmf) << u"p.emf"_s << u"emf2svg-conv"_s
                             << QStringList { u"-i"_s, u"{in}"_s, u"-o"_s, u"{out}"_s }
                             << "UTF-8"_ba;
        QTest::newRow("WMF") << MetafileExport(ExportToWmf) << u"p.wmf"_s << u"wmf2svg"_s
                             << QStringList { u"-o"_s, u"{out}"_s, u"{in}"_s } << "windows-1251"_ba;
    }

    // Every page converts to a Letter-shaped SVG; its texts are there, in
    // Russian and in English, headings and figures, and so are the brand
    // picture and the charts' titles.
    void readersShowEveryPage()
    {
        QFETCH(MetafileExport, write);
        QFETCH(QString, name);
        QFETCH(QString, reader);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, encoding);
        QTemporaryDir folder;
        QVERIFY(write(report(), folder.filePath(name), {}));

        // Maps a page number to the texts that must appear on it, several to a page. The page
        // comes from the layout, so a text drawn on the wrong page is reported as missing.
        QMultiHash<int, QString> expected;
        for (const char* item : { "APPNAME", "COMPLABEL", "QNUM", "TOTKWHRCOMP", "SAVINGSMONEY" }) {
            const QString text = report().item(QLatin1String(item))->text().trimmed();
            QVERIFY2(!text.isEmpty(), item);
            expected.insert(placeOf(item).first, text);
        }
        // Only the first line of this longer text is looked for.
        const QString firstLine = report().item(u"DATATITLE"_s)->lines.value(0).trimmed();
        QVERIFY(!firstLine.isEmpty());
        expected.insert(placeOf("DATATITLE").first, firstLine);
        for (const ReportBand& band : report().bands)
            for (const ReportItem& item : band.items)
                if (item.hasChart && !item.chart.title.isEmpty())
                    expected.insert(
                        placeOf(item.name.toLatin1().constData()).first, item.chart.title);

        const int pages = ReportRenderer(report()).pageCount();
        // With fewer pages the loop could pass without having seen the later parts of the report.
        // The check after the loop likewise makes sure that pages 1 and 3 had texts to look for.
        QVERIFY(pages >= 3);
        for (int page = 1; page <= pages; ++page) {
            const QString svg = converted(
                reader, arguments, pageFileName(folder.filePath(name), page), encoding.constData());
            QVERIFY2(!svg.isEmpty(), qPrintable(u"page %1 not converted"_s.arg(page)));
            // 8.5 / 11 is about 0.773; a page turned on its side would give 1.294 and fail.
            QVERIFY2(std::abs(aspect(svg) - 8.5 / 11) < 0.01,
                qPrintable(u"page %1: %2"_s.arg(page).arg(aspect(svg))));
            // The pieces are joined without separators and both sides lose their blanks, so
            // "Total" and "cost" drawn apart still match "Total cost".
            const QString shown = withoutSpaces(texts(svg).join(QString()));
            for (const QString& text : expected.values(page))
                QVERIFY2(shown.contains(withoutSpaces(text)),
                    qPrintable(u"page %1: no \"%2\""_s.arg(page).arg(text)));
            if (placeOf("QIMGBB").first == page)
                QVERIFY2(svg.contains(u"<image"_s), "the brand picture is missing");
        }
        QVERIFY(expected.contains(1) && expected.contains(3));
    }

    // emf2svg keeps the metafile's units: 1440 an inch from the sheet's top
    // left. Each text starts where the layout puts it, its baseline in its
    // line.
    void emfTextsAtTheirPlaces()
    {
        QTemporaryDir folder;
        QVERIFY(ExportToEmf(report(), folder.filePath(u"p.emf"_s), {}));
        // The first page is read under the name given to the exporter, without a page number, so
        // all items checked below must lie on page 1.
        const QString svg = converted(u"emf2svg-conv"_s,
            { u"-i"_s, u"{in}"_s, u"-o"_s, u"{out}"_s }, folder.filePath(u"p.emf"_s), "UTF-8");
        QVERIFY(!svg.isEmpty());
        // Metafile units in one layout unit; dividing an SVG coordinate by it gives a position
        // that can be compared with placeOf.
        constexpr double unit = 1440 / ReportUnits::perInch;
        for (const char* name : { "APPNAME", "QNUM", "DATATITLE", "QRLabel21" }) {
            const ReportItem* item = report().item(QLatin1String(name));
            const QString text = item->lines.value(0).trimmed();
            const QRectF place = placeOf(name).second;
            // Only for left-aligned text is the start of the text also the left edge of the item;
            // a centred or right-aligned one would fail the comparison of x.
            QVERIFY2(!text.isEmpty() && placeOf(name).first == 1
                    && (item->alignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft,
                name);
            // Expects y directly after x in the element, and the text at the very start of its
            // CDATA. The text is escaped because it may hold characters with a meaning in a
            // pattern.
            const QRegularExpression element(
                u"<text\\b[^>]*\\bx=\"([\\d.]+)\" y=\"([\\d.]+)\"[^>]*>\\s*<!\\[CDATA\\["_s
                + QRegularExpression::escape(text));
            const QRegularExpressionMatch match = element.match(svg);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            const double x = match.captured(1).toDouble() / unit;
            const double baseline = match.captured(2).toDouble() / unit;
            QVERIFY2(std::abs(x - place.left()) < 1,
                qPrintable(u"%1 at %2, laid out at %3"_s.arg(text).arg(x).arg(place.left())));
            // A point is 1/72 inch, so this is one and a half times the font size in layout units:
            // for 12 points a quarter of an inch. The baseline must lie within that distance below
            // the item's top.
            const double lineHeight = 1.5 * item->font.pointSize * ReportUnits::perInch / 72;
            QVERIFY2(baseline > place.top() && baseline < place.top() + lineHeight,
                qPrintable(u"%1: baseline %2, top %3"_s.arg(text).arg(baseline).arg(place.top())));
        }
    }

    // A WMF has no Unicode: a text that holds Cyrillic is in Windows-1251
    // drawn with a Russian font (character set 204), any other in
    // Windows-1252 with an ANSI font (0).
    void wmfTextsInTheirCodePage()
    {
        QTemporaryDir folder;
        QVERIFY(ExportToWmf(report(), folder.filePath(u"p.wmf"_s), {}));
        QFile file(folder.filePath(u"p.wmf"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const char* const end = bytes.constData() + bytes.size();
        U_WMRPLACEABLE placeable;
        U_WMRHEADER header;
        // Reads the placeable header and the standard one behind it; the returned size is where
        // the first record starts.
        const int headerSize = wmfheader_get(bytes.constData(), end, &placeable, &header);
        QVERIFY(headerSize > 0);
        QCOMPARE(placeable.Inch, 1440);

        // A creating record carries no object number; the object takes the lowest free one. The
        // position in this list is that number as long as the file deletes no object and creates
        // only pens, brushes and fonts.
        QList<int> objectCharsets; // -1 for objects that are no font
        // Character set of the font now selected. It starts at -1, so a text drawn before any font
        // is selected fails the comparison below.
        int font = -1;
        QStringList russian;
        int latin = 0;
        for (const char* record = bytes.constData() + headerSize; record < end;) {
            const uint32_t size = U_wmr_size(reinterpret_cast<const U_METARECORD*>(record));
            // A size of 0 would keep the loop on the same record for ever, and one beyond the end
            // would read outside the buffer.
            QVERIFY(size > 0 && record + size <= end);
            switch (U_WMRTYPE(record)) {
            case U_WMR_CREATEPENINDIRECT:
            case U_WMR_CREATEBRUSHINDIRECT:
                objectCharsets << -1;
                break;
            case U_WMR_CREATEFONTINDIRECT: {
                const char* logFont = nullptr;
                QVERIFY(U_WMRCREATEFONTINDIRECT_get(record, &logFont) > 0);
                objectCharsets << reinterpret_cast<const U_FONT*>(logFont)->CharSet;
                break;
            }
            case U_WMR_SELECTOBJECT: {
                uint16_t object = 0;
                QVERIFY(
                    U_WMRSELECTOBJECT_get(record, &object) > 0 && object < objectCharsets.size());
                // Selecting a pen or brush leaves the selected font as it is, so their -1 must not
                // replace it.
                if (objectCharsets.at(object) >= 0)
                    font = objectCharsets.at(object);
                break;
            }
            case U_WMR_EXTTEXTOUT: {
                U_POINT16 at;
                int16_t length = 0;
                uint16_t options = 0;
                const char* text = nullptr;
                const int16_t* advances = nullptr;
                U_RECT16 rect;
                QVERIFY(U_WMREXTTEXTOUT_get(record, &at, &length, &options, &text, &advances, &rect)
                    > 0);
                // The text in the record has no end mark, so its length has to be given.
                const QByteArray encoded(text, length);
                // The bytes are first read as Windows-1251 to see whether a Cyrillic letter comes
                // out. ASCII bytes read alike in both code pages, so plain English text yields
                // none and must have been drawn with font 0.
                const QString cyrillic = QStringDecoder("windows-1251").decode(encoded);
                const bool hasCyrillic = std::any_of(cyrillic.begin(), cyrillic.end(),
                    [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
                QCOMPARE(font, hasCyrillic ? 204 : 0);
                if (hasCyrillic)
                    russian << cyrillic;
                else
                    latin += QString(QStringDecoder("windows-1252").decode(encoded))
                                 .contains(u"Ampelon"_s);
                break;
            }
            default:
                break;
            }
            record += size;
        }
        // The Cyrillic pieces are joined first, as one text may be spread over several records.
        // Together with the count of Latin texts this shows that both branches above were taken.
        QVERIFY(russian.join(QString()).contains(report().item(u"APPNAME"_s)->text().trimmed()));
        QVERIFY(latin > 0);
    }
};

// Unlike QTEST_GUILESS_MAIN this starts a GUI application, which Qt needs for fonts and pixmaps.
QTEST_MAIN(tst_ReportMetafiles)
#include "tst_ReportMetafiles.moc"
