#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// A way for the simulated module to answer wrongly, so that tests can show how the program copes.
struct SimFault
{
    enum class Kind
    {
        None,
        Silence,         // no reply at all
        Refusal,         // the single byte 21 instead of the reply
        WrongCheckByte,  // the image closes with a check byte one too high
        Truncated,       // the reply lacks its last byte
        ExtraByte,       // the reply carries one byte too many
        OtherFamily,     // "%" is answered with another family code
        ThreeCharacters, // "%" is answered with the family code and a carriage return
        LateByte,        // a stray byte 0 follows the reply a moment after it
    };

    Kind kind = Kind::None;
    // The request the fault hits: "%", "ER", "RR", "EWS", "EWM", "EWX", "EWB", or "frame" for any
    // data frame. Empty: every request.
    QByteArray step{};
    // The reply to "%" under OtherFamily.
    QByteArray otherFamily = "99";
    // With the step "frame": only the CV write frames of these CVs; none: every data frame.
    QList<int> cvs{};
    // The fault hits nothing until the module has acknowledged this many data frames since the
    // fault was set: a series that is cut short after its first writes.
    int afterFrames = 0;

    bool hits(const QByteArray& request) const
    {
        return kind != Kind::None && (step.isEmpty() || step == request);
    }
    // Whether the fault hits this data frame of the given command.
    bool hitsFrame(const QByteArray& command, const QByteArray& frame) const
    {
        return hits("frame") && (cvs.isEmpty() || (command == "EWS" && !frame.isEmpty() &&
                                                   cvs.contains(quint8(frame[0]) + 1)));
    }

    // Reads "kind[:step]" as the command line gives it, for example "silence:ER" or
    // "other-family=A7:%". Empty on an unknown kind or step.
    static std::optional<SimFault> parse(const QString& text);
};
