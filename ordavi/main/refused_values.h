#pragma once

#include "main/write_plan.h"

#include <QList>
#include <QStringList>

struct Context;

// The CVs a write-all or a series sent nothing for because of their values, by the reason, which
// its report names: the decoder is never blamed for them.
struct RefusedValues
{
    QList<int> outsideFrame;    // no write frame carries the value (frameValue)
    QList<int> movesLayoutMark; // it would make the decoder show the other memory layout
    int layoutReason = 0;       // why, in the layout measured (link/layout_mark.h)
    QList<int> batteryPartOff;  // a battery CV while the decoder's battery part is off
    QList<int> otherStepScale;  // a speed step made in another scale than the decoder's
    // Of these, the CVs whose value is the opened saved list's own, not one the user typed: the list
    // keeps it, so every write-all of the list meets it again.
    QList<int> fromOpenedList;

    // Files `cv` under `refusal` when that is one of these reasons; false for any other refusal.
    // A value that moves the layout mark is named with the reason in the measured decoder's layout.
    // `column`: the column of the CV table the value came from, which tells a value of an opened
    // saved list's own (column 2) from one the user typed (column 15).
    bool take(const Context& ctx, WriteRefusal refusal, int cv, int column = 15);
    // Takes the CVs the running or last series left unsent for the layout mark out of `failed`.
    void takeFromSeries(const Context& ctx, QList<int>& failed);
    bool isEmpty() const
    {
        return outsideFrame.isEmpty() && movesLayoutMark.isEmpty() && batteryPartOff.isEmpty() &&
               otherStepScale.isEmpty();
    }
    bool contains(int cv) const
    {
        return outsideFrame.contains(cv) || movesLayoutMark.contains(cv) || batteryPartOff.contains(cv) ||
               otherStepScale.contains(cv);
    }
};

// The paragraphs of a report that name them: message 715 with the CVs no frame carries, message
// 717 with those that would move the layout mark and the reason in the decoder's layout, message
// 612 (the single write's reason) with the battery CVs, message 918 with the speed steps made
// for a decoder of the other firmware, and messages 951 and 952 with those whose values the opened
// list keeps.
QStringList refusedValuesReport(const Context& ctx, const RefusedValues& refused);
