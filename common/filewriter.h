#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <thread>

class QObject;

namespace common {

// How long a thread waits for the writer where it has to wait at all. A disk that takes longer
// counts as one that does not answer: the waiter goes on without it, and the write, atomic, later
// leaves the old or the new file.
inline constexpr std::chrono::milliseconds kWriterPatience{2000};

// One thread that replaces files with writeFileAtomic, so that the thread handing them over
// never waits for the disk. Snapshots are written in the order they are handed over; a newer
// snapshot of a file replaces one of the same file that still waits (keeping its place), so a
// file is never written twice at once and never gets an older state after a newer one.
// Every wait for it has a bound: a disk that hangs holds up the writer thread only.
class FileWriter {
public:
    FileWriter();
    // Writes everything it still holds, then ends its thread. It waits for that at most
    // kWriterPatience, and not at all when a bounded wait already found the disk not answering
    // (no write has finished since): the thread is then left to itself, so ending never hangs.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Hands over the whole new contents of `path` and returns at once. A write that fails
    // leaves the old file as it was and is not reported.
    void put(const QString& path, QByteArray data);

    // Hands over and waits, at most `timeout`: true when the file was written in that time.
    // When a newer snapshot of the file arrives meanwhile, the result is that snapshot's. A
    // snapshot that has not begun when the time runs out is withdrawn (the file stays as it
    // was); one the disk already holds may still land later, atomically.
    bool write(const QString& path, QByteArray data, std::chrono::milliseconds timeout);

    // Hands over and returns at once; `done` gets the result on the thread of `context` (through
    // its event loop) once the file is written or has failed. Nothing is called when `context`
    // is gone by then.
    void write(const QString& path, QByteArray data, QObject* context, std::function<void(bool ok)> done);

    // Waits, at most `timeout`, until every snapshot handed over before the call has been
    // written (or has failed): true when they all have.
    bool flush(std::chrono::milliseconds timeout);
    // The same for the snapshots of one file only.
    bool waitFor(const QString& path, std::chrono::milliseconds timeout);

    // True while a snapshot of `path` waits or is being written.
    bool holds(const QString& path) const;

    // From now on, nothing is written to `path`: a snapshot of it handed over later fails at
    // once, as a write the disk refused would. For a file whose bytes could not be read and
    // must not be replaced unread.
    void leaveAlone(const QString& path);
    bool leftAlone(const QString& path) const;

private:
    bool waitPending(const QString* path, std::chrono::milliseconds timeout);
    struct State;  // shared with the thread, which may outlive the writer
    std::shared_ptr<State> state_;
    std::thread thread_;
};

// The program's writer: every stored file goes through it. It lives until the program ends
// and writes what it holds before then, as far as the disk answers.
FileWriter& fileWriter();

}  // namespace common
