#pragma once
// The system's requests to end the program (on POSIX SIGTERM, SIGHUP and SIGINT; on Windows the
// end of the user's session) as a Qt signal, delivered on the GUI thread, where the application can
// save what it must and end.
#include <QObject>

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
    QObject* watcher_ = nullptr; // what hears the request, on the platform's terms
};
