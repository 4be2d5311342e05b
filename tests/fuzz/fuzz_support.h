#pragma once

#include "app/context.h"
#include "platform/declining_ui.h"
#include "platform/settings_store.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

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

// A kind of decoder whose read-out amends its main file with supplement files.
struct FuzzDecoder
{
    int typ, firmware, byte80, xtSubversion, language;
};

// A fresh program state that stands as after identifying the decoder.
struct IdentifiedState : FuzzState
{
    explicit IdentifiedState(const FuzzDecoder& decoder);
};

// Writes `bytes` as every supplement file named; an empty name is none.
void writeSupplements(std::initializer_list<QString> names, const QByteArray& bytes);

// The family codes the program knows; index by a byte of the input with familyCode(byte).
int familyCode(std::uint8_t selector);
