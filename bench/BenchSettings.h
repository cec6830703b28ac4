#pragma once

#include <QSettings>
#include <QTemporaryDir>

// A private settings folder for one benchmark, with the desktop program's
// first start already done, so that nothing waits on the first-start prompt
// and the user's own settings stay untouched.
class BenchSettings
{
public:
    BenchSettings()
    {
        qputenv("XDG_CONFIG_HOME", m_folder.path().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELMORA/KRV"),
            QStringLiteral("SETUP"))
            .setValue(QStringLiteral("PRG/MC"), QStringLiteral("0"));
    }

    bool valid() const { return m_folder.isValid(); }

private:
    QTemporaryDir m_folder;
};
