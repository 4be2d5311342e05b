#pragma once

#include "main/value_rules.h"

#include <QStringList>
#include <optional>

struct Context;

// What the value check uses of the main window beyond the CV editor's value box.
class ValueCheckHost : public RuleEditor
{
  public:
    virtual QString chooserText() const = 0;   // the CV number the chooser shows
    virtual QString permittedText() const = 0; // the permitted values the editor shows
    virtual QStringList listLines() const = 0;
    virtual void setListIndex(int index) = 0;
    // Rebuilds the main list with `lines`; the identity and summary lines are emptied and hidden.
    virtual void replaceListLines(const QStringList& lines) = 0;
    // Writes one CV to the decoder; true when the decoder acknowledged it.
    virtual bool writeCv(int cv, int value) = 0;
    virtual void pause(double seconds) = 0;
    // A wrong access code: the commit button and value box lose their edit colours, the list
    // highlights the shown CV's line and the focus goes to the read button.
    virtual void accessDenied() = 0;
    // The end of an edit: normal value box, commit button hidden, write buttons enabled.
    virtual void endEdit() = 0;
};

// Test_CV_wert: checks the typed value of the selected CV against its permitted values and
// the rules between CVs, stores it as the CV's pending value (column 15) and marks its line in
// the main list with the pending value in square brackets (unwritten_values.h).
void Test_CV_wert(Context& ctx, ValueCheckHost& host);

// The positions CV40 and CV41 permitted by the turnout type in CV39 ("2", "3" or "4"), with
// the message that refuses others; nullopt for any other CV39 text.
struct TurnoutRange
{
    int lo;
    int hi;
    int message;
};
std::optional<TurnoutRange> turnoutRange(const QString& cv39);
