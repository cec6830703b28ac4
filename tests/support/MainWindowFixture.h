#pragma once

#include "core/app/AppState.h"
#include "core/analysis/GlobalState.h"
#include "gui/mainwindow/TFANFORM.h"
#include "support/ScriptedServices.h"
#include "support/TemporarySettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <memory>

// A freshly started program for one test: private settings (no first-start
// prompt), scripted services, the global state at its start values and the
// main window created and shown in English.
class MainWindowFixture
{
public:
    // `startFile` is the file named on the command line.
    void start(const QString& startFile = {})
    {
        if (!m_settings)
            m_settings = std::make_unique<TemporarySettings>();
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELMORA/KRV"),
            QStringLiteral("SETUP"))
            .setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));
        m_window.reset();
        m_services = std::make_unique<ScriptedServices>();
        resetGlobalState();
        appState().StartFileName = startFile;
        appState().DecimalChar = QLatin1Char('.');
        appState().ThousandChar = QLatin1Char(',');
        m_window = std::make_unique<TFANFORM>(*m_services);
        m_window->show();
        m_window->analysis().chooseLanguage(EnglishLanguage);
    }

    // The program ends; the settings stay for the next start.
    void stop()
    {
        if (m_window)
            m_window->analysis().state().Modified = false;
        m_window.reset();
        m_services.reset();
    }

    void finish()
    {
        stop();
        m_settings.reset();
    }

    TFANFORM& window() const { return *m_window; }
    ScriptedServices& services() const { return *m_services; }

    template<class T = QWidget> T* get(const QString& name) const
    {
        T* widget = m_window->findChild<T*>(name);
        if (!widget)
            qFatal("no component %s", qPrintable(name));
        return widget;
    }
    template<class T = QWidget> T* get(const char* name) const
    {
        return get<T>(QLatin1String(name));
    }

    QString text(const char* name) const
    {
        if (auto* field = m_window->findChild<QLineEdit*>(QLatin1String(name)))
            return field->text();
        return get<QLabel>(name)->text();
    }
    bool checked(const char* name) const { return get<QAbstractButton>(name)->isChecked(); }

    // Types a text into a field and leaves it, so its exit check runs.
    void enter(const char* name, const QString& text) const
    {
        auto* field = get<QLineEdit>(name);
        field->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }

private:
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<ScriptedServices> m_services;
    std::unique_ptr<TFANFORM> m_window;
};
