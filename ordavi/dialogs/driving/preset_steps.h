#pragma once

#include <QString>
#include <optional>
#include <utility>

struct Context;

// The start and top speed presets of the known drives (codes 1 to 5: CI-26 1.2 V, CI-26 2.4 V,
// CI-46 1.2 V, CI-46 2.4 V, the factory drive), each read from a preset file in FS_listen whose
// data lines are CV2 (speed step 1) and CV5 (speed step 28).

// The preset file of a code.
QString presetFileName(int code);
// The CV that takes the top value: CV28 for the two CI-46 drives, else CV5.
int presetTopCv(int code);

// The state and rules of the dialog `Pre_Fahrstufen`: two boxes checked when a value is committed
// (Enter, leaving the box, OK), so that a number is typed digit by digit: step 1 at least 3, step
// 28 at most 168 and at least 28 above step 1; a refused text is replaced by the preset's value.
// Text that is no number yet is left alone until OK.
class PresetStepsEditor
{
  public:
    PresetStepsEditor(Context& ctx, int code);

    // The dialog's load: its caption and the preset's two values, shown unchecked.
    void load();
    QString caption() const { return caption_; }
    QString step1() const { return step1_; }
    QString step28() const { return step28_; }

    // A change of a box's text: kept as it is until it is committed.
    void changeStep1(const QString& text);
    void changeStep28(const QString& text);
    // Commits a box: a box typed into since its last commit is checked, whatever text it held
    // before. False after the message of a refused value, which the preset's value has replaced.
    bool commitStep1();
    bool commitStep28();

    // OK: the two values to write, rounded to whole numbers, or nullopt after the message of the
    // box that holds no number (944, 945) or breaks a limit.
    std::optional<std::pair<int, int>> valuesToWrite();

  private:
    void readPresetFile(QString& first, QString& second);
    void tell(int message);

    Context& ctx_;
    int code_;
    // Commits `step` when it was `edited`: it is checked by `refusalOf`; a refused one is told and
    // replaced by `preset`, which is then checked in turn.
    bool commit(QString& step, bool& edited, int preset, int (PresetStepsEditor::*refusalOf)() const);
    // The message that refuses the box's number (step 1 at least 3 and 28 below step 28; step 28
    // at most 168 and 28 above step 1), or 0 for a number the box may hold or a text that is none.
    int refusalOfStep1() const;
    int refusalOfStep28() const;

    QString caption_;
    QString step1_;
    QString step28_;
    // The boxes were typed into since they were last committed or filled.
    bool edited1_ = false;
    bool edited28_ = false;
    int vorgabe_fs1_ = 0;
    int vorgabe_fs28_ = 0;
};
