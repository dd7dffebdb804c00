#include "common/filewriter.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "common/atomicfile.h"

namespace common {

using Clock = std::chrono::steady_clock;

struct FileWriter::State {
    // A caller that hears the result on its own thread.
    struct Answer {
        QObject* context = nullptr;  // cleared, under the mutex, when it is destroyed
        std::function<void(bool)> done;
        QMetaObject::Connection watch;  // on the context's destroyed()
    };
    struct Outcome {
        bool done = false;
        bool ok = false;
        std::vector<std::shared_ptr<Answer>> answers;
    };
    struct Job {
        QString path;
        QByteArray data;
        std::shared_ptr<Outcome> outcome;
    };

    std::shared_ptr<Outcome> enqueue(const QString& path, QByteArray data, std::shared_ptr<Answer> answer);
    // Every outcome done by the deadline; one that is not marks the disk as not answering.
    bool waitAll(std::unique_lock<std::mutex>& lock, const std::vector<std::shared_ptr<Outcome>>& pending,
                 Clock::time_point deadline);
    // Under the lock: the outcome settled, its answers posted, its waiters woken.
    void finish(Outcome& outcome, bool ok);
    void run();

    std::mutex mutex;
    std::condition_variable work;  // a job or the end for the thread
    std::condition_variable done;  // a job finished, or the thread returned
    std::deque<Job> waiting;
    // The job being written; its path and outcome stay here until it is done.
    QString busyPath;
    std::shared_ptr<Outcome> busy;
    bool ending = false;   // the writer goes: write what is left, then return
    bool left = false;     // the writer has gone without the thread: return after the current job
    bool stopped = false;  // the thread has returned
    // A bounded wait ran out and no write has finished since.
    bool unanswered = false;
    std::set<QString> leftAlone;  // absolute paths
};

namespace {

// One spelling of a path, whichever way a caller builds it.
QString key(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

std::shared_ptr<FileWriter::State::Outcome> FileWriter::State::enqueue(const QString& path, QByteArray data,
                                                                       std::shared_ptr<Answer> answer) {
    std::shared_ptr<Outcome> outcome;
    const QString k = key(path);
    {
        std::lock_guard lock(mutex);
        if (leftAlone.count(k)) {
            outcome = std::make_shared<Outcome>();
            if (answer) outcome->answers.push_back(std::move(answer));
            finish(*outcome, false);
            return outcome;
        }
        for (Job& job : waiting) {
            if (job.path == path) {
                job.data = std::move(data);
                if (answer) job.outcome->answers.push_back(std::move(answer));
                return job.outcome;  // the thread is already told of this job
            }
        }
        outcome = std::make_shared<Outcome>();
        if (answer) outcome->answers.push_back(std::move(answer));
        waiting.push_back({path, std::move(data), outcome});
    }
    work.notify_one();
    return outcome;
}

bool FileWriter::State::waitAll(std::unique_lock<std::mutex>& lock,
                                const std::vector<std::shared_ptr<Outcome>>& pending, Clock::time_point deadline) {
    for (const auto& o : pending) {
        if (!done.wait_until(lock, deadline, [&] { return o->done; })) {
            unanswered = true;
            return false;
        }
    }
    return true;
}

void FileWriter::State::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        work.wait(lock, [&] { return ending || left || !waiting.empty(); });
        if (left || waiting.empty()) break;  // left behind, or ending with nothing left
        Job job = std::move(waiting.front());
        waiting.pop_front();
        busyPath = job.path;
        busy = job.outcome;
        lock.unlock();
        // The disk is slow only here, outside the lock: handing over never waits for it.
        bool ok = false;
        try {
            ok = writeFileAtomic(job.path, job.data);
        } catch (...) {
            ok = false;  // this job fails; the writer goes on with the next
        }
        lock.lock();
        unanswered = false;
        busy.reset();
        busyPath.clear();
        finish(*job.outcome, ok);
    }
    stopped = true;
    done.notify_all();
}

void FileWriter::State::finish(Outcome& outcome, bool ok) {
    outcome.ok = ok;
    outcome.done = true;
    // Posted under the lock: a context being destroyed waits for it in its destroyed(), and an
    // event posted before that is dropped with the context.
    for (const auto& a : outcome.answers) {
        if (!a->context) continue;
        QMetaObject::invokeMethod(
            a->context,
            [a, ok] {
                QObject::disconnect(a->watch);
                a->done(ok);
            },
            Qt::QueuedConnection);
    }
    done.notify_all();
}

FileWriter::FileWriter() : state_(std::make_shared<State>()), thread_([s = state_] { s->run(); }) {}

FileWriter::~FileWriter() {
    State& s = *state_;
    bool ended = false;
    {
        std::unique_lock lock(s.mutex);
        s.ending = true;
        s.work.notify_one();
        ended = s.unanswered ? s.stopped
                             : s.done.wait_until(lock, Clock::now() + kWriterPatience, [&] { return s.stopped; });
        if (!ended) s.left = true;
    }
    // A thread held by the disk keeps the state it shares and returns when the disk lets it.
    if (ended)
        thread_.join();
    else
        thread_.detach();
}

void FileWriter::put(const QString& path, QByteArray data) { state_->enqueue(path, std::move(data), nullptr); }

bool FileWriter::write(const QString& path, QByteArray data, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    const auto outcome = state_->enqueue(path, std::move(data), nullptr);
    std::unique_lock lock(state_->mutex);
    if (state_->waitAll(lock, {outcome}, deadline)) return outcome->ok;
    // Not yet begun: withdrawn, so that the file stays as it was, as the answer says. One that the
    // disk holds already may still land.
    auto& waiting = state_->waiting;
    const auto job =
        std::find_if(waiting.begin(), waiting.end(), [&](const State::Job& j) { return j.outcome == outcome; });
    if (job != waiting.end()) {
        waiting.erase(job);
        state_->finish(*outcome, false);
    }
    return false;
}

void FileWriter::write(const QString& path, QByteArray data, QObject* context, std::function<void(bool ok)> done) {
    if (!context || !done) {
        put(path, std::move(data));
        return;
    }
    auto answer = std::make_shared<State::Answer>();
    answer->context = context;
    answer->done = std::move(done);
    // Runs on the context's thread as it is destroyed, before its posted events are dropped.
    answer->watch = QObject::connect(context, &QObject::destroyed, [s = state_, answer] {
        std::lock_guard lock(s->mutex);
        answer->context = nullptr;
    });
    state_->enqueue(path, std::move(data), std::move(answer));
}

// Waits for the snapshots handed over so far: of one file, or of every file when `path` is null.
bool FileWriter::waitPending(const QString* path, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    std::unique_lock lock(state_->mutex);
    std::vector<std::shared_ptr<State::Outcome>> pending;
    if (state_->busy && (!path || state_->busyPath == *path)) pending.push_back(state_->busy);
    for (const State::Job& job : state_->waiting)
        if (!path || job.path == *path) pending.push_back(job.outcome);
    return state_->waitAll(lock, pending, deadline);
}

bool FileWriter::flush(std::chrono::milliseconds timeout) { return waitPending(nullptr, timeout); }

bool FileWriter::waitFor(const QString& path, std::chrono::milliseconds timeout) { return waitPending(&path, timeout); }

bool FileWriter::holds(const QString& path) const {
    std::lock_guard lock(state_->mutex);
    if (state_->busy && state_->busyPath == path) return true;
    for (const State::Job& job : state_->waiting)
        if (job.path == path) return true;
    return false;
}

void FileWriter::leaveAlone(const QString& path) {
    const QString k = key(path);
    std::lock_guard lock(state_->mutex);
    state_->leftAlone.insert(k);
    // One still waiting is withdrawn; one the disk holds already may still land.
    auto& waiting = state_->waiting;
    for (auto job = waiting.begin(); job != waiting.end();) {
        if (key(job->path) != k) {
            ++job;
            continue;
        }
        state_->finish(*job->outcome, false);
        job = waiting.erase(job);
    }
}

bool FileWriter::leftAlone(const QString& path) const {
    std::lock_guard lock(state_->mutex);
    return state_->leftAlone.count(key(path)) > 0;
}

FileWriter& fileWriter() {
    static FileWriter writer;
    return writer;
}

}  // namespace common
