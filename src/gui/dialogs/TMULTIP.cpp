/*
 * Edits the program settings through appState().SettingsWindow: showState() fills the widgets from
 * it on each show, and SelectBClick() takes them back with takeState() and saves them. Some
 * changes reach the state at once: the page, the clicked currency and the logo file name. Radio
 * buttons are handled as lists in m_choices, where a button's position is the stored code.
 */
#include "gui/dialogs/TMULTIP.h"

#include "core/app/AppState.h"
#include "core/services/Services.h"
#include "core/settings/CompanyLogo.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/RegistryStore.h"
#include "core/settings/SettingChoices.h"
#include "ui_TMULTIP.h"

#include <QFileInfo>
#include <QMouseEvent>

namespace {

// The checked button of a group, -1 when none is.
int checkedIndex(const QList<QAbstractButton*>& group)
{
    for (int i = 0; i < group.size(); ++i)
        if (group.at(i)->isChecked())
            return i;
    return -1;
}

// Takes what checkedIndex() returns: -1 or a code past the end leaves the group as it was.
void check(const QList<QAbstractButton*>& group, int index)
{
    if (index >= 0 && index < group.size())
        group.at(index)->setChecked(true);
}

// A memo keeps at most the settings' number of characters.
void limitMemo(QPlainTextEdit* memo)
{
    // The shortened text fires textChanged once more; that inner call finds the length within the
    // limit and returns, so the recursion ends there.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString text = memo->toPlainText();
        if (text.size() <= SettingsWindowState::MemoLength)
            return;
        // setPlainText() moves the cursor to the start, so its place is saved first and cut to the
        // new length: with a limit of 100, a cursor at 130 after a paste ends at 100.
        QTextCursor cursor = memo->textCursor();
        const int position = std::min(cursor.position(), int(SettingsWindowState::MemoLength));
        memo->setPlainText(text.left(SettingsWindowState::MemoLength));
        cursor.setPosition(position);
        memo->setTextCursor(cursor);
    });
}

// The values index m_choices and the array in showState(), and showUnitCaptions() casts the first
// five to UnitChoice. A change of order has to be made in all of these.
enum Group { FanPressure, FanFlow, PumpPressure, PumpFlow, Power, Currency, Notation };

} // namespace

TMULTIP::TMULTIP(Services& services, QWidget* parent)
    : ProgramDialog("TMULTIP", parent)
    , m_ui(std::make_unique<Ui::TMULTIP>())
    , m_services(services)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const Ui::TMULTIP& ui = *m_ui;
    // One row per Group value, in that order. The position in a row is the unit code: FF003 is
    // code 2 of FanFlow.
    m_choices = {
        { ui.FP001, ui.FP002, ui.FP003, ui.FP004, ui.FP005 },
        { ui.FF001, ui.FF002, ui.FF003, ui.FF004, ui.FF005, ui.FF006 },
        { ui.PP001, ui.PP002, ui.PP003, ui.PP004, ui.PP005, ui.PP006 },
        { ui.PF001, ui.PF002, ui.PF003, ui.PF004, ui.PF005 },
        { ui.PW001, ui.PW002 },
        { ui.CUR001, ui.CUR002, ui.CUR003, ui.CUR004 },
        { ui.U001, ui.U002, ui.U003 },
    };
    m_ui->ReportSketch->setPixmap(QPixmap(QStringLiteral(":/images/report-layout.svg")));
    m_ui->LOGOPREVIEW->installEventFilter(this);
    m_ui->ReportSketch->installEventFilter(this);
    limitMemo(m_ui->CompanyInfo);
    limitMemo(m_ui->PRBY);

    // clicked comes from the user's action and not from setChecked(), so showState() can check a
    // button without calling ChooseCurrency().
    for (int i = 0; i < m_choices.at(Currency).size(); ++i)
        connect(m_choices.at(Currency).at(i), &QAbstractButton::clicked, this, [this, i] {
            ChooseCurrency(i);
            showCustomCurrency();
        });
    // Fires for a click on a tab as well as for setCurrentIndex(), so showPage() keeps the state
    // in step either way.
    connect(m_ui->SettingsPages, &QTabWidget::currentChanged, this, &TMULTIP::showPage);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, [this] { turnPage(-1); });
    connect(m_ui->BitBtn3, &QPushButton::clicked, this, [this] { turnPage(1); });
    connect(m_ui->SelectB, &QPushButton::clicked, this, &TMULTIP::SelectBClick);
    connect(m_ui->CLOSEB1, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->BitBtn21, &QPushButton::clicked, this, &TMULTIP::BitBtn21Click);
    connect(m_ui->VIEWLOGO, &QPushButton::clicked, this, &TMULTIP::VIEWLOGOClick);
    // textEdited leaves out setText(), so filling the field from code does not run
    // LOGOFILENChange().
    connect(m_ui->LOGOFILEN, &QLineEdit::textEdited, this, &TMULTIP::LOGOFILENChange);
    finishCreation();
    // As the window's own texts, in Russian from its creation on.
    showUnitCaptions(RussianLanguage);
    // currentChanged comes only when the page changes, so the note of the first page is set by a
    // direct call.
    showPage(0);
}

