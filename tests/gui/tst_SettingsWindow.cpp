// The settings window, the setup overview and the company logo dialog, on
// real widgets: what they show of the stored settings, their rules, what they
// store, and that no Russian text is cut off (with AMPELON_SCREENSHOT_DIR set,
// each is also saved there as a PNG).
#include "core/app/AppState.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/RegistryStore.h"
#include "gui/dialogs/TCLG.h"
#include "gui/dialogs/TEngForm.h"
#include "gui/dialogs/TMULTIP.h"
#include "gui/services/RealServices.h"
#include "support/Component.h"
#include "support/MainWindowFixture.h"
#include "support/WindowLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class tst_SettingsWindow : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture m_program;

    template<class T = QWidget> static T* get(QWidget* window, const char* name)
    {
        return component<T>(window, name);
    }
    // A click as the user's: also on a page not shown yet, which has no
    // layout for a mouse position.
    static void click(QWidget* window, const char* name)
    {
        get<QAbstractButton>(window, name)->click();
    }
    // Opens the settings window as the Program Setup command readies it.
    static void open(TMULTIP& window, bool analysisActive)
    {
        RegistryStore store(RegistryStore::SettingsKey);
        PrepareSettingsWindow(store, analysisActive);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    static QString savePicture(const QTemporaryDir& dir, const QString& name)
    {
        QImage picture(120, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        const QString path = dir.filePath(name);
        return picture.save(path, "PNG") ? path : QString();
    }

private slots:
    void init() { m_program.start(StartOptions().inItsOwnLanguage()); }
    void cleanup() { m_program.finish(); }

    // With nothing stored: the first unit of each group, the user's own
    // currency "руб", automatic notation; its choices can be changed while
    // no analysis is active, and none while one is.
    void showsTheSettingsAndLocksTheChoicesOfAnActiveAnalysis_data()
    {
        QTest::addColumn<bool>("analysisActive");
        QTest::newRow("no analysis") << false;
        QTest::newRow("an analysis active") << true;
    }

    void showsTheSettingsAndLocksTheChoicesOfAnActiveAnalysis()
    {
        QFETCH(bool, analysisActive);
        TMULTIP window(m_program.services());
        open(window, analysisActive);
        for (const char* name : { "FP001", "FF001", "PP001", "PF001", "PW001", "CUR004", "U001" })
            QVERIFY2(get<QRadioButton>(&window, name)->isChecked(), name);
        QCOMPARE(get<QLineEdit>(&window, "CURRCUSTOM")->text(), u"руб"_s);
        for (const char* name : { "FP003", "FF006", "PP002", "PF005", "PW002", "CUR001", "U003",
                 "CURRCUSTOM", "LanguageCombo" })
            QCOMPARE(get(&window, name)->isEnabled(), !analysisActive);
        QCOMPARE(get<QComboBox>(&window, "LanguageCombo")->currentIndex(), 2);
        // Options stay open to change; the hidden ones stay hidden.
        QVERIFY(get(&window, "L8")->isEnabled());
        for (const char* name : { "L1", "L7", "LE1", "OutlookActive", "CUR002", "LanguageCombo" })
            QVERIFY2(!get(&window, name)->isVisibleTo(&window), name);
    }

    // Currency choices: the user's own text is typed only for CUR004. The
    // page buttons run round, and pages 3 to 5 carry the main-menu note.
    void currencyAndPages()
    {
        TMULTIP window(m_program.services());
        open(window, false);
        auto* custom = get<QLineEdit>(&window, "CURRCUSTOM");
        click(&window, "CUR001");
        QVERIFY(!custom->isEnabled());
        click(&window, "CUR004");
        QVERIFY(custom->isEnabled());

        auto* pages = get<QTabWidget>(&window, "SettingsPages");
        pages->setCurrentIndex(0);
        const QList<int> expected { 4, 3, 2, 3, 4, 0 };
        const QList<const char*> buttons { "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn3", "BitBtn3",
            "BitBtn3" };
        for (int i = 0; i < buttons.size(); ++i) {
            click(&window, buttons[i]);
            QCOMPARE(pages->currentIndex(), expected[i]);
            QCOMPARE(get(&window, "MainMenuNote")->isVisible(), expected[i] >= 2);
        }
        click(&window, "BitBtn21");
        QVERIFY(m_program.services().helpTopics().last().endsWith(u"#C04"_s));
    }

    // Save and Exit stores the controls, and the program follows at once;
    // Cancel stores nothing.
    void saveAndExitStoresCancelDoesNot()
    {
        TMULTIP window(m_program.services());
        open(window, false);
        click(&window, "FF006");
        click(&window, "PW002");
        click(&window, "CUR003");
        click(&window, "U003");
        get<QPlainTextEdit>(&window, "PRBY")->setPlainText(QString(300, u'я'));
        get<QPlainTextEdit>(&window, "CompanyInfo")->setPlainText(u"Велмора\nМосква"_s);
        click(&window, "CLOSEB1");
        QVERIFY(!window.isVisible());
        QCOMPARE(m_program.settingsStore().value(u"PROGRAM/FFU"_s), QVariant());

        open(window, false);
        QCOMPARE(get<QPlainTextEdit>(&window, "PRBY")->toPlainText(), QString());
        click(&window, "FF006");
        click(&window, "PW002");
        click(&window, "CUR003");
        click(&window, "U003");
        get<QPlainTextEdit>(&window, "PRBY")->setPlainText(QString(300, u'я'));
        QCOMPARE(get<QPlainTextEdit>(&window, "PRBY")->toPlainText().size(), 240);
        get<QPlainTextEdit>(&window, "CompanyInfo")->setPlainText(u"Велмора\nМосква"_s);
        click(&window, "SelectB");
        QCOMPARE(window.result(), int(QDialog::Accepted));

        const AppState& state = appState();
        QCOMPARE(state.FanFlowUnit, 5);
        QCOMPARE(state.PowerUnitText, u"kW"_s);
        QCOMPARE(state.CurrencySymbol, u"€"_s);
        QCOMPARE(state.DecimalChar, u',');
        QSettings store = m_program.settingsStore();
        QCOMPARE(store.value(u"PROGRAM/FFU"_s).toString(), u"5"_s);
        QCOMPARE(store.value(u"PROGRAM/NTU"_s).toString(), u"2"_s);
        QCOMPARE(store.value(u"USER/CPINFO"_s).toString(), u"Велмора\r\nМосква"_s);
        QCOMPARE(store.value(u"USER/PREP"_s).toString().size(), 240);
    }

    // The Program Setup command readies the window for the analysis; Edit
    // Report opens it at the report layout page.
    void commandsOfTheMainWindow()
    {
        m_program.startAnalysis(Application::Fan);
        m_program.analysis().form().click(u"EditReportButton"_s);
        QCOMPARE(m_program.services().programDialogs().last(), ProgramDialogKind::Settings);
        QCOMPARE(appState().SettingsWindow.page, 1);
        QVERIFY(!appState().SettingsWindow.choicesEnabled);
    }

    // The logo dialog: a picture previews and Ok accepts it; a missing file
    // collapses the preview; a file that is no picture is refused with the
    // message, and Ok then accepts nothing; Cancel restores the name.
    void logoDialog()
    {
        QTemporaryDir dir;
        const QString picture = savePicture(dir, u"logo.png"_s);
        const QString notAPicture = dir.filePath(u"notes.png"_s);
        QFile text(notAPicture);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("no picture") > 0);
        text.close();
        ScriptedServices& services = m_program.services();
        TCLG dialog(services);
        auto* preview = get<QLabel>(&dialog, "LG1");
        AppState& state = appState();

        state.LogoFileName = dir.filePath(u"missing.png"_s);
        dialog.show();
        QCOMPARE(preview->height(), 0);
        QVERIFY(!state.LogoLoaded);
        click(&dialog, "SpeedButton1");
        QVERIFY(!state.LogoAccepted);

        state.LogoFileName = picture;
        dialog.show();
        QVERIFY(state.LogoLoaded);
        QCOMPARE(preview->height(), 100);
        click(&dialog, "SpeedButton1");
        QVERIFY(state.LogoAccepted);

        services.setNextFileName(notAPicture);
        dialog.show();
        click(&dialog, "SpeedButton3");
        QCOMPARE(services.messageKeys().last(), u"IDS_LOGO"_s);
        QCOMPARE(services.messages().last().text,
            u"Неверный формат рисунка, логотип компании не загружен!"_s);
        QCOMPARE(state.LogoFileName, notAPicture);
        QVERIFY(!state.LogoLoaded);
        QVERIFY(!services.fileDialogs().last().filter.contains(u"*.wmf"_s)); // not decodable
        click(&dialog, "SpeedButton2");
        QCOMPARE(state.LogoFileName, picture);
    }

    // The settings window hands the logo to the logo dialog and takes the
    // accepted one; a typed name that is no picture changes nothing else.
    void settingsWindowTakesTheAcceptedLogo()
    {
        QTemporaryDir dir;
        const QString picture = savePicture(dir, u"logo.png"_s);
        RealServices services;
        TCLG logo(m_program.services());
        services.setProgramDialog(ProgramDialogKind::CompanyLogo, [&logo] { return &logo; });
        TMULTIP window(services);
        open(window, false);
        QVERIFY(get(&window, "LOGOPREVIEW")->isHidden());

        m_program.services().setNextFileName(picture);
        QTimer::singleShot(0, &logo, [&logo] {
            click(&logo, "SpeedButton3");
            click(&logo, "SpeedButton1");
        });
        click(&window, "VIEWLOGO");
        QCOMPARE(get<QLineEdit>(&window, "LOGOFILEN")->text(), picture);
        QCOMPARE(get<QLineEdit>(&window, "LOGOFILEN")->toolTip(), picture);
        QVERIFY(!get(&window, "LOGOPREVIEW")->isHidden());

        QTest::keyClicks(get<QLineEdit>(&window, "LOGOFILEN"), u"x"_s);
        QCOMPARE(appState().LogoFileName, picture + u'x');
        QVERIFY(!get(&window, "LOGOPREVIEW")->isHidden());
        click(&window, "SelectB");
        QCOMPARE(m_program.settingsStore().value(u"CUSTOMREP/LOGOFN"_s).toString(), picture + u'x');
    }

    // The overview shows the units and currency, and however it closes its
    // check box decides whether it shows again.
    void setupOverview()
    {
        TEngForm overview;
        appState().PowerUnit = 7;
        overview.show();
        QCOMPARE(get<QLabel>(&overview, "CURRLABEL")->text(), appState().CurrencySymbol);
        QCOMPARE(get<QLabel>(&overview, "Power_Unit_Label")->text(), u"-"_s);
        QCOMPARE(get<QLabel>(&overview, "Fan_pressure_label")->text(), u"дюйм вод. ст."_s);
        QVERIFY(get<QCheckBox>(&overview, "EngWindow")->isChecked());
        get<QCheckBox>(&overview, "EngWindow")->setChecked(false);
        QTest::keyClick(&overview, Qt::Key_Escape);
        QCOMPARE(overview.result(), 0);
        QVERIFY(!appState().ShowSetupOverview);
        QCOMPARE(m_program.settingsStore().value(u"PROGRAM/L9"_s).toString(), u"0"_s);

        overview.show();
        QVERIFY(get<QCheckBox>(&overview, "EngWindow")->isChecked());
        click(&overview, "BitBtn1");
        QCOMPARE(overview.result(), int(ChangeSetup));
        QVERIFY(appState().ShowSetupOverview);
    }

    // As stored by default, a new analysis shows the setup overview first and
    // then the introduction; both stay away once turned off.
    void overviewAndIntroductionFollowTheStoredOptions_data()
    {
        QTest::addColumn<QString>("stored"); // L8 and L9
        QTest::addColumn<bool>("shown");
        QTest::newRow("as stored by default") << u"1"_s << true;
        QTest::newRow("turned off") << u"0"_s << false;
    }

    void overviewAndIntroductionFollowTheStoredOptions()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        m_program.stop();
        m_program.settingsStore().setValue(u"PROGRAM/L8"_s, stored);
        m_program.settingsStore().setValue(u"PROGRAM/L9"_s, stored);
        m_program.start(StartOptions().inItsOwnLanguage());
        m_program.analysis().form().click(u"FanAnalysis"_s);
        QCOMPARE(m_program.services().programDialogs().contains(ProgramDialogKind::SetupOverview),
            shown);
        QCOMPARE(m_program.shown("GUIDEPANEL"), shown);
        QVERIFY(m_program.analysis().state().FanActive);
    }

    // Every page and dialog in Russian: no text cut off.
    void textsFit()
    {
        TMULTIP window(m_program.services());
        open(window, false);
        auto* pages = get<QTabWidget>(&window, "SettingsPages");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            saveScreenshot(&window, u"settings-%1"_s.arg(page + 1));
            const QStringList clipped = clippedTexts(&window);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", "_s)));
        }
        TEngForm overview;
        TCLG logo(m_program.services());
        for (const auto& [dialog, name] :
            { std::pair<QDialog*, QString> { &overview, u"setup-overview"_s },
                { &logo, u"company-logo"_s } }) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            saveScreenshot(dialog, name);
            const QStringList clipped = clippedTexts(dialog);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", "_s)));
            dialog->close();
        }
    }
};

QTEST_MAIN(tst_SettingsWindow)
#include "tst_SettingsWindow.moc"
