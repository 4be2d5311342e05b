/*
 * Decodes MV07/MV08 images of firmware variants 4 and 6 into the main list, the CV table and the
 * identity, and scales variant 4's 16-bit speed table to 28 steps. Each entry point passes a line
 * builder (fw4Lines or fw6Lines) to run. run wraps the image in a Decoding and turns an
 * ImageTooShort thrown by the builder into false. The list form of variant 6 decodes an image
 * built from the opened list, with Decoding::listed set, and afterwards restores the identity it
 * captured first.
 */
#include "image/decoder_variants.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "image/base_blocks.h"
#include "image/cv_maps.h"
#include "image/decoding.h"
#include "image/kennung.h"
#include "image/list_image.h"

#include <cmath>
#include <limits>

namespace {

// The last byte of the word table: the low byte of step 1.
constexpr int kScaledTableEnd = 968;

// The scaled speed table into its lines, CV70 to CV97 and fahrstufen_f5. A step beyond the 16-bit
// range of the speed editor is shown as "---" and leaves its step 0 and its CV empty: no value of
// this decoder, and none of a decoder read before.
void scaledSpeedTable(Decoding& d)
{
    Context& ctx = d.ctx;
    const std::vector<std::optional<int>> steps =
        scaledSpeedSteps(d.image(), d.byte(kScaleReferencePosition));
    // An image shorter than the table gives no steps; throwing here makes run report false instead
    // of indexing an absent step.
    if (steps.empty())
        throw ImageTooShort(kScaledTableEnd);
    // Step k goes to CV 98 - k, so step 1 is CV97 and step 28 is CV70. A step without a value
    // stores an empty string and 0, which replaces whatever an earlier read left.
    for (int k = 1; k <= 28; ++k) {
        const std::optional<int> step = steps[k - 1];
        d.add(scaledStepLine(ctx, k, step));
        ctx.decoding.fahrstufen_f5[k] = step.value_or(0);
        d.store(98 - k, step ? valueText(*step) : QString());
        if (k == 1)
            d.store(2, d.value(97));
    }
    // With a nonzero factor, step 28 divided by the factor is the reference itself, so CV5 gets
    // the rounded reference.
    d.store(5, d.value(70));
    d.add(QStringLiteral(" "));
}

void fw4Lines(Decoding& d)
{
    Context& ctx = d.ctx;
    ctx.decoder.variante = d.byte(792);
    scaledSpeedTable(d);
    for (const CvMapRow& row : rowsBetween(cv_karte_fw4(), 1, 69))
        d.plainCv(row.cv, row.position);
    // The lines of CV70 to CV97 show the step bytes; their values stay the scaled ones.
    basis_cv70_97(d);
    basis_cv98(d);
    basis_cv99(d, {3});
    basis_cv100_137(d);
    for (const CvMapRow& row : rowsBetween(cv_karte_fw4(), 138, 171))
        d.plainCv(row.cv, row.position);

    // The notes of the battery types have texts of their own: 452 and 453 name battery states.
    const int cv162 = numberOf(d.value(162));
    // Only a CV162 of exactly 12, 24 or 36 adds a note; any other value adds none.
    for (const auto& [kind, text] : {std::pair{12, 451}, std::pair{24, 534}, std::pair{36, 535}}) {
        if (cv162 == kind) {
            d.add(QStringLiteral(" "));
            d.add(d.text(text));
        }
    }
    // Bytes 929/930 also hold step 20 of the speed table.
    d.add(valueText(nearestEvenHalf(d.word(929)) - 6));
    d.add(d.text(454));
    d.add(d.text(455));
    d.add(QStringLiteral(" "));
    d.view.cvNummerCount = 171;
    // variante comes from byte 792, and when it is 1 that same byte is listed again as CV161.
    if (ctx.decoder.variante == 1)
        d.plainCv(161, 792);
    d.add(QStringLiteral(" "));
    fill_list_kennung(d, KennungForm::Fw4);
}

void fw6Lines(Decoding& d)
{
    Context& ctx = d.ctx;
    // Both variant bytes are read first, because the sublevel-4 branch lists them as CV183 and
    // CV184.
    ctx.decoder.variante_cv183 = d.byte(814);
    ctx.decoder.variante = d.byte(815);
    d.view.showMenu(QStringLiteral("mnu_spur"), true);
    ctx.decoding.servo1_adresse = d.word(353);
    ctx.decoding.servo2_adresse = d.word(355);
    basis_fahrstufen(d);
    for (const CvMapRow& row : basisRows(1, 69)) {
        d.plainCv(row.cv, row.position);
        // The address is appended only when a byte of the word is nonzero, so a zero word leaves
        // the line unchanged and an erased word shows 65535.
        if (row.cv == 12 && (d.byte(353) || d.byte(354)))
            d.view.lines.last() +=
                QStringLiteral("    A-Servo 1 = ") + valueText(ctx.decoding.servo1_adresse);
        if (row.cv == 14 && (d.byte(355) || d.byte(356)))
            d.view.lines.last() +=
                QStringLiteral("    A-Servo 2 = ") + valueText(ctx.decoding.servo2_adresse);
    }
    basis_cv70_97(d);
    basis_cv98(d);
    basis_cv99(d, {3, 4});
    basis_cv100_137(d);
    for (int cv = 138; cv <= 161; ++cv)
        d.plainCv(cv, erweiterungPosition(cv));
    if (ctx.decoder.decoder_sublevel == 4) {
        // Sublevel 4 has no CV162 to CV179; an opened list shows what it holds for them.
        for (int cv = 162; cv <= 179; ++cv) {
            // A non-null listed marks an opened list, whose values are shown; a memory read shows
            // "--" and stores "0".
            if (d.listed) {
                d.plainCv(cv, erweiterungPosition(cv));
                continue;
            }
            d.add(QStringLiteral("CV%1 = --").arg(cv));
            d.store(cv, QStringLiteral("0"));
        }
        for (int cv = 180; cv <= 182; ++cv)
            d.plainCv(cv, erweiterungPosition(cv));
        d.add(cvLabel(183) + valueText(ctx.decoder.variante_cv183));
        d.store(183, valueText(ctx.decoder.variante_cv183));
        d.add(cvLabel(184) + valueText(ctx.decoder.variante));
        d.store(184, valueText(ctx.decoder.variante));
        d.view.cvNummerCount = 184;
    } else {
        d.view.cvNummerCount = 160;
    }
    reset_fahrstufen_1k(d);
    fill_list_kennung(d, KennungForm::Fw6);
}

// Returns true only when the builder runs to its end; after an ImageTooShort, the lines and table
// values already written stay in place.
template <typename Lines>
bool run(Context& ctx, MainListView& view, const QByteArray& image, Lines lines,
         const ListedValues* listed = nullptr)
{
    Decoding d(ctx, view, image);
    d.listed = listed;
    try {
        lines(d);
        return true;
    } catch (const ImageTooShort&) {
        return false;
    }
}

} // namespace

