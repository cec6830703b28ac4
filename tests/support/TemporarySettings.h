#pragma once

#include <QSettings>
#include <QTemporaryDir>

// Points the per-user settings at a fresh temporary folder for one test.
class TemporarySettings
{
public:
    TemporarySettings()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
