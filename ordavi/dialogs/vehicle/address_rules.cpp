#include "dialogs/vehicle/address_rules.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "dialogs/vehicle/cv_series.h"
#include "dialogs/vehicle/main_list_line.h"
#include "dialogs/vehicle/vehicle_values.h"
#include "platform/ui.h"
#include "readout/dcc_address.h"

namespace {

constexpr int kLongKind = 32;

struct Range
{
    int lo, hi;
};

Range rangeOf(AddressKind kind)
{
    return kind == AddressKind::Long ? Range{128, 9999} : Range{1, 126};
}

// The typed address when it is one of the kind; nullopt for an empty text, no whole number or a
// number outside the kind's range.
std::optional<int> addressOf(AddressKind kind, const QString& text)
{
    const std::optional<int> value = typedWholeNumber(text);
    const Range range = rangeOf(kind);
    if (value && *value >= range.lo && *value <= range.hi)
        return value;
    return std::nullopt;
}

// The message of an address outside its kind's range names the box it is about.
QString outsideMessage(const Context& ctx, AddressKind kind, int which)
{
    if (kind != AddressKind::Long)
        return messageText(ctx, which == 1 ? 915 : 916);
    return messageText(ctx, which == 1 ? 911 : 912);
}

// Writes a CV and, once the decoder took it, makes the number written the CV's current value in
// the table and in its main-list line: a typed "+5" is kept as the 5 the decoder holds, which a
// saved list takes. A CV not written keeps the table's values, the one typed for it included: the
// list still marks what waits, and write-all offers nothing else.
void storeAndWrite(Context& ctx, MainControls& haupt, CvSeries& series, int cv, int value)
{
    if (!series.write(cv, value))
        return;
    const QString text = QString::number(value);
    ctx.editor.cv_tabelle(cv, 2) = text;
    replaceMainListLine(ctx, haupt, cv, QStringLiteral("CV%1 = ").arg(cv) + text);
}

// The checks passed the first address. The second one may be none of the kind only when it is not
// used: it is then left as the decoder holds it.
void writeLong(Context& ctx, MainControls& haupt, CvSeries& series, const AddressForm& form)
{
    for (const auto& [text, highCv] : {std::pair{form.first, 17}, {form.second, 15}}) {
        const std::optional<int> address = addressOf(AddressKind::Long, text);
        if (!address)
            continue;
        const AddressBytes bytes = splitLongAddress(*address);
        storeAndWrite(ctx, haupt, series, highCv, bytes.high);
        storeAndWrite(ctx, haupt, series, highCv + 1, bytes.low);
    }
    storeAndWrite(ctx, haupt, series, 29, kLongKind);
}

// An address is written where it differs from the table's text; an unused second address that is
// none, as in the long kind, is not.
void writeShort(Context& ctx, MainControls& haupt, CvSeries& series, const AddressForm& form)
{
    for (const auto& [text, cv] : {std::pair{form.first, 1}, {form.second, 3}}) {
        const std::optional<int> address = addressOf(AddressKind::Short, text);
        if (address && text != ctx.editor.cv_tabelle(cv, 2))
            storeAndWrite(ctx, haupt, series, cv, *address);
    }
    storeAndWrite(ctx, haupt, series, 29, 0);
}

// CV21 is written whether or not its bit changed.
void writeCv21(Context& ctx, CvSeries& series, bool secondUsed)
{
    const int wanted = cv21WithSecondAddress(cvWhole(ctx, 21), secondUsed);
    if (series.write(21, wanted))
        ctx.editor.cv_tabelle(21, 2) = QString::number(wanted);
}

} // namespace

AddressForm loadAddresses(const Context& ctx)
{
    AddressForm form;
    const int cv29 = cvWhole(ctx, 29);
    form.kind = cv29 == 0 ? AddressKind::Short : cv29 == kLongKind ? AddressKind::Long : AddressKind::None;
    form.first = tableAddress(ctx, form.kind, 1);
    form.second = tableAddress(ctx, form.kind, 2);
    form.secondUsed = (cvWhole(ctx, 21) & 2) != 0;
    return form;
}

QString tableAddress(const Context& ctx, AddressKind kind, int which)
{
    switch (kind) {
    case AddressKind::None:
        return {};
    case AddressKind::Short:
        return ctx.editor.cv_tabelle(which == 1 ? 1 : 3, 2);
    case AddressKind::Long:
        break;
    }
    const int high = which == 1 ? 17 : 15;
    return QString::number(cvWhole(ctx, high) * 256 + cvWhole(ctx, high + 1));
}

AddressBytes splitLongAddress(int address)
{
    return {address / 256, address % 256};
}

int cv21WithSecondAddress(int cv21, bool used)
{
    return used ? cv21 | 2 : cv21 & ~2;
}

AddressCheck checkAddresses(AddressKind kind, const QString& first, const QString& second, bool secondUsed)
{
    if (first.isEmpty())
        return AddressCheck::FirstEmpty;
    if (!addressOf(kind, first))
        return AddressCheck::FirstOutside;
    if (!secondUsed)
        return AddressCheck::Passed;
    if (second.isEmpty())
        return AddressCheck::SecondEmpty;
    if (!addressOf(kind, second))
        return AddressCheck::SecondOutside;
    return AddressCheck::Passed;
}

AddressSave saveAddresses(Context& ctx, MainControls& haupt, const AddressForm& form)
{
    // Only an address the decoder answers to can clash with the first one.
    if (form.secondUsed && form.first == form.second) {
        ctx.texts.meldung = messageText(ctx, 101) + QStringLiteral("\r\n\r\n") + messageText(ctx, 102);
        ctx.texts.antwort = ctx.ui.message(ctx.texts.meldung, Buttons::YesNo, Icon::None, Answer::No);
        if (ctx.texts.antwort != Answer::Yes)
            return {};
    }
    // Without a kind the addresses are taken as short ones.
    const AddressKind kind = form.kind == AddressKind::Long ? AddressKind::Long : AddressKind::Short;
    ctx.link.serie_aktiv = false;
    switch (checkAddresses(kind, form.first, form.second, form.secondUsed)) {
    case AddressCheck::FirstEmpty:
        showMessageNumber(ctx, 254);
        return {AddressSave::Result::Corrected, 1, {}};
    case AddressCheck::FirstOutside:
        showMessage(ctx, outsideMessage(ctx, kind, 1));
        return {AddressSave::Result::Corrected, 1, tableAddress(ctx, kind, 1)};
    case AddressCheck::SecondEmpty:
        showMessageNumber(ctx, 255);
        return {AddressSave::Result::Corrected, 2, {}};
    case AddressCheck::SecondOutside:
        showMessage(ctx, outsideMessage(ctx, kind, 2));
        return {AddressSave::Result::Corrected, 2, tableAddress(ctx, kind, 2)};
    case AddressCheck::Passed:
        break;
    }

    // The writes show no completion message each; the series reports once at its end.
    ctx.link.serie_aktiv = true;
    CvSeries series(ctx, haupt);
    if (kind == AddressKind::Long)
        writeLong(ctx, haupt, series, form);
    else
        writeShort(ctx, haupt, series, form);
    writeCv21(ctx, series, form.secondUsed);
    // The main window's address fields show what the decoder took, also when the read after the
    // window fails.
    if (series.wroteAny())
        showDccAddresses(ctx, haupt);
    series.report(256);
    ctx.link.serie_aktiv = false;
    return {AddressSave::Result::Written, 0, {}};
}
