#include "link/ui/transfer_runner.h"

#include <QThread>
#include <utility>

TransferRunner::TransferRunner(QObject* parent) : QObject(parent) {}

TransferRunner::~TransferRunner() {
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
}

void TransferRunner::Start(Operation operation) {
    Q_ASSERT(!thread_);
    thread_ = QThread::create([this, operation = std::move(operation)] {
        // Emitted on the worker: every receiver lives on the window's thread, so each position
        // is queued there, ahead of the queued Finish below.
        const int result = operation([this](int position) { emit progress(position); });
        QMetaObject::invokeMethod(
            this, [this, result] { Finish(result); }, Qt::QueuedConnection);
    });
    thread_->start();
}

void TransferRunner::Finish(int result) {
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit finished(result);
}
