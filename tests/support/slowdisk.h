#pragma once
// A slow or hanging disk for the tests of the file writer and its callers, through the atomic
// writer's sync hook: no file system of its own is needed.
#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "common/atomicfile.h"

// The disk as the writer thread meets it: every sync is recorded, and while the gate is shut
// a sync waits for it (a disk that hangs). A shut gate opens by itself, for good, after a long
// while, so that a caller that wrongly waits for the disk fails its test instead of hanging it.
class SlowDisk {
public:
    static constexpr std::chrono::seconds kGiveUp{5};

    SlowDisk() {
        common::setSyncHook([this](const QString& path) { sync(path); });
    }
    ~SlowDisk() {
        open();
        common::setSyncHook({});
    }
    void shut() {
        std::lock_guard lock(mutex_);
        shut_ = true;
    }
    void open() {
        {
            std::lock_guard lock(mutex_);
            shut_ = false;
        }
        changed_.notify_all();
    }
    // Every sync also takes this long: a slow disk that does not hang.
    void setDelay(std::chrono::milliseconds d) {
        std::lock_guard lock(mutex_);
        delay_ = d;
    }
    // Waits until `n` syncs have begun.
    void awaitSyncs(qsizetype n) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kGiveUp, [&] { return synced_.size() >= n; });
    }
    QStringList synced() {
        std::lock_guard lock(mutex_);
        return synced_;
    }
    bool gaveUp() {
        std::lock_guard lock(mutex_);
        return gaveUp_;
    }
    // Two syncs of one file ran at the same time.
    bool overlapped() {
        std::lock_guard lock(mutex_);
        return overlapped_;
    }

private:
    void sync(const QString& path) {
        std::unique_lock lock(mutex_);
        if (inSync_.contains(path)) overlapped_ = true;
        inSync_ << path;
        synced_ << QFileInfo(path).fileName();
        changed_.notify_all();
        if (!changed_.wait_for(lock, kGiveUp, [&] { return !shut_; })) {
            gaveUp_ = true;
            shut_ = false;
        }
        const auto delay = delay_;
        lock.unlock();
        std::this_thread::sleep_for(delay);
        lock.lock();
        inSync_.removeOne(path);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool shut_ = false;
    bool gaveUp_ = false;
    bool overlapped_ = false;
    std::chrono::milliseconds delay_{0};
    QStringList synced_;
    QStringList inSync_;
};