TMULTIP::~TMULTIP() = default;

// The unit choices show the unit captions of the main window, which every
// view of a unit shows.
void TMULTIP::showUnitCaptions(int languageNumber)
{
    // Stops at Power: Currency and Notation are not unit groups. A code without a caption keeps
    // the button's text.
    for (int group = FanPressure; group <= Power; ++group) {
        const QList<QAbstractButton*>& choices = m_choices.at(group);
        for (int code = 0; code < choices.size(); ++code)
            if (const char* english = unitChoiceCaption(UnitChoice(group), code))
                choices.at(code)->setText(unitText(QString::fromUtf8(english), languageNumber));
    }
}

// Refills the widgets from the state each time, so memo texts edited and then left with CLOSEB1 do
// not come back on the next show.
void TMULTIP::showEvent(QShowEvent* event)
{
    const int languageNumber = languageNumberFor(appState().Language);
    translation().setLanguage(languageNumber);
    showUnitCaptions(languageNumber);
    showState();
    ProgramDialog::showEvent(event);
}

// Does not test which widget was clicked: the constructor installs the filter on the logo preview
// and the report sketch, and both open the logo window. A filter on a further widget would need a
// test of watched.
bool TMULTIP::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        VIEWLOGOClick();
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

// Gives showState() and takeState() the same order, so L1 belongs to L[0] and L9 to L[8].
std::array<QCheckBox*, 9> TMULTIP::optionBoxes() const
{
    const Ui::TMULTIP& ui = *m_ui;
    return { ui.L1, ui.L2, ui.L3, ui.L4, ui.L5, ui.L6, ui.L7, ui.L8, ui.L9 };
}

void TMULTIP::showState()
{
    const SettingsWindowState& state = appState().SettingsWindow;
    const Ui::TMULTIP& ui = *m_ui;
    const std::array<QCheckBox*, 9> options = optionBoxes();
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i]->setChecked(state.L[i]);
    ui.LE1->setChecked(state.LE1);
    ui.RE1->setChecked(state.RE1);
    ui.OutlookActive->setChecked(state.OutlookActive);
    ui.LanguageCombo->setCurrentIndex(state.LanguageCombo);
    ui.LanguageCombo->setEnabled(state.choicesEnabled);

    // Listed in the order of Group, since the loop below uses the group number as the index.
    const std::array<int, 7> chosen { state.FP, state.FF, state.PP, state.PF, state.PW, state.CUR,
        state.U };
    for (int group = FanPressure; group <= Notation; ++group) {
        check(m_choices.at(group), chosen[std::size_t(group)]);
        for (QAbstractButton* choice : m_choices.at(group))
            choice->setEnabled(state.choicesEnabled);
    }
    ui.CURRCUSTOM->setText(state.CURRCUSTOM);
    showCustomCurrency();

    ui.LOGOFILEN->setText(state.LOGOFILEN);
    ui.LOGOFILEN->setToolTip(appState().LogoFileName);
    // Reads appState().LogoFileName, not the text just put into LOGOFILEN.
    loadPreview(true);
    ui.CompanyInfo->setPlainText(state.CompanyInfo);
    ui.PRBY->setPlainText(state.PRBY);
    // If this changes the page, showPage() runs and stores the same number again; if not, the note
    // already fits the page.
    ui.SettingsPages->setCurrentIndex(state.page);
}

