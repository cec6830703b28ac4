#include "core/settings/RegistryStore.h"

#include <QSettings>

const QString RegistryStore::SettingsKey = QStringLiteral("SOFTWARE\\VELMORA\\AMPEL\\SETUP");
const QString RegistryStore::MainWindowKey = QStringLiteral("SOFTWARE\\VELMORA\\KRV\\SETUP");

// Opens the store for one access when nobody has opened it.
class RegistryStore::Access
{
public:
    explicit Access(RegistryStore& store)
        : m_store(store)
    {
        m_store.open();
    }
    ~Access() { m_store.close(); }
    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;

private:
    RegistryStore& m_store;
};

static std::unique_ptr<QSettings> createSettings(const QString& key)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\") + key, QSettings::NativeFormat);
#else
    // SOFTWARE\VELMORA\KRV\SETUP -> <user config>/VELMORA/KRV/SETUP.ini
    QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty()
        && parts.front().compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    const QString application = parts.isEmpty() ? QStringLiteral("SETUP") : parts.takeLast();
    const QString organization = parts.join(QLatin1Char('/'));
    return std::make_unique<QSettings>(
        QSettings::IniFormat, QSettings::UserScope, organization, application);
#endif
}

RegistryStore::RegistryStore(QString key)
    : m_key(std::move(key))
{
}

RegistryStore::~RegistryStore() = default;

void RegistryStore::open()
{
    if (m_openCount++ == 0)
        m_settings = createSettings(m_key);
}

void RegistryStore::close()
{
    if (m_openCount == 0)
        return;
    if (--m_openCount == 0) {
        m_settings->sync();
        m_ok = m_settings->status() == QSettings::NoError;
        m_settings.reset();
    }
}

QSettings& RegistryStore::settings()
{
    return *m_settings;
}

static QString path(const QString& section, const QString& name)
{
    return section + QLatin1Char('/') + name;
}

QString RegistryStore::readString(
    const QString& section, const QString& name, const QString& defaultValue)
{
    Access access(*this);
    const QVariant value = settings().value(path(section, name));
    if (!value.isValid())
        return defaultValue;
    return value.toString();
}

bool RegistryStore::readBoolean(const QString& section, const QString& name, bool defaultValue)
{
    Access access(*this);
    const QVariant value = settings().value(path(section, name));
    if (!value.isValid())
        return defaultValue;
    return value.toString().startsWith(QLatin1Char('1'));
}

int RegistryStore::readInteger(const QString& section, const QString& name, int defaultValue)
{
    Access access(*this);
    bool ok = false;
    const int value = settings().value(path(section, name)).toString().trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

void RegistryStore::writeString(const QString& section, const QString& name, const QString& value)
{
    Access access(*this);
    // A value the store already holds is not written again, so that a start
    // that changes nothing leaves the store's file as it is.
    const QString key = path(section, name);
    if (settings().contains(key) && settings().value(key).toString() == value)
        return;
    settings().setValue(key, value);
}

void RegistryStore::writeBoolean(const QString& section, const QString& name, bool value)
{
    writeString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void RegistryStore::writeInteger(const QString& section, const QString& name, int value)
{
    writeString(section, name, QString::number(value));
}

bool RegistryStore::read(const StoredFlag& value)
{
    return readBoolean(
        QLatin1String(value.section), QLatin1String(value.name), value.defaultValue);
}

int RegistryStore::read(const StoredCode& value)
{
    const int code
        = readInteger(QLatin1String(value.section), QLatin1String(value.name), value.defaultValue);
    return code >= 0 && code <= value.last ? code : 0;
}

QString RegistryStore::read(const StoredText& value, const QString& defaultValue)
{
    return readString(QLatin1String(value.section), QLatin1String(value.name), defaultValue);
}

void RegistryStore::write(const StoredFlag& value, bool flag)
{
    writeBoolean(QLatin1String(value.section), QLatin1String(value.name), flag);
}

void RegistryStore::write(const StoredText& value, const QString& text)
{
    writeString(QLatin1String(value.section), QLatin1String(value.name), text);
}

void RegistryStore::write(const StoredCode& value, int code)
{
    writeInteger(QLatin1String(value.section), QLatin1String(value.name), code);
}
