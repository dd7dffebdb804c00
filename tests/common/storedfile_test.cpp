#include "common/storedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "common/atomicfile.h"
#include "common/filewriter.h"
#include "support/casename.h"
#include "support/slowdisk.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace std::chrono_literals;
using common::StoredFile;
using State = StoredFile::State;

constexpr auto kLong = 30s;  // only a fault runs it out

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void store(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A disk on which reading `path` fails with EIO, for the first `failures` reads or for good
// (negative), and renaming it fails too when told so. The hooks go with the fixture.
class Disk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    ~Disk() override {
        common::setReadFault({});
        common::setSetAsideFault({});
    }
    QString at(const QString& name) const { return dir.filePath(name); }
    void failReads(const QString& path, int failures) {
        common::setReadFault([this, path, failures](const QString& p) {
            if (p != path) return 0;
            const int n = reads++;
            return failures < 0 || n < failures ? EIO : 0;
        });
    }
    void failSetAside() {
        common::setSetAsideFault([](const QString&) { return EIO; });
    }
    // The names in the folder other than the given ones.
    QStringList others(const QStringList& known) const {
        QStringList out;
        for (const QString& n : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            if (!known.contains(n)) out << n;
        return out;
    }

    QTemporaryDir dir;
    std::atomic<int> reads{0};
};

struct ReadCase {
    const char* what;
    const char* file;  // null: no file
    State state;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class StoredFileStates : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StoredFileStates, TellsMissingFromEmpty) {
    const ReadCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("config.db");
    if (c.file) store(path, c.file);
    const StoredFile f = common::readStoredFile(path, kLong);
    EXPECT_EQ(f.state, c.state);
    EXPECT_EQ(f.bytes, QByteArray(c.file ? c.file : ""));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.file ? 1 : 0);  // nothing set aside
}

INSTANTIATE_TEST_SUITE_P(Files, StoredFileStates,
                         ::testing::Values(ReadCase{"no file", nullptr, State::missing},
                                           ReadCase{"empty file", "", State::read},
                                           ReadCase{"a match", "numa1=7\r\n", State::read}),
                         [](const ::testing::TestParamInfo<ReadCase>& i) { return casename::words(i.param.what); });

TEST(StoredFile, FolderOfThatNameIsNoFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("config.db"));
    EXPECT_EQ(common::readStoredFile(dir.filePath("config.db"), kLong).state, State::missing);
    EXPECT_TRUE(QFileInfo(dir.filePath("config.db")).isDir());
}

// A sector that reads on retry: the bytes come, and nothing is set aside.
TEST_F(Disk, ReadThatFailsAFewTimesIsTriedAgain) {
    const QString path = at("config.db");
    store(path, "numa1=7\r\n");
    failReads(path, 5);
    const StoredFile f = common::readStoredFile(path, kLong);
    EXPECT_EQ(f.state, State::read);
    EXPECT_EQ(f.bytes, "numa1=7\r\n");
    EXPECT_EQ(reads, 6);
    EXPECT_TRUE(others({"config.db"}).isEmpty());
}

// A file that never reads is renamed beside itself, its bytes kept, and the next save takes
// the name without touching them.
TEST_F(Disk, FileThatNeverReadsIsSetAside) {
    const QString path = at("config.db");
    store(path, "numa1=7\r\n");
    failReads(path, -1);
    const StoredFile f = common::readStoredFile(path, kLong);
    EXPECT_EQ(f.state, State::unreadable);
    EXPECT_TRUE(f.bytes.isEmpty());
    EXPECT_GT(reads, 2);  // tried again before giving up
    EXPECT_FALSE(QFileInfo::exists(path));
    const QStringList aside = others({});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside[0].startsWith("config.db.unread-")) << aside[0].toStdString();
    EXPECT_EQ(contents(at(aside[0])), "numa1=7\r\n");
    // Never one of the writer's temporary files.
    EXPECT_TRUE(common::temporaryTarget(aside[0]).isEmpty()) << aside[0].toStdString();

    EXPECT_TRUE(common::fileWriter().write(path, "numa1=0\r\n", kLong));
    EXPECT_EQ(contents(path), "numa1=0\r\n");
    EXPECT_EQ(contents(at(aside[0])), "numa1=7\r\n");
}

// Two files set aside in the same second keep a name each.
TEST_F(Disk, SetAsideNamesDoNotMeet) {
    const QString path = at("system.db");
    failReads(path, -1);
    store(path, "left=1\r\n");
    common::readStoredFile(path, kLong);
    store(path, "left=2\r\n");
    common::readStoredFile(path, kLong);
    QByteArrayList kept;
    for (const QString& n : others({})) kept << contents(at(n));
    std::sort(kept.begin(), kept.end());
    // Two seconds apart at most, so either two stamps or one with a number.
    EXPECT_EQ(kept, (QByteArrayList{"left=1\r\n", "left=2\r\n"}));
}

