// The about box: its texts in each language of the program, the version, the
// maker's address opened through the services, and its layout in Russian.
// With the environment variable AMPELON_SCREENSHOT_DIR set, the Russian box
// is saved there as about.png.
#include "core/analysis/Analysis.h"
#include "core/analysis/GlobalState.h"
#include "core/app/AppState.h"
#include "gui/app/ErrorTrap.h"
#include "gui/app/ProgramWindows.h"
#include "gui/dialogs/TAboutBox.h"
#include "gui/mainwindow/MakerAddresses.h"
#include "gui/mainwindow/TFANFORM.h"
#include "gui/services/RealServices.h"
#include "support/ScriptedServices.h"
#include "support/TemporarySettings.h"
#include "support/WindowLayout.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// QTest calls init before and cleanup after each test function and each data row, so every case
// begins with a newly built box on scripted services.
class tst_AboutBox : public QObject
{
    Q_OBJECT

private:
    // Declared first, so it is constructed before the other members and destroyed after them.
    TemporarySettings m_settings;
    std::unique_ptr<ScriptedServices> m_services;
    std::unique_ptr<Analysis> m_analysis;
    std::unique_ptr<ErrorTrap> m_trap;
    std::unique_ptr<TAboutBox> m_box;

    // Looks a component up by object name and type. A missing name or a wrong type ends in qFatal,
    // so callers may use the pointer unchecked. T is QLabel unless the call says otherwise.
    template<class T = QLabel> T* get(const char* name) const
    {
        auto* component = m_box->findChild<T*>(QLatin1String(name));
        if (!component)
            qFatal("no component %s", name);
        return component;
    }

private slots:
    void init()
    {
        // The language a test writes into appState() outlives its box, so the reset comes before
        // the new objects are built.
        resetGlobalState();
        m_services = std::make_unique<ScriptedServices>();
        m_analysis = std::make_unique<Analysis>(*m_services);
        m_trap = std::make_unique<ErrorTrap>(*m_services, *m_analysis);
        m_box = std::make_unique<TAboutBox>(*m_services, *m_trap);
    }

    void cleanup()
    {
        // Reverse of the order in init: the box goes before the trap, analysis and services that
        // it and the trap were built with.
        m_box.reset();
        m_trap.reset();
        m_analysis.reset();
        m_services.reset();
    }

    void showsItsTextsInTheProgramsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("hint");

        QTest::newRow("English") << 0 << QStringLiteral("About Ampelon®")
                                 << QStringLiteral("Version:") << QStringLiteral("&Close")
                                 << QStringLiteral("Click here to visit our website");
        QTest::newRow("German") << 1 << QStringLiteral("Über Ampelon®")
                                << QStringLiteral("Version:") << QStringLiteral("&Schließen")
                                << QStringLiteral("Hier klicken, um unsere Website zu besuchen");
        QTest::newRow("Russian") << 2 << QStringLiteral("О программе Ampelon®")
                                 << QStringLiteral("Версия:") << QStringLiteral("&Закрыть")
                                 << QStringLiteral("Нажмите, чтобы перейти на наш веб-сайт");
        // A language setting the tables do not know shows English.
        QTest::newRow("unknown") << 7 << QStringLiteral("About Ampelon®")
                                 << QStringLiteral("Version:") << QStringLiteral("&Close")
                                 << QStringLiteral("Click here to visit our website");
    }

    // Each show takes the language of the moment; the version and the address
    // are the same in every language.
    void showsItsTextsInTheProgramsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, version);
        QFETCH(QString, close);
        QFETCH(QString, hint);

        // Shown once in Russian first, so no text of it may linger.
        appState().Language = 2;
        m_box->show();
        // Showing a widget that is already visible sends no new show event, so the box has to be
        // hidden before the second show can pick up the other language.
        m_box->hide();
        appState().Language = language;
        m_box->show();

        QCOMPARE(m_box->windowTitle(), caption);
        QCOMPARE(get("Version")->text(), version);
        QCOMPARE(get<QPushButton>("fcShapeBtn3")->text(), close);
        QCOMPARE(get("URL")->toolTip(), hint);
        // The version is written out here and in aboutCommandShowsTheBox; a new version has to
        // change both.
        QCOMPARE(get("VersionNumber")->text(), QStringLiteral("V1.21 BETA 07"));
        QCOMPARE(get("URL")->text(), makerWebSite().toDisplayString());
        QVERIFY(!get("Label5")->text().isEmpty());
    }

    // The window is as large as the picture and a margin beside it, and the
    // panel below it; its border is fixed.
    void sizeFollowsThePicture()
    {
        m_box->show();
        // Measured in device-independent pixels: at a pixel ratio of 2 the pixmap holds 900 by 910
        // pixels and still counts as 450 by 455.
        const QSize picture = get("Image1")->pixmap().deviceIndependentSize().toSize();
        QCOMPARE(picture, QSize(450, 455));
        // That is 20 more than the picture's width and 100 more than its height; Panel1 takes 65
        // of those 100.
        QCOMPARE(m_box->size(), QSize(470, 555));
        QCOMPARE(m_box->minimumSize(), m_box->maximumSize());
        QCOMPARE(get<QWidget>("Panel1")->height(), 65);
        // QRect::bottom() is top + height - 1, so a panel flush with the lower edge of the 555
        // high box ends at 554.
        QCOMPARE(get<QWidget>("Panel1")->geometry().bottom(), m_box->height() - 1);
    }

    void addressOpensTheMakersSite()
    {
        m_box->show();
        // The right button goes first, while the record is empty; the list compared below then
        // holds just the address from the left click.
        QTest::mouseClick(get("URL"), Qt::RightButton);
        QVERIFY(m_services->openedUrls().isEmpty());
        QTest::mouseClick(get("URL"), Qt::LeftButton);
        QCOMPARE(m_services->openedUrls(), QList { makerWebSite() });
    }

    void closeButtonClosesTheBox()
    {
        m_box->show();
        QTest::mouseClick(get<QPushButton>("fcShapeBtn3"), Qt::LeftButton);
        QVERIFY(m_box->isHidden());
    }

    void russianBoxFitsItsTexts()
    {
        appState().Language = 2;
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
        // Saved before the check, which leaves the test on failure, so the picture of a clipped
        // text still exists.
        saveScreenshot(m_box.get(), QStringLiteral("about"));
        const QStringList clipped = clippedTexts(m_box.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }

    // The main window's About command shows the program's own about box.
    void aboutCommandShowsTheBox()
    {
        RealServices services;
        ProgramWindows windows(services);
        windows.installDialogs(services);
        QString shownVersion;
        // trigger() below returns once the modal box is closed, so the checks are queued
        // beforehand and run in the box's event loop. The click at the end closes the box and lets
        // the test go on.
        QTimer::singleShot(0, [&shownVersion] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("Help"));
            // Copied out because the comparison after trigger() runs when the box has been closed.
            shownVersion = dialog->findChild<QLabel*>(QStringLiteral("VersionNumber"))->text();
            QTest::mouseClick(
                dialog->findChild<QPushButton*>(QStringLiteral("fcShapeBtn3")), Qt::LeftButton);
        });
        windows.mainWindow().findChild<QAction*>(QStringLiteral("btnAboutUs"))->trigger();
        QCOMPARE(shownVersion, QStringLiteral("V1.21 BETA 07"));
    }
};

QTEST_MAIN(tst_AboutBox)
#include "tst_AboutBox.moc"
