#include "core/settings/RegistryStore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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

// The settings of a key; none when they cannot be kept (the store then reads
// the defaults and writes nothing).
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
    parts.prepend(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString fileName
        = parts.join(QLatin1Char('/')) + QLatin1Char('/') + application + QStringLiteral(".ini");
    // Only a file is read: a folder, a pipe or a device in its place would
    // fail or wait for ever.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        return nullptr;
    return std::make_unique<QSettings>(fileName, QSettings::IniFormat);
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
        // A file with lines that could not be read is written anew from the
        // rest: only a store that could not be written is not ok.
        m_ok = m_settings != nullptr;
        if (m_settings) {
            m_settings->sync();
            m_ok = m_settings->status() != QSettings::AccessError;
        }
        m_settings.reset();
    }
}

QVariant RegistryStore::value(const QString& key)
{
    return m_settings ? m_settings->value(key) : QVariant();
}

static QString path(const QString& section, const QString& name)
{
    return section + QLatin1Char('/') + name;
}

QString RegistryStore::readString(
    const QString& section, const QString& name, const QString& defaultValue)
{
    Access access(*this);
    const QVariant stored = value(path(section, name));
    if (!stored.isValid())
        return defaultValue;
    return stored.toString();
}

bool RegistryStore::readBoolean(const QString& section, const QString& name, bool defaultValue)
{
    Access access(*this);
    const QVariant stored = value(path(section, name));
    if (!stored.isValid())
        return defaultValue;
    return stored.toString().startsWith(QLatin1Char('1'));
}

int RegistryStore::readInteger(const QString& section, const QString& name, int defaultValue)
{
    Access access(*this);
    bool ok = false;
    const int number = value(path(section, name)).toString().trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

void RegistryStore::writeString(const QString& section, const QString& name, const QString& value)
{
    Access access(*this);
    // A value the store already holds is not written again, so that a start
    // that changes nothing leaves the store's file as it is.
    const QString key = path(section, name);
    if (!m_settings || (m_settings->contains(key) && m_settings->value(key).toString() == value))
        return;
    m_settings->setValue(key, value);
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