// Where the rename fails too, the file stays in place and no save of this run writes over it;
// other files are saved as before.
TEST_F(Disk, FileThatCannotBeSetAsideIsNeverWrittenOver) {
    const QString path = at("config.db");
    store(path, "numa1=7\r\n");
    failReads(path, -1);
    failSetAside();
    EXPECT_EQ(common::readStoredFile(path, kLong).state, State::unreadable);
    EXPECT_TRUE(common::fileWriter().leftAlone(path));
    EXPECT_TRUE(common::fileWriter().leftAlone(dir.path() + "/./config.db"));  // however it is spelt

    common::FileWriter& writer = common::fileWriter();
    writer.put(path, "numa1=0\r\n");
    EXPECT_FALSE(writer.write(path, "numa1=0\r\n", kLong));
    EXPECT_TRUE(writer.write(at("system.db"), "left=1\r\n", kLong));
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_EQ(contents(path), "numa1=7\r\n");
    EXPECT_EQ(contents(at("system.db")), "left=1\r\n");
    EXPECT_EQ(others({"config.db", "system.db"}), QStringList());
}

// A save already waiting for the disk when the file is found unreadable is withdrawn.
TEST_F(Disk, WaitingSaveOfAFileLeftAloneIsWithdrawn) {
    const QString path = at("config.db");
    store(path, "numa1=7\r\n");
    SlowDisk slow;
    slow.shut();
    common::FileWriter& writer = common::fileWriter();
    writer.put(at("first.db"), "1");
    slow.awaitSyncs(1);
    writer.put(path, "numa1=0\r\n");
    writer.leaveAlone(path);
    EXPECT_FALSE(writer.holds(path));
    slow.open();
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_EQ(contents(path), "numa1=7\r\n");
}

TEST_F(Disk, MissingOnlyWhenTheDiskSaysSo) {
    const QString path = at("a.ini");
    EXPECT_TRUE(common::storedFileMissing(path));
    store(path, "x");
    EXPECT_FALSE(common::storedFileMissing(path));
    const QString gone = at("b.ini");
    failReads(gone, -1);
    EXPECT_FALSE(common::storedFileMissing(gone));  // the disk cannot say
}

// Every temporary file the writer makes is known for its target, whatever its suffix.
TEST(Leftovers, EveryTemporaryNameOfTheWriterIsKnown) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList seen;
    common::setSyncHook([&](const QString& path) {
        for (const QString& n : QDir(dir.path()).entryList(QDir::Files))
            if (n != QFileInfo(path).fileName()) seen << n;
    });
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(common::writeFileAtomic(dir.filePath("config.db"), "x"));
    common::setSyncHook({});
    ASSERT_EQ(seen.size(), 50);
    for (const QString& n : seen) EXPECT_EQ(common::temporaryTarget(n), "config.db") << n.toStdString();
}

struct NameCase {
    const char* name;
    const char* target;  // empty: none
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class TemporaryNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(TemporaryNames, TargetOnlyForTheWritersForm) {
    EXPECT_EQ(common::temporaryTarget(QString::fromUtf8(GetParam().name)), QString::fromUtf8(GetParam().target));
}

INSTANTIATE_TEST_SUITE_P(Names, TemporaryNames,
                         ::testing::Values(NameCase{"config.db.aZ09xQ", "config.db"},
                                           NameCase{"红队.ini.ABCDEF", "红队.ini"},
                                           NameCase{"config.db.old", ""},
                                           NameCase{"config.db.aZ09x", ""},     // five
                                           NameCase{"config.db.aZ09xQQ", ""},   // seven
                                           NameCase{"config.db.aZ-9xQ", ""},    // not of the alphabet
                                           NameCase{"config.db.aZ09x队", ""},
                                           NameCase{"config.db.unread-20240305-101500", ""},
                                           NameCase{".aZ09xQ", ""},             // no target
                                           NameCase{"config.dbaZ09xQQ", ""}),   // no dot
                         [](const ::testing::TestParamInfo<NameCase>& i) { return casename::value(i.param.name); });

// What the folder holds after the leftovers of "config.db" and "system.db" are removed.
TEST(Leftovers, OnlyTheProgramsOwnTemporariesGo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList gone{"config.db.aZ09xQ", "system.db.000000", ".config.db.ZZZZZZ"};
    const QStringList kept{"config.db", "config.db.old", "config.db.unread-20240305-101500", "notes.txt",
                           "notes.txt.aZ09xQ", "match.backup", "other.db.aZ09xQ", "config.db.aZ09x"};
    for (const QString& n : gone + kept) store(dir.filePath(n), n.toUtf8());
    ASSERT_TRUE(QDir(dir.path()).mkdir("system.db.Folder"));  // a folder is no temporary file
    common::removeLeftoverTemporaries(dir.path(), [](const QString& name) {
        return name == "config.db" || name == "system.db" || name == ".config.db";
    });
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    QStringList want = kept + QStringList{"system.db.Folder"};
    left.sort();
    want.sort();
    EXPECT_EQ(left, want);
    for (const QString& n : kept) EXPECT_EQ(contents(dir.filePath(n)), n.toUtf8()) << n.toStdString();
}

// The temporary file of a save under way is not taken for a leftover.
TEST(Leftovers, SaveUnderWayKeepsItsTemporary) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SlowDisk slow;
    slow.shut();
    common::FileWriter& writer = common::fileWriter();
    writer.put(dir.filePath("config.db"), "numa1=7\r\n");
    slow.awaitSyncs(1);
    common::removeLeftoverTemporaries(dir.path(), [](const QString&) { return true; });
    slow.open();
    EXPECT_TRUE(writer.flush(kLong));
    EXPECT_EQ(contents(dir.filePath("config.db")), "numa1=7\r\n");
}

}  // namespace
