#pragma once

#include <QByteArray>
#include <QList>

// The requests of writing `value` into `cv` as the module receives them: identification, command,
// frame.
inline QList<QByteArray> cvWrite(int cv, int value)
{
    QByteArray frame;
    frame.append(char(cv - 1)).append(char(value)).append(char((cv - 1 + value) % 256));
    return {"%", "EWS", frame};
}

// True when `requests` hold `part` as one run, in its order.
inline bool containsRun(const QList<QByteArray>& requests, const QList<QByteArray>& part)
{
    for (qsizetype i = 0; i + part.size() <= requests.size(); ++i) {
        if (requests.mid(i, part.size()) == part)
            return true;
    }
    return false;
}
