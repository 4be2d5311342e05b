/*
 * Tests the placing of CV values into bild_kopie and the loading of HEX images into it. The
 * ImageValues fixture fills a 1025-byte copy with 0xEE before each case and reports the changed
 * bytes as (position, value) pairs, so each case states exactly which bytes it expects to differ.
 * The ImageFile fixture builds a 512-byte image and writes it as a HEX file in the program folder
 * for lese_eeprom_hex to read back.
 */
#include "firmware/firmware_test_support.h"
#include "firmware/image_values.h"
#include "firmware/intel_hex.h"

#include <utility>
#include <vector>

namespace {

class ImageValues : public FirmwareTest
{
  protected:
    // (position counted from 1, value) of image bytes.
    using Bytes = std::vector<std::pair<int, int>>;

    // Each test starts from the blank copy; the table cases call blank() again before every case.
    ImageValues() { blank(); }

    void blank() { ctx.decoder.bild_kopie = QByteArray(1025, char(0xEE)); }

    // The bytes of the copy that differ from the blank copy's 0xEE, so that a failure names them; a
    // copy of another size shows as (0, its size).
    Bytes changedBytes() const
    {
        const QByteArray& image = ctx.decoder.bild_kopie;
        // A copy whose size changed cannot be compared byte by byte, so its size is reported as
        // the single pair (0, size).
        if (image.size() != 1025)
            return {{0, int(image.size())}};
        Bytes changed;
        for (int i = 0; i < image.size(); ++i) {
            if (quint8(image[i]) != 0xEE)
                changed.emplace_back(i + 1, quint8(image[i]));
        }
        return changed;
    }

    // Firmware 3 is the default; only the firmware 4 test passes 4, which changes where CV2, CV5
    // and the speed steps go.
    ImagePlacement current(int typ, int cv, const char* value, int firmware = 3)
    {
        ctx.decoder.decoder_typ = typ;
        ctx.decoder.firmware_nr = firmware;
        ctx.editor.cv_tabelle(cv, 2) = QString::fromLatin1(value);
        return cv_wert_in_image(ctx, cv);
    }
};

// Each case gives the positions it expects to change, counted from 1. {0, 70, "100"} writes 100 at
// position 1 and 184 - 100 = 84 at position 2; "184" and "0" check both ends of the step range.
TEST_F(ImageValues, CurrentValueLandsWhereTheFamilyReadsIt)
{
    const struct
    {
        int typ, cv;
        const char* value;
        std::initializer_list<std::pair<int, int>> changes;
    } cases[] = {
        {0, 1, "3", {{71, 3}}},
        {8, 1, "3", {{71, 3}}},
        {57, 1, "3", {{71, 3}}},
        {0, 22, "9", {{62, 9}}},
        {0, 138, "17", {{343, 17}}},
        {8, 138, "17", {{769, 17}}}, // MV07 and MV08 keep CV138 on at CV + 631
        {7, 200, "5", {{831, 5}}},
        {80, 1, "12", {{471, 12}}}, // the XT module's own positions
        {80, 100, "12", {{1, 12}}}, // no speed step there: no complement
        {81, 59, "4", {{222, 4}}},
        {0, 70, "100", {{1, 100}, {2, 84}}},
        {0, 70, "184", {{1, 184}, {2, 0}}},
        {0, 70, "0", {{1, 0}, {2, 184}}},
        {6, 97, "50", {{55, 50}, {56, 134}}},
        {7, 5, "100", {{1, 100}, {2, 84}}}, // CV5 and step 28 share a byte
        {8, 2, "30", {{55, 30}, {56, 154}}},
    };
    // blank() before each case keeps one case's bytes from showing up in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "typ " << c.typ << " CV" << c.cv);
        blank();
        EXPECT_EQ(current(c.typ, c.cv, c.value), ImagePlacement::Placed);
        EXPECT_EQ(changedBytes(), Bytes(c.changes));
    }
}

