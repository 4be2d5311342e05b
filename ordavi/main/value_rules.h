#pragma once

#include <QString>

// The family rules of the value check: which permitted-values form a CV's typed value is tested
// against, by decoder family, firmware generation and CV, and how a refusal ends.

struct RuleInputs
{
    int decoder_typ = 0;
    int decoder_sublevel = 0;
    int firmware_nr = 0;
    int aktuelle_cv = 0; // the CV whose rule applies
    int chooserCv = 0;   // the CV number the chooser shows: the row of the check
    QString permitted;   // the permitted-values text shown in the editor
};

// What the rules use of the CV editor.
class RuleEditor
{
  public:
    virtual ~RuleEditor() = default;
    virtual QString valueText() const = 0;
    // Sets the value box; its input rules run as they do for a typed change.
    virtual void setValueText(const QString& text) = 0;
    // The current value (column 2) of the chooser's CV.
    virtual QString currentValue() const = 0;
    // Tells the user that the value is not permitted (message 191).
    virtual void refuse() = 0;
    // The same, with message `reason` on the next line: the values the CV takes where its
    // permitted values cannot say it all.
    virtual void refuseWithReason(int reason) = 0;
    // Asks for the CV22 access code; the empty text when cancelled.
    virtual QString askAccessCode() = 0;
};

enum class RuleEnd
{
    Continue,     // accepted, or reverted or replaced: the check goes on with the box's text
    Halt,         // the check ends here (a value outside its range, a refused bit pattern)
    AccessDenied, // a wrong CV22 access code: the check ends without a message
};

// Code 80 takes the receiver module's rules, 57 the trailer decoder's, every other code the
// vehicle decoders' rules.
RuleEnd applyFamilyRules(const RuleInputs& in, RuleEditor& editor);
