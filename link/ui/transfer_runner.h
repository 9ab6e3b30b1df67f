#pragma once
// Runs one blocking link operation (a read, a write, a firmware update) on a worker thread and
// turns its progress callback into signals on the thread that started it, so that the window
// keeps painting while the port is busy. Progress arrives in order, and before finished(), as
// long as every connection names a receiver on the window's thread (so that it is queued).
#include "link/transfers.h"

#include <QObject>
#include <functional>

class QThread;

class TransferRunner : public QObject {
    Q_OBJECT
  public:
    // The operation gets the progress callback and returns the link's result code.
    using Operation = std::function<int(const ProgressFn&)>;

    explicit TransferRunner(QObject* parent = nullptr);
    // Waits for an operation still running: the operation borrows the caller's objects.
    ~TransferRunner() override;

    // Starts `operation`; one at a time.
    void Start(Operation operation);
    bool Running() const { return thread_ != nullptr; }

  signals:
    void progress(int position);
    void finished(int result);

  private:
    void Finish(int result);

    QThread* thread_ = nullptr;
};
