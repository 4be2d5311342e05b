#pragma once

#include "tools/decoder-sim/image_layouts.h"

#include <QByteArray>
#include <QString>

// Builds a decoder's memory image for tests: zero-filled at the family's size (512 or 1024 data
// bytes), CV values placed by the simulator's image layouts (never by the program's own maps, which
// the tests check), and setters for the bytes that the decoders read besides the CVs. Positions
// count from 1, as the decoders address them.
class ImageBuilder
{
  public:
    // The family by the program's number for it (decoder_typ: 0 to 8, 57, 80, 81).
    explicit ImageBuilder(int decoderTyp);

    // Each byte p gets a value derived from p, so that a line or cell can be traced to its byte.
    ImageBuilder& fillPattern();

    // Sets the byte the family's layout gives the CV (a CV without a byte is a test error).
    ImageBuilder& cv(int cv, int value);
    ImageBuilder& byte(int position, int value);
    // Consecutive bytes from `position`, one per character (Latin-1).
    ImageBuilder& text(int position, const QByteArray& characters);
    // A high byte at `position` and the low byte behind it.
    ImageBuilder& word(int position, int value);

    // The identification block, bytes 481 to 512: four texts of eight characters (shorter ones
    // are padded with blanks).
    ImageBuilder& kennung(const QByteArray& text1, const QByteArray& text2, const QByteArray& text3,
                          const QByteArray& signature);
    // A dated firmware signature: letter, year code, serial digit, day code (BCD), serial digit,
    // month code and the two closing characters.
    ImageBuilder& signatur(char letter, int yearCode, char serial1, int dayCode, char serial2, int monthCode,
                           const QByteArray& rest);

    // The version bytes the read-out takes before a vehicle decoder runs.
    ImageBuilder& sublevel(int value) { return byte(72, value); }
    ImageBuilder& firmware(int value) { return byte(73, value); }
    ImageBuilder& byte80(int value) { return byte(80, value); }
    ImageBuilder& listenVersion(int value) { return byte(192, value); }
    // Bytes 1 and 2 adding up to 184 (the newer layout) or not.
    ImageBuilder& layout184(bool newer);
    // Readings a battery decoder takes as plausible, so that its read completes without a
    // warning: a first and a second measurement (bytes 929 and 865) and five voltage thresholds.
    ImageBuilder& batteryReadings();

    int at(int position) const;
    int size() const { return int(data_.size()); }
    // The data bytes alone.
    const QByteArray& data() const { return data_; }
    // The reply to "ER": the data bytes and the check byte (their sum modulo 256).
    QByteArray reply() const;

  private:
    layouts::Layout layout_;
    QByteArray data_;
};
