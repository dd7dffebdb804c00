// A disk whose reads fail for a while, for the real program: preloaded (LD_PRELOAD), this
// library makes every open for reading of a file whose path ends in one of FAILREAD_PATHS
// (folder/name, separated by ':') fail with EIO during the first FAILREAD_SECONDS after the
// program starts (for good when unset). With FAILREAD_RENAME=1, renaming such a file fails with
// EIO as well, for good. When FAILREAD_MARK names a file, the first failed open creates it, so
// that a script knows the program has met the failing disk.
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

timespec g_start;
__attribute__((constructor)) void started() { clock_gettime(CLOCK_MONOTONIC, &g_start); }

bool named(const char* path) {
    const char* list = std::getenv("FAILREAD_PATHS");
    if (!list || !path) return false;
    const size_t length = std::strlen(path);
    for (;;) {
        const char* end = std::strchr(list, ':');
        const size_t n = end ? size_t(end - list) : std::strlen(list);
        if (n > 0 && length >= n && std::memcmp(path + length - n, list, n) == 0 &&
            (length == n || path[length - n - 1] == '/'))
            return true;
        if (!end) return false;
        list = end + 1;
    }
}

bool stillFailing() {
    const char* seconds = std::getenv("FAILREAD_SECONDS");
    if (!seconds) return true;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double ran = double(now.tv_sec - g_start.tv_sec) + double(now.tv_nsec - g_start.tv_nsec) / 1e9;
    return ran < std::atof(seconds);
}

template <typename F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int mode(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, int) : 0;
}

// True when this open is to fail; errno is then set.
bool refuse(const char* path, int flags) {
    if ((flags & O_ACCMODE) != O_RDONLY || !named(path) || !stillFailing()) return false;
    if (const char* mark = std::getenv("FAILREAD_MARK")) {
        static bool marked = false;
        if (!marked) {
            marked = true;
            const int fd = real<int (*)(const char*, int, ...)>("open")(mark, O_WRONLY | O_CREAT, 0644);
            if (fd >= 0) close(fd);
        }
    }
    errno = EIO;
    return true;
}

bool refuseRename(const char* from) {
    const char* on = std::getenv("FAILREAD_RENAME");
    if (!on || std::strcmp(on, "1") != 0 || !named(from)) return false;
    errno = EIO;
    return true;
}

}  // namespace

extern "C" {

#define FAILREAD_OPEN(name)                                                            \
    int name(const char* path, int flags, ...) {                                       \
        va_list args;                                                                  \
        va_start(args, flags);                                                         \
        const int m = mode(flags, args);                                               \
        va_end(args);                                                                  \
        if (refuse(path, flags)) return -1;                                            \
        return real<int (*)(const char*, int, ...)>(#name)(path, flags, m);            \
    }
#define FAILREAD_OPENAT(name)                                                          \
    int name(int dir, const char* path, int flags, ...) {                              \
        va_list args;                                                                  \
        va_start(args, flags);                                                         \
        const int m = mode(flags, args);                                               \
        va_end(args);                                                                  \
        if (refuse(path, flags)) return -1;                                            \
        return real<int (*)(int, const char*, int, ...)>(#name)(dir, path, flags, m);  \
    }
FAILREAD_OPEN(open)
FAILREAD_OPEN(open64)
FAILREAD_OPENAT(openat)
FAILREAD_OPENAT(openat64)

int __open_2(const char* path, int flags) {
    if (refuse(path, flags)) return -1;
    return real<int (*)(const char*, int)>("__open_2")(path, flags);
}
int __open64_2(const char* path, int flags) {
    if (refuse(path, flags)) return -1;
    return real<int (*)(const char*, int)>("__open64_2")(path, flags);
}

int rename(const char* from, const char* to) {
    if (refuseRename(from)) return -1;
    return real<int (*)(const char*, const char*)>("rename")(from, to);
}
int renameat(int fromDir, const char* from, int toDir, const char* to) {
    if (refuseRename(from)) return -1;
    return real<int (*)(int, const char*, int, const char*)>("renameat")(fromDir, from, toDir, to);
}
int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    if (refuseRename(from)) return -1;
    return real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromDir, from, toDir, to, flags);
}
}
