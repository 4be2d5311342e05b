// The value check: a permitted-values text and a typed value, from the input, go through every
// form of permitted values and through Test_CV_wert for a decoder the input chooses.
//
// Input: four bytes (family, sublevel, firmware, CV), then lines: the permitted values, the
// typed value, CV39's current and pending value, and the current value of the CV.
#include "formats/number_text.h"
#include "main/value_check.h"
#include "main/value_forms.h"
#include "tests/fuzz/fuzz_support.h"

#include <QStringList>

namespace {
// Stands in for the edit window: the target sets the value and permitted text directly, each
// prompt, pause and refusal does nothing, and every CV write reports the acknowledged flag given
// at construction.
class Host : public ValueCheckHost
{
  public:
    Host(Context& ctx, int cv, const QStringList& lines, bool acknowledged)
        : ctx_(ctx), cv_(cv), lines_(lines), acknowledged_(acknowledged)
    {
    }

    QString valueText() const override { return value_; }
    void setValueText(const QString& text) override { value_ = text; }
    // Column 2 of the CV's row, which the target fills from the fifth input line.
    QString currentValue() const override { return ctx_.editor.cv_tabelle(cv_, 2); }
    void refuse() override {}
    void refuseWithReason(int) override {}
    // A fixed code, so any branch that asks for one gets the same answer on every input.
    QString askAccessCode() override { return QStringLiteral("5807"); }
    QString chooserText() const override { return QString::number(cv_); }
    QString permittedText() const override { return permitted_; }
    QStringList listLines() const override { return lines_; }
    void setListIndex(int) override {}
    // Replaced lines are kept, so later listLines calls return what the check wrote.
    void replaceListLines(const QStringList& lines) override { lines_ = lines; }
    bool writeCv(int, int) override { return acknowledged_; }
    void pause(double) override {}
    void accessDenied() override {}
    void endEdit() override {}

    QString value_;
    QString permitted_;

  private:
    Context& ctx_;
    int cv_;
    QStringList lines_;
    bool acknowledged_;
};

// Missing lines read as empty, so an input with fewer than five lines still fills every field.
QString line(const QList<QByteArray>& lines, int i)
{
    return i < lines.size() ? QString::fromLatin1(lines[i]) : QString();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The four header bytes must be there before any line is read.
    if (size < 4)
        return 0;
    const int family = familyCode(data[0]);
    // Example: data[1] = 0x87 gives sublevel 135 % 6 = 3; the CV byte is used as is, 0 to 255.
    const int sublevel = data[1] % 6;
    const int firmware = data[2] % 10;
    const int cv = data[3];
    const QList<QByteArray> lines = inputBytes(data + 4, size - 4).split('\n');
    const QString permitted = line(lines, 0);
    const QString typed = line(lines, 1);
    const int v = leadingInt(typed);

    // Every form gets the same permitted text and typed value; their results are dropped, only the
    // parsing is exercised.
    RangeBounds bounds;
    slashListAdmits(permitted, typed, v, bounds);
    commaListAdmits(permitted, typed, v);
    fixedValueListAdmits(permitted, typed, v, bounds);
    rangeRuleBounds(permitted, bounds);
    bit7RuleAdmits(permitted, v);
    receiverSlashListAdmits(permitted, typed);
    receiverOrRange(permitted);
    bitListAdmits(permitted, v);

    FuzzState state;
    Context& ctx = state.ctx;
    ctx.decoder.decoder_typ = family;
    ctx.decoder.decoder_sublevel = sublevel;
    ctx.decoder.firmware_nr = firmware;
    ctx.editor.aktuelle_cv = cv;
    // Each row from 1 gets its number and the value 3, so any CV has a current value before rows
    // 39 and cv take input lines.
    for (int row = 1; row < CvTable::rows; ++row) {
        ctx.editor.cv_tabelle(row, 1) = QString::number(row);
        ctx.editor.cv_tabelle(row, 2) = QStringLiteral("3");
    }
    ctx.editor.cv_tabelle(39, 2) = line(lines, 2);
    ctx.editor.cv_tabelle(39, 15) = line(lines, 3);
    // Written after row 39, so for CV 39 the fifth line replaces the third as its current value.
    ctx.editor.cv_tabelle(cv, 2) = line(lines, 4);
    // Forty lines in the form CV<n> = 3, matching the values put in the table.
    QStringList listLines;
    for (int row = 1; row <= 40; ++row)
        listLines << QStringLiteral("CV%1 = 3").arg(row);
    // The top bit of the sublevel byte decides whether writes are acknowledged, so one byte drives
    // both.
    Host host(ctx, cv, listLines, (data[1] & 0x80) != 0);
    host.value_ = typed;
    host.permitted_ = permitted;
    Test_CV_wert(ctx, host);
    return 0;
}
