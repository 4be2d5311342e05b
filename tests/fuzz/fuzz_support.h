#pragma once

#include "app/context.h"
#include "platform/declining_ui.h"
#include "platform/settings_store.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a scratch folder that lives for the whole run, and a fresh
// program state per input with nobody in front of it.

// The scratch folder (in memory where the machine has /dev/shm).
QString scratchFolder();

// Writes `bytes` as file `name` of the scratch folder and returns its path.
QString writeScratchFile(const QString& name, const QByteArray& bytes);

// The fuzzer's input as bytes.
inline QByteArray inputBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The settings store of the whole run, in the scratch folder.
SettingsStore& scratchSettings();

// A fresh Context for one input, with nobody in front of it.
struct FuzzState
{
    DecliningUi ui;
    Context ctx{ui, scratchSettings()};
};

// The family codes the program knows; index by a byte of the input with familyCode(byte).
int familyCode(std::uint8_t selector);
