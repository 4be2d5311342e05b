/*
 * Reads a "kind[=family][:step]" text into a SimFault by matching the kind and step against two
 * fixed name tables. For example, "other-family=A7:%" gives the kind OtherFamily, the family "A7"
 * and the step "%". An unknown kind, an "=" on any kind but other-family, or an unknown step gives
 * no fault.
 */
#include "tools/decoder-sim/sim_fault.h"

#include <QStringList>

namespace {

struct KindName
{
    const char* name;
    SimFault::Kind kind;
};

const KindName kindNames[] = {
    {"silence", SimFault::Kind::Silence},
    {"refusal", SimFault::Kind::Refusal},
    {"wrong-check-byte", SimFault::Kind::WrongCheckByte},
    {"truncated", SimFault::Kind::Truncated},
    {"extra-byte", SimFault::Kind::ExtraByte},
    {"other-family", SimFault::Kind::OtherFamily},
    {"three-characters", SimFault::Kind::ThreeCharacters},
    {"late-byte", SimFault::Kind::LateByte},
};

const char* const steps[] = {"%", "ER", "RR", "EWS", "EWM", "EWX", "EWB", "frame"};

} // namespace

std::optional<SimFault> SimFault::parse(const QString& text)
{
    // Only the first colon splits the text, so everything after it must match one step name
    // exactly; "silence:" leaves an empty step text and fails.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    QString kindText = colon < 0 ? text : text.left(colon);
    const QString stepText = colon < 0 ? QString() : text.mid(colon + 1);

    SimFault fault;
    const qsizetype equals = kindText.indexOf(QLatin1Char('='));
    if (equals >= 0) {
        fault.otherFamily = kindText.mid(equals + 1).toLatin1();
        kindText.truncate(equals);
    }
    for (const KindName& entry : kindNames) {
        if (kindText == QLatin1String(entry.name))
            fault.kind = entry.kind;
    }
    // Without "=", the default family "99" in otherFamily is kept.
    if (fault.kind == Kind::None || (equals >= 0 && fault.kind != Kind::OtherFamily))
        return std::nullopt;
    if (colon < 0)
        return fault;
    for (const char* step : steps) {
        if (stepText == QLatin1String(step)) {
            fault.step = step;
            return fault;
        }
    }
    return std::nullopt;
}
