/*
 * Wraps QSettings so that every key sits in the Parameter section, either of the default Ordavi
 * settings or of a given ini file. A changed value is synced to disk at once. A failed write sets
 * a flag that takeWriteFailure returns once and clears; a value already stored is not written
 * again.
 */
#include "platform/settings_store.h"

#include <QSettings>
#include <utility>

namespace {
QString keyOf(const QString& key)
{
    // For example, "Com_Port" is stored as "Parameter/Com_Port".
    return QStringLiteral("Parameter/") + key;
}
} // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QStringLiteral("Ordavi"), QStringLiteral("Ordavi")))
{
}

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::contains(const QString& key) const
{
    return settings_->contains(keyOf(key));
}

QString SettingsStore::value(const QString& key, const QString& fallback) const
{
    return settings_->value(keyOf(key), fallback).toString();
}

bool SettingsStore::setValue(const QString& key, const QString& value)
{
    // Every write goes to the disk at once; a value stored already needs none, and the start-up
    // sets several that rarely change.
    if (settings_->contains(keyOf(key)) && settings_->value(keyOf(key)).toString() == value)
        return true;
    settings_->setValue(keyOf(key), value);
    settings_->sync();
    // The status reflects the sync just done, so a folder in the file's place shows here as an
    // error.
    const bool written = settings_->status() == QSettings::NoError;
    // The flag stays set through later successful writes until takeWriteFailure takes it.
    writeFailed_ = writeFailed_ || !written;
    return written;
}

bool SettingsStore::takeWriteFailure()
{
    return std::exchange(writeFailed_, false);
}

QString SettingsStore::location() const
{
    return settings_->fileName();
}
