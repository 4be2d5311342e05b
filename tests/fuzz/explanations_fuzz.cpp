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
// Without firmware, with the built-in rows of CV22 and CV56, lane control, tachometer, and the
// receiver of sub-version 43.
constexpr FuzzDecoder kDecoders[] = {
    {5, 0, 0, 0, 1}, {7, 2, 0, 0, 1}, {8, 5, 0, 0, 2}, {7, 6, 0, 0, 3}, {8, 7, 0, 0, 1}, {80, 1, 0, 43, 1},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString path = writeScratchFile(QStringLiteral("explanations.txt"), bytes);
    {
        auto table = std::make_unique<ExplanationTable>();
        readExplanationFile(path, *table);
    }
    const FuzzDecoder& d = kDecoders[size % std::size(kDecoders)];
    writeSupplements({laneControlExplanationFile(d.typ, d.language), tachoExplanationFile(d.typ),
                      receiverReplacementExplanationFile(d.language)},
                     bytes);

    IdentifiedState state(d);
    Context& ctx = state.ctx;
    readExplanations(ctx, scratchFolder(), ExplanationPaths{path, path});
    for (int row = 0; row < ExplanationTable::rows; ++row)
        shortExplanation(ctx.editor.erklaerungen, row);
    return 0;
}
