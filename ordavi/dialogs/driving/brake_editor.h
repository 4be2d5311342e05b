#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

struct Context;

// The rows of the braking editor, top to bottom.
enum BrakeRow
{
    Cv48, // Text1: braking value while the vehicle ahead sent "FAHRT"
    Cv52, // Text4: the speed step that divides faster from slower acceleration
    Cv53, // Text2: time in 5 ms between two steps up, below CV52
    Cv54, // Text3: the same above CV52
};

// The fixed values of the braking editor's "Grundeinstellungen" menu.
enum class BrakePreset
{
    CI26,
    CI46,
    Werk,
};

// The preset lists of the braking editor's "Laden" menu, in ABS_listen.
enum class BrakeFile
{
    CI26,
    CI46,
    Werk,
};

// The CV of a row and the description its line carries in a brake list.
int brakeCv(int row);
QString brakeDescription(int row);

// The state and rules of the braking editor `Bremsen`: four boxes whose texts are checked on every
// change. A box that holds 0 or (except CV52) more than 255 is reported and set to the row's
// reset value; text that is no number yet is left alone until OK. Where several boxes are filled
// at once (the current values, a loaded list), one message names every value replaced.
class BrakeEditor
{
  public:
    explicit BrakeEditor(Context& ctx);

    QString text(int row) const { return texts_[row]; }
    // A change of a box's text, typed or set: the box's check runs.
    void setText(int row, const QString& text);
    // The current values of the CV table, in the order the window fills its boxes.
    void setCurrentValues();
    void setPreset(BrakePreset preset);
    // The window's caption: caption text 52, or the list file last loaded or saved. A file that
    // could not be read, or holds no line for the four CVs, is told and named nowhere.
    QString caption() const { return caption_; }

    // The help of the "?" label with that index (0 CV48, 1 CV53, 2 CV54, 3 CV52).
    void showHelp(int label);
    void load(BrakeFile file);
    // Loads a list the user chooses; the preset lists are refused.
    void loadOwnFile();
    // Saves the four values OK would write as a brake list the user names; a name without an ending
    // gets ".bcr". Boxes that OK refuses are refused with its message, and nothing is saved.
    void saveAs();

    // OK: the four values in row order, or nullopt after a message that refuses a box holding no
    // number, or a number outside 1 to 255.
    std::optional<std::array<int, 4>> valuesToWrite();

  private:
    // A value a box refused, and the reset value it shows instead.
    struct Replacement
    {
        int reason; // the message text that says why
        QString refused;
        int reset;
    };
    // Sets a box's text; a value the row refuses gives way to its reset value and is returned.
    std::optional<Replacement> place(int row, const QString& text);
    // Fills boxes from (row, text) pairs in order, a later pair for a row replacing an earlier one,
    // and tells every value replaced in one message.
    void fill(const QList<std::pair<int, QString>>& texts);
    void loadPath(const QString& path);
    void tell(const QString& text);

    Context& ctx_;
    std::array<QString, 4> texts_{};
    QString caption_;
};
