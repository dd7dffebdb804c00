#include "common/storedfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/atomicfile.h"
#include "common/filewriter.h"
#include "common/hook.h"

namespace common {

namespace {

using Clock = std::chrono::steady_clock;
// A failing read is tried again this often while the patience lasts.
constexpr std::chrono::milliseconds kRetry{50};

Hook<int(const QString&)> g_readFault;
Hook<int(const QString&)> g_setAsideFault;

// The errno a test's hook makes the call fail with, 0 for none.
int fault(const Hook<int(const QString&)>& hook, const QString& path) {
    const auto f = hook.get();
    return f ? (*f)(path) : 0;
}

bool isNoFile(int error) { return error == ENOENT || error == ENOTDIR; }

enum class Attempt { missing, read, failed };

Attempt readOnce(const QString& path, QByteArray& bytes) {
    if (const int e = fault(g_readFault, path)) return isNoFile(e) ? Attempt::missing : Attempt::failed;
    int fd;
    do {
        // Not held up by a FIFO of that name: only a plain file is read.
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return isNoFile(errno) ? Attempt::missing : Attempt::failed;
    Attempt result = Attempt::read;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result = Attempt::failed;
    } else if (!S_ISREG(st.st_mode)) {
        result = Attempt::missing;
    } else {
        bytes.clear();
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) result = Attempt::failed;
            if (n <= 0) break;
            bytes.append(buffer, n);
        }
    }
    ::close(fd);
    return result;
}

// Renames the file to a free name beside it that no save ever takes for its own: the bytes stay
// where they are, and the name is free. False when that fails.
bool setAside(const QString& path) {
    const QString base =
        path + QStringLiteral(".unread-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n <= 100; ++n) {
        const QByteArray to = QFile::encodeName(n == 1 ? base : base + u'-' + QString::number(n));
        struct stat st {};
        if (::lstat(to.constData(), &st) == 0 || !isNoFile(errno)) continue;  // taken, or cannot tell
        if (fault(g_setAsideFault, path)) return false;
        return ::rename(from.constData(), to.constData()) == 0;
    }
    return false;
}

}  // namespace

StoredFile readStoredFile(const QString& path, std::chrono::milliseconds timeout) {
    if (timeout.count() > 0) fileWriter().waitFor(path, timeout);
    const auto deadline = Clock::now() + kWriterPatience;
    StoredFile f;
    for (;;) {
        switch (readOnce(path, f.bytes)) {
            case Attempt::missing: return {};
            case Attempt::read: f.state = StoredFile::State::read; return f;
            case Attempt::failed: break;
        }
        const auto now = Clock::now();
        if (now >= deadline) break;
        std::this_thread::sleep_for(std::min<Clock::duration>(kRetry, deadline - now));
    }
    // Never replaced unread: its bytes are kept under another name, or the name is not written.
    if (!setAside(path)) fileWriter().leaveAlone(path);
    return {StoredFile::State::unreadable, {}};
}

bool storedFileMissing(const QString& path) {
    if (const int e = fault(g_readFault, path)) return isNoFile(e);
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) != 0 && isNoFile(errno);
}

void removeLeftoverTemporaries(const QString& folder, const std::function<bool(const QString& name)>& ownName) {
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QString target = temporaryTarget(info.fileName());
        if (target.isEmpty() || !ownName(target)) continue;
        if (fileWriter().holds(dir.filePath(target))) continue;  // its save is under way
        QFile::remove(info.filePath());
    }
}

void setReadFault(std::function<int(const QString& path)> hook) { g_readFault.set(std::move(hook)); }
void setSetAsideFault(std::function<int(const QString& path)> hook) { g_setAsideFault.set(std::move(hook)); }

}  // namespace common
