#pragma once
// A disk that takes no more bytes, for the tests of the atomic writer and its callers: the
// process's file-size limit (which holds for root too) with SIGXFSZ ignored, so that a write
// past it fails as a write to a full disk does instead of ending the process. Files can still
// be created and take up to `room` bytes each. The limit holds for every thread, the file
// writer's included; hand-overs must have been written before it is lifted.
#include <csignal>
#include <sys/resource.h>

class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &savedAction_);
        rlimit small = saved_;
        small.rlim_cur = room;
        full_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullDisk() { release(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The space comes back.
    void release() {
        if (released_) return;
        if (full_) setrlimit(RLIMIT_FSIZE, &saved_);
        sigaction(SIGXFSZ, &savedAction_, nullptr);
        full_ = false;
        released_ = true;
    }
    bool full() const { return full_; }

private:
    rlimit saved_{};
    struct sigaction savedAction_ {};
    bool full_ = false;
    bool released_ = false;
};
