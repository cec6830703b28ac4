#pragma once

#include "core/settings/SettingKeys.h"

#include <QString>
#include <memory>

class QSettings;
class QVariant;

// A per-user store of string values under one key, addressed by section and
// name. On Windows the key lives in the registry under HKEY_CURRENT_USER;
// elsewhere in an INI file under the user's config folder
// ("SOFTWARE\VELMORA\KRV\SETUP" becomes VELMORA/KRV/SETUP.ini). A store that
// cannot be read gives the defaults; one whose place holds something other
// than a file (a folder, a pipe) is not touched and keeps nothing.
// Every value is stored as text: booleans as "1" or "0", integers as decimals.
// Opening is counted: a group of reads or writes sits between open() and
// close(), and nested opens need as many closes; a value read or written
// while the store is closed opens it for that one access.
class RegistryStore
{
public:
    static const QString SettingsKey; // SOFTWARE\VELMORA\AMPEL\SETUP
    static const QString MainWindowKey; // SOFTWARE\VELMORA\KRV\SETUP

    explicit RegistryStore(QString key);
    ~RegistryStore();

    const QString& key() const { return m_key; }

    void open();
    void close();
    int openCount() const { return m_openCount; }

    bool readBoolean(const QString& section, const QString& name, bool defaultValue);
    int readInteger(const QString& section, const QString& name, int defaultValue);
    QString readString(
        const QString& section, const QString& name, const QString& defaultValue = {});

    void writeBoolean(const QString& section, const QString& name, bool value);
    void writeInteger(const QString& section, const QString& name, int value);
    void writeString(const QString& section, const QString& name, const QString& value);

    // The values of the key table, with their defaults and range.
    bool read(const StoredFlag& value);
    int read(const StoredCode& value);
    QString read(const StoredText& value, const QString& defaultValue = {});
    void write(const StoredFlag& value, bool flag);
    void write(const StoredCode& value, int code);
    void write(const StoredText& value, const QString& text);

    // The store's status after the last close: false when it could not be written.
    bool ok() const { return m_ok; }

private:
    class Access;
    // The stored value of "section/name"; invalid when there is none.
    QVariant value(const QString& key);

    QString m_key;
    int m_openCount = 0;
    std::unique_ptr<QSettings> m_settings;
    bool m_ok = true;
};
