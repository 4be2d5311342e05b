#include "platform/settings_store.h"

#include <QSettings>

namespace {
QString keyOf(const QString& key)
{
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

void SettingsStore::setValue(const QString& key, const QString& value)
{
    settings_->setValue(keyOf(key), value);
    settings_->sync();
}
