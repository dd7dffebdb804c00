#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace common {

// One thread that replaces files with writeFileAtomic, so that the thread handing them over
// never waits for the disk. Snapshots are written in the order they are handed over; a newer
// snapshot of a file replaces one of the same file that still waits (keeping its place), so a
// file is never written twice at once and never gets an older state after a newer one.
class FileWriter {
public:
    FileWriter();
    // Writes everything it still holds, then ends its thread.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Hands over the whole new contents of `path` and returns at once. A write that fails
    // leaves the old file as it was and is not reported.
    void put(const QString& path, QByteArray data);

    // Hands over and waits until the file is written: true when it was. When a newer snapshot
    // of the file arrives meanwhile, the result is that snapshot's.
    bool write(const QString& path, QByteArray data);

    // Waits until every snapshot handed over before the call has been written (or has failed).
    void flush();
    // The same for the snapshots of one file only.
    void waitFor(const QString& path);

    // True while a snapshot of `path` waits or is being written.
    bool holds(const QString& path) const;

private:
    struct Outcome {
        bool done = false;
        bool ok = false;
    };
    struct Job {
        QString path;
        QByteArray data;
        std::shared_ptr<Outcome> outcome;
    };

    std::shared_ptr<Outcome> enqueue(const QString& path, QByteArray data);
    void run();

    mutable std::mutex mutex_;
    std::condition_variable work_;  // a job or the end for the thread
    std::condition_variable done_;  // a job finished
    std::deque<Job> waiting_;
    // The job being written; its path and outcome stay here until it is done.
    QString busyPath_;
    std::shared_ptr<Outcome> busy_;
    bool ending_ = false;
    std::thread thread_;
};

// The program's writer: every stored file goes through it. It lives until the program ends
// and writes what it holds before then.
FileWriter& fileWriter();

} // namespace common
