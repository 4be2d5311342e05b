// The explanation files: one input is read by the shared reader, and by the read-out as the main
// file of a kind of decoder that amends its explanations, with every supplement file (and the
// file of the CV160 block) the same input. The input's length chooses the decoder. The read
// shows each CV's explanation from the table.
#include "formats/explanation_file.h"
#include "readout/explanation_reading.h"
#include "readout/readout_display.h"
#include "readout/supplement_files.h"
#include "tests/fuzz/fuzz_support.h"

#include <memory>

namespace {
struct Decoder
{
    int typ, firmware, xtSubversion, language;
};

// Without firmware, with the built-in rows of CV22 and CV56, lane control, tachometer, and the
// receiver of sub-version 43.
constexpr Decoder kDecoders[] = {
    {5, 0, 0, 1}, {7, 2, 0, 1}, {8, 5, 0, 2}, {7, 6, 0, 3}, {8, 7, 0, 1}, {80, 1, 43, 1},
};

void writeSupplement(const QString& name, const QByteArray& bytes)
{
    if (!name.isEmpty())
        writeScratchFile(name, bytes);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString path = writeScratchFile(QStringLiteral("explanations.txt"), bytes);
    {
        auto table = std::make_unique<ExplanationTable>();
        readExplanationFile(path, *table);
    }
    const Decoder& d = kDecoders[size % std::size(kDecoders)];
    writeSupplement(laneControlExplanationFile(d.typ, d.language), bytes);
    writeSupplement(tachoExplanationFile(d.typ), bytes);
    writeSupplement(receiverReplacementExplanationFile(d.language), bytes);

    FuzzState state;
    Context& ctx = state.ctx;
    ctx.decoder.decoder_typ = d.typ;
    ctx.decoder.firmware_nr = d.firmware;
    ctx.decoder.xt_unterversion = d.xtSubversion;
    ctx.texts.sprach_index = d.language;
    readExplanations(ctx, scratchFolder(), ExplanationPaths{path, path});
    for (int row = 0; row < ExplanationTable::rows; ++row)
        shortExplanation(ctx.editor.erklaerungen, row);
    return 0;
}
