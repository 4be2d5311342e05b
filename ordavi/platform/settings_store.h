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
    // Stores the value and writes the store through; false when it could not be written (a
    // folder or file that cannot be written). A failure is also kept for takeWriteFailure(). A
    // value equal to the stored one is left as it is, without a write.
    bool setValue(const QString& key, const QString& value);

    // True when a write failed since the last call, so that a series of writes is reported once.
    bool takeWriteFailure();
    // Where the settings are kept, for the report of a failed write.
    QString location() const;

  private:
    std::unique_ptr<QSettings> settings_;
    bool writeFailed_ = false;
};
