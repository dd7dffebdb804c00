#pragma once
// A slow or hanging disk for the tests of the file writer and its callers, through the atomic
// writer's sync hook: no file system of its own is needed.
#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "common/atomicfile.h"

// The disk as the writer thread meets it: every sync is recorded, and while the gate is shut
// a sync waits for it (a disk that hangs). A shut gate opens by itself, for good, after a long
// while (far beyond the writer's patience), so that a caller that wrongly waits for the disk
// fails its test instead of hanging it. A writer thread left behind in a sync may outlive the
// disk: the hook holds what the sync needs.
class SlowDisk {
public:
    static constexpr std::chrono::seconds kGiveUp{20};

    SlowDisk() : s_(std::make_shared<State>()) {
        common::setSyncHook([s = s_](const QString& path) { s->sync(path); });
    }
    ~SlowDisk() {
        common::setSyncHook({});
        open();
    }
    void shut() {
        std::lock_guard lock(s_->mutex);
        s_->shut = true;
    }
    void open() {
        {
            std::lock_guard lock(s_->mutex);
            s_->shut = false;
        }
        s_->changed.notify_all();
    }
    // A sync of a file of this name throws, as a fault inside the writer's job would.
    void throwOn(const QString& fileName) {
        std::lock_guard lock(s_->mutex);
        s_->throwOn = fileName;
    }
    // Every sync also takes this long: a slow disk that does not hang.
    void setDelay(std::chrono::milliseconds d) {
        std::lock_guard lock(s_->mutex);
        s_->delay = d;
    }
    // Waits until `n` syncs have begun.
    void awaitSyncs(qsizetype n) {
        std::unique_lock lock(s_->mutex);
        s_->changed.wait_for(lock, kGiveUp, [&] { return s_->synced.size() >= n; });
    }
    // Waits until no sync is in progress.
    void awaitQuiet() {
        std::unique_lock lock(s_->mutex);
        s_->changed.wait_for(lock, kGiveUp, [&] { return s_->inSync.isEmpty(); });
    }
    QStringList synced() {
        std::lock_guard lock(s_->mutex);
        return s_->synced;
    }
    bool gaveUp() {
        std::lock_guard lock(s_->mutex);
        return s_->gaveUp;
    }
    // Two syncs of one file ran at the same time.
    bool overlapped() {
        std::lock_guard lock(s_->mutex);
        return s_->overlapped;
    }

private:
    struct State {
        void sync(const QString& path) {
            std::unique_lock lock(mutex);
            if (inSync.contains(path)) overlapped = true;
            const QString name = QFileInfo(path).fileName();
            synced << name;
            changed.notify_all();
            if (!throwOn.isEmpty() && name == throwOn) throw std::runtime_error("the disk's fault");
            inSync << path;
            if (!changed.wait_for(lock, kGiveUp, [&] { return !shut; })) {
                gaveUp = true;
                shut = false;
            }
            const auto d = delay;
            lock.unlock();
            std::this_thread::sleep_for(d);
            lock.lock();
            inSync.removeOne(path);
            changed.notify_all();
        }

        std::mutex mutex;
        std::condition_variable changed;
        bool shut = false;
        bool gaveUp = false;
        bool overlapped = false;
        std::chrono::milliseconds delay{0};
        QStringList synced;
        QStringList inSync;
        QString throwOn;
    };
    std::shared_ptr<State> s_;
};
