#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <deque>
#include <memory>

class QSocketNotifier;

// A pseudo-terminal that answers like the interface module from a script: each step takes a
// request of a given length and sends its reply (none: the module stays silent). Every request
// is recorded, so tests see the bytes on the wire.
class ScriptedModule : public QObject
{
    Q_OBJECT

  public:
    ScriptedModule();
    ~ScriptedModule() override;

    QString devicePath() const { return path_; }
    ScriptedModule& answer(int requestLength, const QByteArray& reply);

    QList<QByteArray> requests; // one entry per step taken, then what is left over
    bool allAnswered() const { return steps_.empty(); }
    // Every byte received, requests not yet taken included.
    QByteArray received() const;

  private:
    void readRequests();

    struct Step
    {
        int length;
        QByteArray reply;
    };
    int master_ = -1;
    int slave_ = -1; // kept open so that the master never sees the line hang up
    QString path_;
    QByteArray pending_;
    std::deque<Step> steps_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
