#pragma once

#include <QString>
#include <memory>

class QSettings;

// The per-user settings of the program: application "Ordavi", section "Parameter".
class SettingsStore
{
  public:
    SettingsStore();
    // A store kept in the given file (tests keep each case apart this way).
    explicit SettingsStore(const QString& iniFile);
    ~SettingsStore();

    bool contains(const QString& key) const;
    QString value(const QString& key, const QString& fallback = {}) const;
    void setValue(const QString& key, const QString& value);

  private:
    std::unique_ptr<QSettings> settings_;
};
