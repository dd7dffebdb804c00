#include "common/filewriter.h"

#include <vector>

#include "common/atomicfile.h"

namespace common {

FileWriter::FileWriter() : thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    work_.notify_one();
    thread_.join();
}

std::shared_ptr<FileWriter::Outcome> FileWriter::enqueue(const QString& path, QByteArray data) {
    std::shared_ptr<Outcome> outcome;
    {
        std::lock_guard lock(mutex_);
        for (Job& job : waiting_) {
            if (job.path == path) {
                job.data = std::move(data);
                return job.outcome;  // the thread is already told of this job
            }
        }
        outcome = std::make_shared<Outcome>();
        waiting_.push_back({path, std::move(data), outcome});
    }
    work_.notify_one();
    return outcome;
}

void FileWriter::put(const QString& path, QByteArray data) { enqueue(path, std::move(data)); }

bool FileWriter::write(const QString& path, QByteArray data) {
    const auto outcome = enqueue(path, std::move(data));
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return outcome->done; });
    return outcome->ok;
}

void FileWriter::flush() {
    std::unique_lock lock(mutex_);
    std::vector<std::shared_ptr<Outcome>> pending;
    if (busy_) pending.push_back(busy_);
    for (const Job& job : waiting_) pending.push_back(job.outcome);
    for (const auto& o : pending) done_.wait(lock, [&] { return o->done; });
}

void FileWriter::waitFor(const QString& path) {
    std::unique_lock lock(mutex_);
    std::vector<std::shared_ptr<Outcome>> pending;
    if (busy_ && busyPath_ == path) pending.push_back(busy_);
    for (const Job& job : waiting_)
        if (job.path == path) pending.push_back(job.outcome);
    for (const auto& o : pending) done_.wait(lock, [&] { return o->done; });
}

bool FileWriter::holds(const QString& path) const {
    std::lock_guard lock(mutex_);
    if (busy_ && busyPath_ == path) return true;
    for (const Job& job : waiting_)
        if (job.path == path) return true;
    return false;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // ending, and nothing is left
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        busyPath_ = job.path;
        busy_ = job.outcome;
        lock.unlock();
        // The disk is slow only here, outside the lock: handing over never waits for it.
        const bool ok = writeFileAtomic(job.path, job.data);
        lock.lock();
        job.outcome->ok = ok;
        job.outcome->done = true;
        busy_.reset();
        busyPath_.clear();
        done_.notify_all();
    }
}

FileWriter& fileWriter() {
    static FileWriter writer;
    return writer;
}

} // namespace common
