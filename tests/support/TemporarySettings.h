/*
 * Redirects the process-wide settings and data locations for as long as one object lives, then
 * puts the two environment variables back. Create it before the QSettings objects that should use
 * the folder, since a changed path does not reach existing ones.
 */
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>

// Points the per-user settings (the user's config folder) and the user's
// data folder (where the recovery file is kept) at a fresh temporary folder
// for one test.
class TemporarySettings
{
public:
    TemporarySettings()
        : m_configHome(qgetenv("XDG_CONFIG_HOME"))
        , m_hadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
        , m_dataHome(qgetenv("XDG_DATA_HOME"))
        , m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    ~TemporarySettings()
    {
        // Runs before the members are destroyed, so the variables no longer name the folder when
        // it is removed.
        restore("XDG_CONFIG_HOME", m_configHome, m_hadConfigHome);
        restore("XDG_DATA_HOME", m_dataHome, m_hadDataHome);
    }

    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    QString path() const { return m_dir.path(); }

private:
    static void restore(const char* name, const QByteArray& value, bool wasSet)
    {
        // qgetenv gives an empty array for an unset and for an empty variable alike; the flag
        // tells them apart.
        if (wasSet)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    QTemporaryDir m_dir;
    QByteArray m_configHome;
    bool m_hadConfigHome;
    QByteArray m_dataHome;
    bool m_hadDataHome;
};