// Firmware variant 4 of the MV07 and MV08 reads CV2 from byte 794 and CV5 from byte 795, the bytes
// of CV163 and CV164, and scales its speed steps from a table of words: they have no byte.
TEST_F(ImageValues, Firmware4PlacesCv2AndCv5WhereItReadsThem)
{
    const struct
    {
        int typ, cv;
        const char* value;
        std::initializer_list<std::pair<int, int>> changes;
    } cases[] = {
        {7, 2, "30", {{794, 30}}},     {8, 5, "200", {{795, 200}}}, {7, 163, "31", {{794, 31}}},
        {8, 164, "201", {{795, 201}}}, {7, 138, "17", {{769, 17}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "typ " << c.typ << " CV" << c.cv);
        blank();
        EXPECT_EQ(current(c.typ, c.cv, c.value, 4), ImagePlacement::Placed);
        EXPECT_EQ(changedBytes(), Bytes(c.changes));
    }
    blank();
    // Speed steps CV70 and CV97 under firmware 4 have no position, so the copy stays blank.
    for (const int cv : {70, 97}) {
        EXPECT_EQ(current(8, cv, "100", 4), ImagePlacement::NoPosition) << "CV" << cv;
        EXPECT_EQ(changedBytes(), Bytes{}) << "CV" << cv;
    }
}

// CV24 and CV116 both map to index 175 here; whichever is placed last decides the byte, in either
// order.
TEST_F(ImageValues, SharedByteKeepsTheLastPlaced)
{
    ctx.editor.cv_tabelle(24, 2) = QStringLiteral("1");
    ctx.editor.cv_tabelle(116, 2) = QStringLiteral("2");
    cv_wert_in_image(ctx, 24);
    cv_wert_in_image(ctx, 116);
    EXPECT_EQ(quint8(ctx.decoder.bild_kopie[175]), 2);
    cv_wert_in_image(ctx, 24);
    EXPECT_EQ(quint8(ctx.decoder.bild_kopie[175]), 1);
}

// Type 99 is unknown and yields NoPosition; "200" for CV80, a speed step, lies above 184 even
// though it fits a byte.
TEST_F(ImageValues, WhatDoesNotFitChangesNothing)
{
    const struct
    {
        int typ, cv;
        const char* value;
        ImagePlacement result;
    } cases[] = {
        {0, 0, "1", ImagePlacement::NoPosition},   {0, 99, "1", ImagePlacement::NoPosition},
        {0, 117, "1", ImagePlacement::NoPosition}, {0, 140, "1", ImagePlacement::NoPosition},
        {0, 256, "1", ImagePlacement::NoPosition}, {99, 1, "1", ImagePlacement::NoPosition},
        {0, 1, "", ImagePlacement::NotANumber},    {0, 1, "abc", ImagePlacement::NotANumber},
        {0, 1, "2.5", ImagePlacement::NotANumber}, {0, 1, "256", ImagePlacement::OutOfRange},
        {0, 1, "-1", ImagePlacement::OutOfRange},  {0, 80, "200", ImagePlacement::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "typ " << c.typ << " CV" << c.cv << " " << c.value);
        EXPECT_EQ(current(c.typ, c.cv, c.value), c.result);
        EXPECT_EQ(changedBytes(), Bytes{});
    }
    // A 513-byte copy is far too short for CV138 of type 8 at position 769, so the result is
    // NoImage and the copy is unchanged.
    ctx.decoder.bild_kopie = QByteArray(513, '\0');
    EXPECT_EQ(current(8, 138, "1"), ImagePlacement::NoImage);
    EXPECT_EQ(ctx.decoder.bild_kopie, QByteArray(513, '\0'));
}

// Column 2 holds "1" while column 15 holds "33"; only the pending value may reach the image.
TEST_F(ImageValues, PendingValueIsPlacedLikewise)
{
    ctx.decoder.decoder_typ = 0;
    ctx.editor.cv_tabelle(22, 2) = QStringLiteral("1");
    ctx.editor.cv_tabelle(22, 15) = QStringLiteral("33");
    EXPECT_EQ(cv_neuwert_in_image(ctx, 22), ImagePlacement::Placed);
    EXPECT_EQ(changedBytes(), (Bytes{{62, 33}}));
    // CV23 has nothing in column 15, and an empty pending value is no number.
    EXPECT_EQ(cv_neuwert_in_image(ctx, 23), ImagePlacement::NotANumber); // no pending value
}

class ImageFile : public FirmwareTest
{
  protected:
    // Byte i is 255 - (i & 0xFF), so addresses 0 and 256 both hold 255, and no two neighbouring
    // bytes are equal.
    static QByteArray image512()
    {
        QByteArray bytes(512, '\0');
        for (int i = 0; i < 512; ++i)
            bytes[i] = char(255 - (i & 0xFF));
        return bytes;
    }
    static QByteArray hexFile(const QStringList& lines)
    {
        return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    }
};

// Only positions 1 to 512 take the file's bytes; the 513 bytes after them keep their 0x11.
TEST_F(ImageFile, ExportOfA512ByteImageFillsPositions1To512)
{
    writeBytes(program(QStringLiteral("EEPROM.hex")), hexFile(intelHexLines(image512())));
    ctx.decoder.bild_kopie = QByteArray(1025, char(0x11));

    EXPECT_EQ(lese_eeprom_hex(ctx, 0).status, ImageFileResult::Status::Read);

    EXPECT_EQ(ctx.decoder.bild_kopie.left(512), image512());
    EXPECT_EQ(ctx.decoder.bild_kopie.mid(512), QByteArray(513, char(0x11)));
}

// Swapping records 0 and 5 still yields the image, because records are placed by address; the text
// line after the end record is never read.
TEST_F(ImageFile, SecondFileByItsSelectorRecordsByAddressAndNoneBeyondTheEnd)
{
    QStringList lines = intelHexLines(image512());
    lines.swapItemsAt(0, 5);
    lines << QStringLiteral("not read after the end");
    writeBytes(program(QStringLiteral("EEPROM_04.hex")), hexFile(lines));

    EXPECT_EQ(lese_eeprom_hex(ctx, 4).status, ImageFileResult::Status::Read);

    EXPECT_EQ(ctx.decoder.bild_kopie, image512());
}

TEST_F(ImageFile, IncompleteOrFaultyFilesLeaveTheCopyAsItWas)
{
    ctx.decoder.bild_kopie = "kept";
    ASSERT_EQ(intelHexLines(image512()).size(), 33);
    QStringList missing = intelHexLines(image512());
    missing.removeAt(3);
    QStringList lower = intelHexLines(image512());
    lower[2] = lower[2].toLower();
    QStringList broken = intelHexLines(image512());
    broken[7].chop(1);

    writeBytes(program(QStringLiteral("EEPROM.hex")), hexFile(missing));
    EXPECT_EQ(lese_eeprom_hex(ctx, 0).status, ImageFileResult::Status::Incomplete);
    writeBytes(program(QStringLiteral("EEPROM.hex")), hexFile(broken));
    const ImageFileResult result = lese_eeprom_hex(ctx, 0);
    EXPECT_EQ(result.status, ImageFileResult::Status::Fault);
    EXPECT_EQ(result.line, 8);
    // Selector 1 names no file, and no EEPROM_04.hex was written in this test, so both yield
    // NoFile.
    EXPECT_EQ(lese_eeprom_hex(ctx, 1).status, ImageFileResult::Status::NoFile);
    EXPECT_EQ(lese_eeprom_hex(ctx, 4).status, ImageFileResult::Status::NoFile);
    EXPECT_EQ(ctx.decoder.bild_kopie, QByteArray("kept"));

    // Lower-case digits are digits all the same.
    writeBytes(program(QStringLiteral("EEPROM.hex")), hexFile(lower));
    EXPECT_EQ(lese_eeprom_hex(ctx, 0).status, ImageFileResult::Status::Read);
    EXPECT_EQ(ctx.decoder.bild_kopie, image512());
}

} // namespace
