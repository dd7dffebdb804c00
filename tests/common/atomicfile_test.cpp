#include "common/atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using common::writeFileAtomic;

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(AtomicFile, CreatesAndReplacesWithoutLeftovers) {
    const QString path = dir.filePath("system.db");
    ASSERT_TRUE(writeFileAtomic(path, "left=0\r\n"));
    EXPECT_EQ(contents(path), "left=0\r\n");
    ASSERT_TRUE(writeFileAtomic(path, "x"));
    EXPECT_EQ(contents(path), "x");
    ASSERT_TRUE(writeFileAtomic(path, QByteArray()));
    EXPECT_EQ(contents(path), QByteArray());
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"system.db"});
}

TEST_F(AtomicFile, MissingFolderFails) {
    EXPECT_FALSE(writeFileAtomic(dir.filePath("none/system.db"), "x"));
    EXPECT_TRUE(entriesOf(dir.path()).isEmpty());
}

TEST_F(AtomicFile, TargetThatIsAFolderFailsAndStays) {
    const QString target = dir.filePath("data");
    ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
    QFile inner(target + "/keep");
    ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
    inner.write("kept");
    inner.close();

    EXPECT_FALSE(writeFileAtomic(target, "x"));
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(contents(target + "/keep"), "kept");
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"data"});
}

// A write that fails half way (the file-size limit holds for root too) must
// leave the old file whole and no temporary file behind.
TEST_F(AtomicFile, FailedWriteKeepsOldFile) {
    const QString path = dir.filePath("config.db");
    const QByteArray old = "numa1=12\r\nnuma2=9\r\n";
    ASSERT_TRUE(writeFileAtomic(path, old));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeFileAtomic(path, QByteArray(64 * 1024, 'z'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"config.db"});
}

} // namespace
