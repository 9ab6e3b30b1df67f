#pragma once
// SIGTERM, SIGHUP and SIGINT as a Qt signal. The handler only writes the signal's number into a
// pipe (the one thing a handler may safely do); a QSocketNotifier reads it on the GUI thread,
// where the application can save what it must and end.
#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    // One at a time: the handler's pipe is the process's.
    explicit TerminationSignals(QObject* parent = nullptr);
    // Puts the default handling back.
    ~TerminationSignals() override;

  signals:
    void received(int signal);

  private:
    void OnReadable();

    QSocketNotifier* notifier_ = nullptr;
};
