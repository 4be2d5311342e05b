// The standard CV lists: one input is read by the shared reader, and by the read-out as the main
// list of a kind of decoder that amends its list, with every supplement file the same input. The
// input's length chooses the decoder, so that the mutations try each on every kind of list.
#include "formats/standard_list.h"
#include "readout/standard_list_reading.h"
#include "readout/supplement_files.h"
#include "tests/fuzz/fuzz_support.h"

#include <memory>

namespace {
// Plain, battery-option and later firmware, lane control, tachometer, and the receiver of
// sub-version 43.
constexpr FuzzDecoder kDecoders[] = {
    {5, 0, 0, 0, 1}, {7, 2, 0, 0, 1}, {8, 3, 1, 0, 2},   {7, 5, 0, 0, 1},
    {8, 6, 0, 0, 3}, {7, 7, 0, 0, 1}, {80, 1, 0, 43, 1},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString path = writeScratchFile(QStringLiteral("list.txt"), bytes);
    {
        auto lines = std::make_unique<ListLines>();
        auto table = std::make_unique<CvTable>();
        int count = 0;
        readStandardListFile(path, *lines, count, *table);
    }
    const FuzzDecoder& d = kDecoders[size % std::size(kDecoders)];
    writeSupplements({laneControlListFile(d.typ, d.language), tachoListFile(d.typ),
                      receiverReplacementListFile(d.language)},
                     bytes);

    IdentifiedState state(d);
    readStandardList(state.ctx, scratchFolder(), ListPaths{path, path});
    return 0;
}
