#pragma once

#include "gui/dialogs/ProgramDialog.h"

#include <QList>
#include <array>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QPlainTextEdit;
class Services;
namespace Ui {
class TMULTIP;
}

// The program's settings ("Properties"): preferences, report layout, units,
// currency and number notation, on five pages. A view of
// appState().SettingsWindow: it shows that state when it opens, and Save and
// Exit hands the controls back to be saved.
class TMULTIP : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TMULTIP(Services& services, QWidget* parent = nullptr);
    ~TMULTIP() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QCheckBox*, 9> optionBoxes() const; // L1..L9
    void showUnitCaptions(int languageNumber);
    void showState();
    void takeState();
    void showPage(int page);
    void turnPage(int step);
    void showCustomCurrency();
    void loadPreview(bool hideWithoutFile);
    void SelectBClick();
    void BitBtn21Click(); // help
    void VIEWLOGOClick();
    void LOGOFILENChange(const QString& text);

    std::unique_ptr<Ui::TMULTIP> m_ui;
    Services& m_services;
    QList<QList<QAbstractButton*>> m_choices; // the unit groups, currency, notation
};
