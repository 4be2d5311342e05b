#include "dialogs/receiver/receiver_presets.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/ui.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

using Kind = ReceiverPreset::Kind;

// CVs first to last := 0, in order.
QList<CvWrite> cleared(int first, int last)
{
    QList<CvWrite> writes;
    for (int cv = first; cv <= last; ++cv)
        writes << CvWrite{cv, 0};
    return writes;
}

// A light preset: the three-way turnout, no reversed direction, the light function returning after
// a time, and the light state's bit in CV99 (transistor) and CV100 (evaluated).
ReceiverPreset light(const char* name, int bit, int lastTexts, int title)
{
    return {name,  Kind::Light, 39,
            40,    41,          {42, 58, 59, 60, 46, 522, lastTexts, lastTexts + 1},
            title, {},          {{39, 3}, {40, 4}, {41, 4}, {96, 0}, {98, 48}, {99, bit}, {100, bit}}};
}

// A class preset: class evaluation with a return after a time (34) or by a reed contact (66), the
// class in the first place and its evaluation byte CV120 + class := 17.
ReceiverPreset vehicleClass(const char* name, const QList<int>& texts, int title, int cv98, int klasse)
{
    return {name,  Kind::Class, 39,
            40,    41,          QList<int>{42, 43, 44, 45, 46} + texts,
            title, {2, 0, 0},   {{96, 0}, {98, cv98}, {99, 0}, {101, klasse}, {120 + klasse, 17}}};
}

// A vehicle-number preset: number evaluation returning after a time, the numbers in the first
// places with their evaluation bytes, the class places and class bytes cleared.
ReceiverPreset vehicleNumber(const char* name, const QList<int>& texts, std::array<int, 3> turnout,
                             const QList<CvWrite>& own)
{
    return {name,
            Kind::VehicleNumber,
            539,
            540,
            541,
            texts,
            486,
            turnout,
            own + cleared(101, 108) + cleared(120, 135)};
}

QList<int> numbered(int first, int last)
{
    QList<int> texts;
    for (int n = first; n <= last; ++n)
        texts << n;
    return texts;
}

QList<ReceiverPreset> makePresets()
{
    const QList<CvWrite> numberMode{{96, 0}, {98, 36}, {99, 0}};
    return {
        light("mnu_Pre_Licht1", 1, 62, 64),
        light("mnu_Pre_Licht2", 2, 65, 67),
        light("mnu_Pre_Licht3", 4, 68, 70),
        light("mnu_Pre_Licht4", 8, 71, 73),
        light("mnu_Pre_Licht5", 16, 74, 76),
        vehicleClass("mnu_Pre_Gattung3", {53, 479, 55, 50, 56}, 57, 34, 12),
        vehicleClass("mnu_Pre_Gattung1", {47, 479, 48, 571, 51}, 52, 66, 14),
        vehicleClass("mnu_Pre_Gattung2", {47, 479, 49, 50, 51}, 52, 66, 15),
        vehicleNumber("mnu_Pre_Fahrzeug1", numbered(542, 552), {2, 0, 0},
                      numberMode + QList<CvWrite>{{111, 1}, {141, 17}}),
        vehicleNumber("mnu_Pre_Fahrzeug2", numbered(542, 552), {2, 0, 0},
                      numberMode + QList<CvWrite>{{111, 2}, {142, 20}}),
        // Vehicle 3 to the left and 4 to the right need the three-way turnout also without the
        // battery test.
        vehicleNumber("mnu_Pre_Fahrzeug3", QList<int>{542} + numbered(557, 570), {3, 4, 4},
                      QList<CvWrite>{{92, 20}} + numberMode +
                          QList<CvWrite>{{111, 3}, {112, 4}, {143, 68}, {144, 65}}),
        {"mnu_CV_clear",
         Kind::Reset,
         583,
         0,
         583,
         QList<int>{42, 58, 59, 60} + numbered(584, 592),
         582,
         {},
         QList<CvWrite>{{39, 3}, {40, 4}, {41, 4}, {92, 3}, {96, 0}, {97, 57}, {98, 0}, {99, 0}, {100, 0}} +
             cleared(43, 58) + cleared(60, 91) + cleared(101, 176)},
    };
}

