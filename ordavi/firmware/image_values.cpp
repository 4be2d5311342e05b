/*
 * Writes CV values from the editor table into bild_kopie at the image position that the decoder
 * family's map gives, and loads a 512-byte image from a HEX file in the program folder. place does
 * the work for both the current and the pending value. It checks the position, the length of the
 * copy, the number and its range before writing any byte, so a rejected value leaves the copy
 * unchanged. lese_eeprom_hex reads the file through readIntelHex and copies it into bild_kopie
 * only when every byte is given.
 */
#include "firmware/image_values.h"

#include "app/context.h"
#include "image/cv_maps.h"
#include "platform/program_folder.h"

#include <QFile>

namespace {

constexpr int kStepSum = 184; // a speed-step byte and the byte after it add up to this
// Speed-step positions are the odd ones from 1 to this one, each followed by its complement byte.
constexpr int kLastStepPosition = 55;
constexpr int kImageFileBytes = 512;

// Only decoder types 0 to 8 and 57 get the speed-step complement.
bool isVehicleDecoder(int decoderTyp)
{
    return (decoderTyp >= 0 && decoderTyp <= 8) || decoderTyp == 57;
}

ImagePlacement place(Context& ctx, int cv, int column)
{
    const int typ = ctx.decoder.decoder_typ;
    // A CV outside the table's rows gets position 0, so it lands in NoPosition like a CV the map
    // has no byte for.
    const int position =
        cv >= 0 && cv < CvTable::rows ? positionIn(decoderMapFor(typ, ctx.decoder.firmware_nr), cv) : 0;
    if (position <= 0)
        return ImagePlacement::NoPosition;
    // CV70 of type 0 has position 1, an odd position no greater than 55, so it is a step and
    // writes positions 1 and 2.
    const bool step = isVehicleDecoder(typ) && position % 2 == 1 && position <= kLastStepPosition;
    QByteArray& image = ctx.decoder.bild_kopie;
    // A step also writes index `position`, so it needs one byte more: position 55 needs a copy of
    // 56 bytes.
    if (image.size() < position + (step ? 1 : 0))
        return ImagePlacement::NoImage;
    bool number = false;
    // Trimming lets " 12 " read as 12; toInt refuses "2.5", "abc" and the empty text.
    const int value = ctx.editor.cv_tabelle(cv, column).trimmed().toInt(&number);
    if (!number)
        return ImagePlacement::NotANumber;
    if (value < 0 || value > (step ? kStepSum : 255))
        return ImagePlacement::OutOfRange;
    image[position - 1] = char(value);
    // "100" at position 1 leaves 100 in index 0 and 184 - 100 = 84 in index 1.
    if (step)
        image[position] = char(kStepSum - value);
    return ImagePlacement::Placed;
}

} // namespace

ImagePlacement cv_wert_in_image(Context& ctx, int cv)
{
    return place(ctx, cv, 2);
}

ImagePlacement cv_neuwert_in_image(Context& ctx, int cv)
{
    return place(ctx, cv, 15);
}

ImageFileResult lese_eeprom_hex(Context& ctx, int selector)
{
    ImageFileResult result;
    // Only selectors 0 and 4 name a file; any other selector yields NoFile without touching the
    // disk.
    const QString name = selector == 0   ? QStringLiteral("EEPROM.hex")
                         : selector == 4 ? QStringLiteral("EEPROM_04.hex")
                                         : QString();
    QFile file(name.isEmpty() ? QString() : programFile(name));
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        result.status = ImageFileResult::Status::NoFile;
        return result;
    }
    const HexImage image = readIntelHex(file.readAll(), 0, kImageFileBytes);
    if (!image.ok()) {
        result.status = ImageFileResult::Status::Fault;
        result.fault = image.fault;
        result.line = image.line;
        return result;
    }
    // Overlaps are already refused by the reader, so 512 set bits mean each address 0 to 511 was
    // given exactly once.
    if (image.given.count(true) != kImageFileBytes) {
        result.status = ImageFileResult::Status::Incomplete;
        return result;
    }
    QByteArray& copy = ctx.decoder.bild_kopie;
    // A shorter copy grows to 512 bytes; a longer one keeps its bytes beyond position 512
    // untouched.
    if (copy.size() < kImageFileBytes)
        copy.resize(kImageFileBytes);
    copy.replace(0, kImageFileBytes, image.bytes);
    return result;
}
