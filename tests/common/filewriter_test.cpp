#include "common/filewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/slowdisk.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace std::chrono_literals;
using common::FileWriter;

constexpr auto kLong = 30s;    // only a fault runs it out
constexpr auto kShort = 50ms;  // a disk that hangs runs it out

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Writer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString at(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    SlowDisk disk;  // before the writer: the writer ends first
    FileWriter writer;
};

TEST_F(Writer, WritesInTheOrderHandedOver) {
    writer.put(at("c.db"), "c");
    writer.put(at("a.db"), "a");
    writer.put(at("b.db"), "b");
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_EQ(disk.synced(), (QStringList{"c.db", "a.db", "b.db"}));
    EXPECT_EQ(contents(at("a.db")), "a");
    EXPECT_EQ(contents(at("b.db")), "b");
    EXPECT_EQ(contents(at("c.db")), "c");
}

// Handing over returns while the disk hangs; a newer snapshot of a file that still waits
// takes the waiting one's place, so the older state is never written after the newer one.
TEST_F(Writer, NewerSnapshotReplacesTheOneStillWaiting) {
    disk.shut();
    writer.put(at("first.db"), "1");
    disk.awaitSyncs(1);
    writer.put(at("config.db"), "older");
    writer.put(at("system.db"), "s");
    writer.put(at("config.db"), "newer");
    EXPECT_TRUE(writer.holds(at("config.db")));
    EXPECT_TRUE(writer.holds(at("system.db")));
    EXPECT_EQ(disk.synced(), QStringList{"first.db"});  // still held by the disk
    disk.open();
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_FALSE(disk.gaveUp());
    EXPECT_EQ(disk.synced(), (QStringList{"first.db", "config.db", "system.db"}));
    EXPECT_EQ(contents(at("config.db")), "newer");
    EXPECT_EQ(contents(at("system.db")), "s");
}

// A file being written is not written again at the same time: the newer snapshot waits for it
// and lands after it.
TEST_F(Writer, SnapshotOfAFileBeingWrittenComesAfterIt) {
    disk.shut();
    writer.put(at("config.db"), "1");
    disk.awaitSyncs(1);
    writer.put(at("config.db"), "2");
    writer.put(at("config.db"), "3");
    EXPECT_EQ(contents(at("config.db")), QByteArray());  // the first is not yet in place
    disk.open();
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_FALSE(disk.gaveUp());
    EXPECT_FALSE(disk.overlapped());
    EXPECT_EQ(disk.synced(), (QStringList{"config.db", "config.db"}));
    EXPECT_EQ(contents(at("config.db")), "3");
}

TEST_F(Writer, FlushWaitsForEverythingHandedOver) {
    disk.setDelay(20ms);
    for (int i = 0; i < 3; ++i) {
        writer.put(at("config.db"), QByteArray::number(i));
        writer.put(at("system.db"), "s" + QByteArray::number(i));
        writer.put(at("team.ini"), "t" + QByteArray::number(i));
    }
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_EQ(contents(at("config.db")), "2");
    EXPECT_EQ(contents(at("system.db")), "s2");
    EXPECT_EQ(contents(at("team.ini")), "t2");
    for (const char* f : {"config.db", "system.db", "team.ini"}) EXPECT_FALSE(writer.holds(at(f))) << f;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);  // no temporary left
}

TEST_F(Writer, WaitForOneFileSeesItOnTheDisk) {
    disk.setDelay(20ms);
    writer.put(at("system.db"), "s");
    writer.put(at("team.ini"), "t");
    EXPECT_TRUE(writer.waitFor(at("team.ini"), kLong));
    EXPECT_EQ(contents(at("team.ini")), "t");
    EXPECT_EQ(contents(at("system.db")), "s");  // handed over before it, so written before it
}

TEST_F(Writer, WriteWaitsAndGivesTheResult) {
    disk.setDelay(20ms);
    writer.put(at("config.db"), "autosave");
    EXPECT_TRUE(writer.write(at("team.ini"), "saved", kLong));
    EXPECT_EQ(contents(at("team.ini")), "saved");
    EXPECT_EQ(contents(at("config.db")), "autosave");
    EXPECT_FALSE(writer.write(at("none/team.ini"), "x", kLong));
}

// A write that fails leaves the old file and the writer goes on with the next.
TEST_F(Writer, FailedWriteIsSkipped) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
    writer.put(at("missing/config.db"), "x");
    writer.put(at("data"), "a file where the folder is");
    writer.put(at("system.db"), "s");
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_EQ(contents(at("system.db")), "s");
    EXPECT_TRUE(QFileInfo(at("data")).isDir());
    EXPECT_FALSE(QFileInfo::exists(at("missing")));
    EXPECT_FALSE(writer.holds(at("missing/config.db")));
}

TEST_F(Writer, EndingWritesWhatItHolds) {
    disk.setDelay(20ms);
    {
        FileWriter last;
        last.put(at("config.db"), "c");
        last.put(at("system.db"), "s");
    }
    EXPECT_EQ(contents(at("config.db")), "c");
    EXPECT_EQ(contents(at("system.db")), "s");
}

// Several threads handing over at once: every file ends with the last snapshot of it.
TEST_F(Writer, HandingOverFromSeveralThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            const QString path = dir.filePath(QStringLiteral("f%1.db").arg(t));
            for (int i = 0; i <= 50; ++i) writer.put(path, QByteArray::number(i));
        });
    for (auto& t : threads) t.join();
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_FALSE(disk.overlapped());
    for (int t = 0; t < 4; ++t) EXPECT_EQ(contents(dir.filePath(QStringLiteral("f%1.db").arg(t))), "50") << t;
}

