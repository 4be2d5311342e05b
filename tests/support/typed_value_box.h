#pragma once

#include "main/value_rules.h"

#include <QString>

// The value box of the value check, holding a typed value over the CV's current one: what the
// rules refuse is noted, and no access code is given.
struct TypedValueBox : RuleEditor
{
    QString typed;
    QString current = QStringLiteral("0");
    bool refused = false;

    QString valueText() const override { return typed; }
    void setValueText(const QString& text) override { typed = text; }
    QString currentValue() const override { return current; }
    void refuse() override { refused = true; }
    void refuseWithReason(int) override { refused = true; }
    QString askAccessCode() override { return {}; }
};
