#pragma once

#include "app/tables.h"
#include "dialogs/driving/curve_generators.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

class MainControls;
struct Context;
struct DrivingSession;

// The two speed-table editors: the step editor of the programmable table (which also views the
// read-back tables of the RAM) and the speed-value editor of firmware variant 4.
enum class TableKind
{
    Steps,  // Fahrstufen
    Speeds, // FahrstufenF5
};

// The state and rules of a speed-table editor window; the window shows what this holds. Squares
// are indexed 0 to 27 for steps 1 to 28; a square's top is its height on the value scale.
class SpeedTableEditor
{
  public:
    SpeedTableEditor(Context& ctx, MainControls& haupt, DrivingSession& session, TableKind kind);

    // The window's load: the chooser on step 1, the description, the squares placed from the
    // table the decoder gave (or from the chosen read-back table). A step for which a value waits
    // in the main window starts from that value, changed, as if it had been typed here.
    void load();
    // Every drawing sets the scale top again: 180 for the layout of message text 299, else 168; 120
    // in the speed-value editor (whose standard table lowers it to 80 until the next drawing).
    void drawScale();

    TableKind kind() const { return kind_; }
    int scaleTop() const { return skala_; }
    // The value at the top edge of the drawing: 200, or 140 in the speed-value editor.
    int viewTop() const { return kind_ == TableKind::Speeds ? 140 : 200; }
    // The values at the ticks, from the top down in steps of 10, none below 0.
    QList<int> scaleLabels() const;
    QString title() const;
    bool readBack() const;
    std::optional<float> squareTop(int index) const { return squares_[index]; }

    int chosenStep() const { return chosen_; }
    QString valueText() const { return valueText_; }
    QString description() const { return description_; }
    int workingValue(int step) const { return working_[step - 1]; }
    bool isChanged(int step) const { return changed_[step - 1]; }

    // Mouse press on a square: it becomes the chosen step; true when it may be dragged. Drawing
    // changes no control, so a repaint leaves the chosen step where the user put it.
    bool pressSquare(int index);
    // The pressed square follows the pointer at height y within 3 to the scale top + 1; outside
    // that range, and in read-back mode, it keeps its place. dragOver also shows the value in the
    // value box and keeps it as the working value, rounded to the nearest as the take-over does.
    void dragOver(int index, double y);
    // The release ends a drag as the last move would; after a press without a drag it does nothing.
    void drop(int index, double y);
    // A click in the step chooser, or on a square. A step dragged or typed since the window opened,
    // and every step after a curve, shows the value the take-over writes.
    void chooseStep(int index);
    // A change of the value box: a whole part above the scale top becomes the top.
    void changeValueText(const QString& text);
    // Enter in the value box: the chosen square goes to the value.
    void enterValue();
    void reset();
    // Takes the changed steps over into the CV table and the main list.
    void takeOver();
    void cancel();
    // Runs a generator of the menu; its description shows at once, also when it is cancelled. The
    // value box then shows the step the generator chooses, or the chosen step's new value.
    void generate(Curve curve);

  private:
    // The table the editor's decoder read: the steps, or the speed values of firmware variant 4.
    IndexedArray<int, 0, 28>& table() const;
    void placeSquares();
    void setChanged(bool value);
    // The end of take-over and cancel: the main window's write button gets its plain caption.
    void close();

    Context& ctx_;
    MainControls& haupt_;
    DrivingSession& session_;
    TableKind kind_;

    int skala_ = 168;
    std::array<std::optional<float>, 28> squares_{};
    std::array<int, 28> working_{};
    std::array<bool, 28> changed_{};
    // The pressed square has been dragged since the press.
    bool dragged_ = false;
    std::array<int, 28> opening_{}; // each step's value when the squares were first placed
    bool expo_kurve_ = false;
    bool log_kurve_ = false;

    int chosen_ = 0;
    QString valueText_;
    QString description_;
};