// Every wait has a bound: a disk that does not answer holds up the writer thread only, and what
// was handed over lands once it answers.
TEST_F(Writer, WaitsEndWhileTheDiskHangs) {
    disk.shut();
    writer.put(at("config.db"), "c");
    disk.awaitSyncs(1);
    writer.put(at("system.db"), "s");
    EXPECT_FALSE(writer.flush(kShort));
    EXPECT_FALSE(writer.waitFor(at("config.db"), kShort));
    EXPECT_FALSE(writer.waitFor(at("system.db"), kShort));
    EXPECT_TRUE(writer.waitFor(at("other.db"), kShort));  // nothing of it in hand
    EXPECT_TRUE(writer.holds(at("config.db")));
    EXPECT_TRUE(writer.holds(at("system.db")));
    disk.open();
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_FALSE(disk.gaveUp());
    EXPECT_EQ(contents(at("config.db")), "c");
    EXPECT_EQ(contents(at("system.db")), "s");
}

// A write that runs out of time says it failed. One that has not begun by then is withdrawn, so
// the file stays as it was, as the answer says; one the disk already holds lands later, whole.
TEST_F(Writer, WriteThatRunsOutOfTime) {
    ASSERT_TRUE(writer.write(at("team.ini"), "old", kLong));
    disk.shut();
    writer.put(at("config.db"), "c");
    disk.awaitSyncs(2);
    EXPECT_FALSE(writer.write(at("team.ini"), "waiting", kShort));
    EXPECT_FALSE(writer.holds(at("team.ini")));
    disk.open();
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_EQ(contents(at("team.ini")), "old");
    EXPECT_EQ(contents(at("config.db")), "c");

    disk.shut();
    EXPECT_FALSE(writer.write(at("team.ini"), "held", kShort));
    EXPECT_TRUE(writer.holds(at("team.ini")));
    disk.open();
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_EQ(contents(at("team.ini")), "held");
    EXPECT_FALSE(disk.gaveUp());
}

// A job that throws fails by itself; the writer goes on with the next.
TEST_F(Writer, JobThatThrowsFailsAlone) {
    disk.throwOn("bad.db");
    writer.put(at("bad.db"), "x");
    writer.put(at("good.db"), "g");
    EXPECT_FALSE(writer.write(at("bad.db"), "y", kLong));
    EXPECT_TRUE(writer.write(at("after.db"), "a", kLong));
    EXPECT_EQ(contents(at("good.db")), "g");
    EXPECT_EQ(contents(at("after.db")), "a");
    EXPECT_FALSE(QFileInfo::exists(at("bad.db")));
    EXPECT_FALSE(writer.holds(at("bad.db")));
}

// The result comes on the context's thread, through its event loop, once the writer has
// finished with the file; a newer snapshot that joins a waiting one answers both callers.
TEST_F(Writer, AnswerComesThroughTheContextsLoopOnceWritten) {
    QObject context;
    std::vector<std::pair<std::string, bool>> answers;
    auto answer = [&](std::string name) {
        return [&, name](bool ok) {
            EXPECT_EQ(QThread::currentThread(), context.thread());
            answers.push_back({name, ok});
        };
    };
    disk.shut();
    writer.put(at("first.db"), "1");
    disk.awaitSyncs(1);
    writer.write(at("report.txt"), "older", &context, answer("report"));
    writer.write(at("report.txt"), "newer", &context, answer("again"));
    writer.write(at("missing/x.txt"), "x", &context, answer("missing"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_TRUE(answers.empty());  // the disk holds them
    disk.open();
    ASSERT_TRUE(writer.flush(kLong));
    EXPECT_TRUE(answers.empty());  // written, the answers wait for the loop
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    using Answers = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(answers, (Answers{{"report", true}, {"again", true}, {"missing", false}}));
    EXPECT_EQ(contents(at("report.txt")), "newer");
}

// A context that is gone hears nothing, whether it went while the disk held the file or after
// the answer was posted; the file is written all the same.
TEST_F(Writer, NoAnswerToAContextThatIsGone) {
    for (bool afterThePost : {false, true}) {
        SCOPED_TRACE(afterThePost);
        const QString file = at(afterThePost ? "late.txt" : "early.txt");
        bool called = false;
        disk.shut();
        {
            QObject context;
            writer.write(file, "r", &context, [&](bool) { called = true; });
            disk.awaitSyncs(afterThePost ? 2 : 1);
            if (afterThePost) {
                disk.open();
                ASSERT_TRUE(writer.flush(kLong));
            }
        }
        disk.open();
        ASSERT_TRUE(writer.flush(kLong));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        EXPECT_FALSE(called);
        EXPECT_EQ(contents(file), "r");
    }
}

// Ending never hangs on a disk that does not answer: the thread is left in its sync, holding
// what it shares, and ends by itself once the disk lets it. After a wait that already ran out it
// is not waited for again; otherwise for the writer's patience.
TEST_F(Writer, EndingLeavesAThreadThatTheDiskHolds) {
    for (bool waitedBefore : {true, false}) {
        SCOPED_TRACE(waitedBefore);
        const QString file = at(waitedBefore ? "a.db" : "b.db");
        const qsizetype syncs = disk.synced().size();
        disk.shut();
        {
            FileWriter last;
            last.put(file, "x");
            last.put(at("rest.db"), "r");
            disk.awaitSyncs(syncs + 1);
            if (waitedBefore) {
                EXPECT_FALSE(last.flush(kShort));
            }
        }
        EXPECT_FALSE(QFileInfo::exists(file));  // ended while the disk held it
        EXPECT_FALSE(disk.gaveUp());
        disk.open();
        disk.awaitQuiet();
    }
}

}  // namespace
