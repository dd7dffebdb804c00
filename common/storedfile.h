#pragma once
// Reading the program's stored files back, and clearing away what a save cut short left.
#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace common {

// What reading a stored file found.
struct StoredFile {
    enum class State {
        missing,     // no file of that name (or no plain file): there is nothing to keep
        read,        // `bytes` are the whole file, maybe empty
        unreadable,  // the file is there but could not be read: set aside, or left alone
    };
    State state = State::missing;
    QByteArray bytes;
};

// Reads a stored file back: waits, for up to `timeout` (not at all for zero), until the writer
// holds no snapshot of it, then reads what the disk holds. After a wait that ran out, that is the
// old file or the new one. A file that is there but cannot be read is tried again for up to
// kWriterPatience (a read may succeed on retry). One that still cannot be read is renamed in its
// folder to "<name>.unread-<yyyyMMdd-hhmmss>" (with "-2", "-3"... when taken), so that its bytes
// stay and its name is free for the next save; where the rename fails too, the program's writer
// leaves the file alone for the rest of the run.
StoredFile readStoredFile(const QString& path, std::chrono::milliseconds timeout);

// True only when the disk says there is no file at `path`; a disk that cannot say holds one.
bool storedFileMissing(const QString& path);

// Removes from `folder` the temporary files writeFileAtomic leaves when a save is cut short (a
// crash, a power cut): those that stand for a name `ownName` takes as one the program writes
// there, except one whose save is still under way. Every other file stays.
void removeLeftoverTemporaries(const QString& folder, const std::function<bool(const QString& name)>& ownName);

// For tests, a disk whose reads or renames fail: the hook runs, with the file's path, before
// each look at a stored file (a read or storedFileMissing), or before the rename that sets one
// aside; a non-zero result is the errno that call fails with. An empty hook removes it.
void setReadFault(std::function<int(const QString& path)> hook);
void setSetAsideFault(std::function<int(const QString& path)> hook);

}  // namespace common
