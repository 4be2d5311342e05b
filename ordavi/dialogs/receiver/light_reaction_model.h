#pragma once

#include "app/context.h"
#include "dialogs/receiver/receiver_link.h"

#include <QList>
#include <array>

// The window Servo as data: for each of the five light states (left indicator, right indicator,
// hazard lights, front flasher, battery warning) whether the module evaluates it (CV100), switches
// its transistor output (CV99), reverses the servo (CV96) and which IR command it sends back
// (CV172 to CV176, bit 128 for continuous sending), with the three value boxes the window shows.
class LightReactionModel
{
  public:
    static constexpr int kRows = 5;

    struct Row
    {
        bool light = false;
        bool transistor = false;
        bool direction = false;
        int entry = -1;  // the selected entry of the command list; -1 none
        int command = 0; // the command box: the command number the save writes
        bool continuous = false;
    };

    // Rows 1 to 5 have the weight 1, 2, 4, 8, 16 in CV100, CV99 and CV96.
    static int weight(int k) { return 1 << (k - 1); }
    // The message that names row k when a second continuous box is ticked.
    static int continuousText(int k);

    // The load step. Empty command cells of CV172 to CV176 become "0" in the table. Returns the
    // rows whose continuous tick pushed out an earlier one: the window shows the exclusivity
    // message for each, in order.
    QList<int> load(CvTable& table, int entries);

    // Reactions of the window's controls. A click on a light-state box or the no-function box
    // switches it first; the model follows.
    void clickLight(int k);
    void clickNoFunction(bool ticked);
    void clickTransistor(int k, bool ticked);
    void clickDirection(int k, bool ticked);
    void chooseEntry(int k, int entry);
    // A typed command: 0 to the list's last entry selects that entry; anything else is refused
    // and the box keeps its command.
    bool typeCommand(int k, const QString& text);
    // True when ticking row k's continuous box pushed out another: the exclusivity message.
    bool clickContinuous(int k, bool ticked);

    const Row& row(int k) const { return rows_[std::size_t(k - 1)]; }
    bool noFunction() const { return noFunction_; }
    int entries() const { return entries_; }
    int cv100Box() const { return cv100_; }
    int cv99Box() const { return cv99_; }
    int cv96Box() const { return cv96_; }

    // The save: the value boxes rebuilt from the boxes (the question is asked when CV100 comes
    // out above 0), then the 67 writes in their order; the first three go without a pause.
    void rebuildValueBoxes();
    QList<CvWrite> saveWrites(const QString& cv98) const;
    static constexpr int kUnpausedWrites = 3;

  private:
    Row& at(int k) { return rows_[std::size_t(k - 1)]; }
    void clearLightsAndDirections();

    std::array<Row, kRows> rows_{};
    bool noFunction_ = false;
    int entries_ = 69;
    int cv100_ = 0;
    int cv99_ = 0;
    int cv96_ = 0;
};
