// A disk that stops answering, for the real program: preloaded (LD_PRELOAD), this library holds
// every fsync and fdatasync of the process for good. When HANGSYNC_MARK names a file, the first
// held call creates it, so that a script knows the program has met the hung disk.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

[[noreturn]] void hold() {
    if (const char* mark = std::getenv("HANGSYNC_MARK")) {
        const int fd = open(mark, O_WRONLY | O_CREAT, 0644);
        if (fd >= 0) close(fd);
    }
    for (;;) pause();
}

}  // namespace

extern "C" {
int fsync(int) { hold(); }
int fdatasync(int) { hold(); }
}