std::vector<std::optional<int>> scaledSpeedSteps(const QByteArray& image, int reference)
{
    // Step k is the word at indexes 968 - 2k (high byte) and 969 - 2k (low byte), so step 1 ends
    // at index 967 and 968 bytes hold every step.
    if (image.size() < kScaledTableEnd)
        return {};
    const auto stepWord = [&image](int step) {
        const int high = 969 - 2 * step;
        return 256 * quint8(image.at(high - 1)) + quint8(image.at(high));
    };
    // Each step is its word divided by factor and rounded with nearbyint, which rounds ties to
    // even by default. Example: step-28 word 400 with reference 200 gives factor 2, so word 5
    // becomes 2 and word 7 becomes 4.
    const double factor = reference != 0 ? double(stepWord(28)) / reference : 0.0;
    std::vector<std::optional<int>> steps;
    for (int k = 1; k <= 28; ++k) {
        // A reference of 0 or a zero step-28 word gives factor 0, and then every step is 0 instead
        // of a division by zero.
        const double quotient = factor != 0.0 ? std::nearbyint(stepWord(k) / factor) : 0.0;
        // Only the upper bound is checked. Example: reference 255 with step-28 word 1 turns word
        // 200 into 51000, which is above 32767, so that step gets no value.
        steps.push_back(quotient <= std::numeric_limits<qint16>::max() ? std::optional<int>(int(quotient))
                                                                       : std::nullopt);
    }
    return steps;
}

QString scaledStepLabel(const Context& ctx, int step)
{
    return messageText(ctx, 412) + stepLabel(step);
}

QString scaledStepLine(const Context& ctx, int step, std::optional<int> value)
{
    return scaledStepLabel(ctx, step) + (value ? valueText(*value) : QStringLiteral("---"));
}

bool fill_list_fw4(Context& ctx, MainListView& view)
{
    return run(ctx, view, ctx.link.empfangs_puffer, fw4Lines);
}

bool fill_list_fw6(Context& ctx, MainListView& view)
{
    return run(ctx, view, ctx.link.empfangs_puffer, fw6Lines);
}

void fill_list_fw6_aus_liste(Context& ctx, MainListView& view)
{
    // Captured before decoding, because decoding writes identity variables; restore puts them back
    // afterwards.
    const ListIdentity identity = ListIdentity::from(ctx);
    const ListedValues listed = ListedValues::from(ctx);
    // The result is discarded, so a short list image still leaves the lines decoded so far.
    run(ctx, view, imageFromList(ctx, 7), fw6Lines, &listed);
    identity.restore(ctx);
}
