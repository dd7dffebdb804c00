#include "common/filewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/slowdisk.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace std::chrono_literals;
using common::FileWriter;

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
    writer.flush();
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
    writer.flush();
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
    writer.flush();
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
    writer.flush();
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
    writer.waitFor(at("team.ini"));
    EXPECT_EQ(contents(at("team.ini")), "t");
    EXPECT_EQ(contents(at("system.db")), "s");  // handed over before it, so written before it
}

TEST_F(Writer, WriteWaitsAndGivesTheResult) {
    disk.setDelay(20ms);
    writer.put(at("config.db"), "autosave");
    EXPECT_TRUE(writer.write(at("team.ini"), "saved"));
    EXPECT_EQ(contents(at("team.ini")), "saved");
    EXPECT_EQ(contents(at("config.db")), "autosave");
    EXPECT_FALSE(writer.write(at("none/team.ini"), "x"));
}

// A write that fails leaves the old file and the writer goes on with the next.
TEST_F(Writer, FailedWriteIsSkipped) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
    writer.put(at("missing/config.db"), "x");
    writer.put(at("data"), "a file where the folder is");
    writer.put(at("system.db"), "s");
    writer.flush();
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
    writer.flush();
    EXPECT_FALSE(disk.overlapped());
    for (int t = 0; t < 4; ++t) EXPECT_EQ(contents(dir.filePath(QStringLiteral("f%1.db").arg(t))), "50") << t;
}

}  // namespace