// The counterpart of showState() for the values the user edits here. A group with no checked
// button is stored as -1, which check() later ignores.
void TMULTIP::takeState()
{
    SettingsWindowState& state = appState().SettingsWindow;
    const Ui::TMULTIP& ui = *m_ui;
    const std::array<QCheckBox*, 9> options = optionBoxes();
    for (std::size_t i = 0; i < options.size(); ++i)
        state.L[i] = options[i]->isChecked();
    state.LE1 = ui.LE1->isChecked();
    state.RE1 = ui.RE1->isChecked();
    state.FP = checkedIndex(m_choices.at(FanPressure));
    state.FF = checkedIndex(m_choices.at(FanFlow));
    state.PP = checkedIndex(m_choices.at(PumpPressure));
    state.PF = checkedIndex(m_choices.at(PumpFlow));
    state.PW = checkedIndex(m_choices.at(Power));
    state.CUR = checkedIndex(m_choices.at(Currency));
    state.U = checkedIndex(m_choices.at(Notation));
    state.CURRCUSTOM = ui.CURRCUSTOM->text();
    state.LOGOFILEN = ui.LOGOFILEN->text();
    state.CompanyInfo = ui.CompanyInfo->toPlainText();
    state.PRBY = ui.PRBY->toPlainText();
}

// Storing the page lets turnPage() go on from a tab the user clicked. Pages count from 0, so the
// first two show no note.
void TMULTIP::showPage(int page)
{
    appState().SettingsWindow.page = page;
    // The units, currency and notation pages carry the note.
    m_ui->MainMenuNote->setVisible(page >= 2);
}

// The state moves first and the tabs follow it. The signal this causes brings the same page back
// to showPage(), so nothing turns twice.
void TMULTIP::turnPage(int step)
{
    TurnSettingsPage(step);
    m_ui->SettingsPages->setCurrentIndex(appState().SettingsWindow.page);
}

// Called after ChooseCurrency() and from showState(), so the field follows the flag; its text is
// kept while it is disabled.
void TMULTIP::showCustomCurrency()
{
    m_ui->CURRCUSTOM->setEnabled(appState().SettingsWindow.customCurrencyEnabled);
}

// The preview shows the picture of the logo file name. Without such a file
// it hides when the window opens; a file that is no picture (or a name still
// being typed) leaves it as it was.
void TMULTIP::loadPreview(bool hideWithoutFile)
{
    const QString fileName = appState().LogoFileName;
    if (!QFileInfo(fileName).isFile()) {
        if (hideWithoutFile)
            m_ui->LOGOPREVIEW->hide();
        return;
    }
    const QImage picture = readCompanyLogo(fileName);
    if (picture.isNull())
        return;
    // Fits the picture into the label without distortion: a 400 x 400 picture in a 200 x 100 label
    // becomes 100 x 100.
    m_ui->LOGOPREVIEW->setPixmap(QPixmap::fromImage(picture).scaled(
        m_ui->LOGOPREVIEW->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_ui->LOGOPREVIEW->show();
}

void TMULTIP::SelectBClick()
{
    // SaveSettings() is given only the store, so the edited values have to be in the state before
    // it runs.
    takeState();
    RegistryStore settings(RegistryStore::SettingsKey);
    SaveSettings(settings);
    accept();
}

void TMULTIP::BitBtn21Click()
{
    m_services.showHelp(helpFilePath(), QStringLiteral("C04"));
}

// Reached from the button and from eventFilter(). The name goes to the logo window through
// LogoFileName, and LogoAccepted tells afterwards whether to take over the name it left there.
void TMULTIP::VIEWLOGOClick()
{
    AppState& state = appState();
    state.LogoFileName = m_ui->LOGOFILEN->text();
    m_services.showProgramDialog(ProgramDialogKind::CompanyLogo);
    if (state.LogoAccepted) {
        m_ui->LOGOFILEN->setText(state.LogoFileName);
        // setText() does not fire textEdited, so the preview has to be loaded here.
        loadPreview(false);
    }
    m_ui->LOGOFILEN->setToolTip(state.LogoFileName);
}

// Runs on each edit of the field and changes the shared name at once. A half-typed name that is no
// file keeps the last picture, because loadPreview() is told not to hide it.
void TMULTIP::LOGOFILENChange(const QString& text)
{
    appState().LogoFileName = text;
    loadPreview(false);
}