QString warningText(const Context& ctx, const ReceiverPreset& preset)
{
    QString text = messageText(ctx, preset.warning);
    if (preset.warningSecond)
        text += kCrLf + kCrLf + messageText(ctx, preset.warningSecond);
    return text;
}

QString confirmationText(const Context& ctx, const ReceiverPreset& preset)
{
    QString text = messageText(ctx, preset.confirmation) + kCrLf + kCrLf;
    for (int n : preset.confirmationItems)
        text += messageText(ctx, n) + kCrLf;
    return text;
}

// Each write after the first waits 0.1 s behind the one before.
class PacedWrites
{
  public:
    explicit PacedWrites(const ReceiverLink& link) : link_(link) {}

    void write(int cv, int value)
    {
        if (written_)
            link_.pause(0.1);
        link_.write(cv, value);
        written_ = true;
    }

  private:
    const ReceiverLink& link_;
    bool written_ = false;
};

} // namespace

const QList<ReceiverPreset>& receiverPresets()
{
    static const QList<ReceiverPreset> presets = makePresets();
    return presets;
}

std::optional<ReceiverPreset> receiverPreset(const QString& menuName)
{
    for (const ReceiverPreset& preset : receiverPresets()) {
        if (menuName == QLatin1String(preset.menuName))
            return preset;
    }
    return std::nullopt;
}

void runPreset(Context& ctx, const ReceiverLink& link, const ReceiverPreset& preset)
{
    // CV42 = 1 marks the servo positions as set up.
    if (currentValue(ctx, 42) != 1) {
        ctx.texts.meldung = warningText(ctx, preset);
        if (ctx.ui.message(ctx.texts.meldung, Buttons::OkCancel, Icon::None, Answer::Cancel) != Answer::Ok)
            return;
    }
    ctx.texts.meldung = confirmationText(ctx, preset);
    if (ctx.ui.messageBox({ctx.texts.meldung, Buttons::OkCancel, Icon::None, Answer::Cancel,
                           messageText(ctx, preset.title)}) != Answer::Ok)
        return;
    bool batteryTest = false;
    if (preset.asksBatteryTest()) {
        ctx.texts.meldung = messageText(ctx, 480) + kCrLf;
        batteryTest = ctx.ui.messageBox({ctx.texts.meldung, Buttons::YesNo, Icon::None, Answer::No,
                                         messageText(ctx, preset.batteryTitle())}) == Answer::Yes;
    }
    // The table as the last read left it decides; the writes change the module, not the table.
    const int cv39 = currentValue(ctx, 39);
    {
        QuietSeries quiet(ctx, QuietSeries::Flag::SerieAktiv);
        PacedWrites writes(link);
        if (preset.asksBatteryTest() && !batteryTest) {
            writes.write(100, 0);
            writes.write(39, preset.turnoutWithoutBattery[0]);
            writes.write(40, preset.turnoutWithoutBattery[1]);
            writes.write(41, preset.turnoutWithoutBattery[2]);
        } else if (preset.asksBatteryTest()) {
            // The battery warning moves the servo to position 3: a two-way turnout becomes a
            // three-way one.
            writes.write(100, 16);
            if (cv39 == 2) {
                ctx.texts.meldung = messageText(ctx, 153) + kCrLf;
                ctx.ui.message(ctx.texts.meldung);
                writes.write(39, 3);
                writes.write(40, 4);
                writes.write(41, 4);
            }
        }
        for (const CvWrite& w : preset.writes)
            writes.write(w.cv, w.value);
    }
    link.pause(0.1);
    link.readAll();
}
