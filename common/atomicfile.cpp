#include "common/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/hook.h"

namespace common {

namespace {

Hook<void(const QString&)> g_syncHook;

void beforeSync(const QString& path) {
    if (const auto hook = g_syncHook.get()) (*hook)(path);
}

// A link is followed to the file it names, so the link stays and its file is replaced.
QString finalPath(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// A temporary file's name: the target's, a dot and this many of these characters.
constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kSuffix = 6;

// A new, empty file beside `target`, created by us alone (O_EXCL); its descriptor, or -1.
int createTemporary(const QByteArray& target, mode_t mode, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.';
        for (int i = 0; i < kSuffix; ++i)
            name += kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)];
        int fd;
        do {
            fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    name.clear();  // no file of ours
    return -1;
}

// The temporary file until it is renamed into place: whatever way the write ends before then,
// its descriptor is closed and the file removed.
struct Temporary {
    int fd = -1;
    QByteArray name;
    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (fd >= 0) ::close(fd);
        if (!name.isEmpty()) ::unlink(name.constData());
    }
};

// Every byte or false: a short write goes on from where it stopped, so a disk that takes only
// part of the data shows itself at the next write.
bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

bool syncFile(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

// The rename reaches the disk with the folder; where the folder cannot be synced the rename
// still stands, so this is not checked.
void syncFolder(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

QString temporaryTarget(const QString& fileName) {
    const qsizetype dot = fileName.size() - kSuffix - 1;
    if (dot < 1 || fileName[dot] != u'.') return {};
    for (qsizetype i = dot + 1; i < fileName.size(); ++i) {
        const QChar c = fileName[i];
        if (c.unicode() == 0 || c.unicode() > 127 || !std::strchr(kChars, char(c.unicode()))) return {};
    }
    return fileName.left(dot);
}

void setSyncHook(std::function<void(const QString& path)> hook) { g_syncHook.set(std::move(hook)); }

bool writeFileAtomic(const QString& path, const QByteArray& data) {
    const QString file = finalPath(path);
    const QFileInfo existing(file);
    // A file the user may not write stays as it is, as a folder does.
    if (existing.isDir() || (existing.exists() && !existing.isWritable())) return false;
    const QByteArray target = QFile::encodeName(file);

    // A new file gets the mode any new file gets here (0666 less the umask); a replaced one
    // keeps its own, and until then the temporary file is ours alone.
    struct stat old {};
    const bool replaces = ::stat(target.constData(), &old) == 0;
    Temporary temporary;
    temporary.fd = createTemporary(target, replaces ? 0600 : 0666, temporary.name);
    if (temporary.fd < 0) return false;
    if (replaces) ::fchmod(temporary.fd, old.st_mode & 07777);

    // A full disk may take the bytes and fail only at the sync or the close, so each counts.
    if (!writeAll(temporary.fd, data.constData(), data.size())) return false;
    beforeSync(path);
    if (!syncFile(temporary.fd)) return false;
    const int closed = ::close(std::exchange(temporary.fd, -1));
    if (closed != 0 || ::rename(temporary.name.constData(), target.constData()) != 0) return false;
    temporary.name.clear();  // it is the target now
    syncFolder(target);
    return true;
}

}  // namespace common
