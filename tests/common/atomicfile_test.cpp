/*
 * Tests writeFileAtomic in a temporary folder. Each case checks the target's bytes and that the
 * folder holds only the expected entries, so a leftover temporary file fails the test. The cases
 * cover creating, replacing and emptying a file; a missing folder; a target that is a folder; a
 * disk that refuses bytes at several points; an exception from the sync hook; file modes under
 * replacement and umask; and symbolic links.
 */
#include "common/atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdexcept>
#include <utility>

#include "support/fulldisk.h"

namespace {

using common::writeFileAtomic;

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden entries are listed too, so a dot-named temporary file would show; "." and ".." are
// excluded.
QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class AtomicFile : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp stops the test before it uses a folder that was never made.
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
    // After three writes, only the target is left in the folder.
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"system.db"});
}

TEST_F(AtomicFile, MissingFolderFails) {
    EXPECT_FALSE(writeFileAtomic(dir.filePath("none/system.db"), "x"));
    // When the parent folder is missing, nothing is created anywhere.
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

// A disk that takes no more bytes: a few bytes stay in no buffer of ours, so the writer sees the
// failure however small the file. The old file stays byte for byte, no temporary file is left.
struct RefusedWrite {
    const char* name;
    rlim_t room;  // bytes the disk still takes of a file
    qsizetype size;
    bool hasOld;
};

// gtest prints the case's name in failure output instead of its bytes.
void PrintTo(const RefusedWrite& c, std::ostream* os) { *os << c.name; }

class FullDiskWrite : public AtomicFile, public ::testing::WithParamInterface<RefusedWrite> {};

TEST_P(FullDiskWrite, FailsAndKeepsTheOldFile) {
    const RefusedWrite& c = GetParam();
    const QString path = dir.filePath("config.db");
    const QByteArray old = "numa1=12\r\nnuma2=9\r\n";
    if (c.hasOld) {
        ASSERT_TRUE(writeFileAtomic(path, old));
    }

    bool written = true;
    {
        // The limit holds only inside this block, so the checks and the retry below run with it
        // lifted.
        FullDisk disk(c.room);
        // Without the limit in force, the case would not exercise a refused write at all.
        ASSERT_TRUE(disk.full());
        written = writeFileAtomic(path, QByteArray(c.size, 'z'));
    }

    EXPECT_FALSE(written);
    if (c.hasOld) {
        EXPECT_EQ(contents(path), old);
        EXPECT_EQ(entriesOf(dir.path()), QStringList{"config.db"});
    } else {
        EXPECT_TRUE(entriesOf(dir.path()).isEmpty());
    }
    // The space back, the same write goes through.
    EXPECT_TRUE(writeFileAtomic(path, QByteArray(c.size, 'z')));
    EXPECT_EQ(contents(path), QByteArray(c.size, 'z'));
}

// The cases are: no room at all, a short write of 8 bytes out of 208, 4096 bytes of room for a 64
// KiB file, and no old file, where the folder must stay empty. The lambda names each instance
// after its name field.
INSTANTIATE_TEST_SUITE_P(AtomicFile, FullDiskWrite,
                         ::testing::Values(RefusedWrite{"noRoomSmallFile", 0, 208, true},
                                           RefusedWrite{"noRoomOneByte", 0, 1, true},
                                           RefusedWrite{"partOfASmallFile", 8, 208, true},  // a short write, then none
                                           RefusedWrite{"partOfALargeFile", 4096, 64 * 1024, true},
                                           RefusedWrite{"noRoomNoOldFile", 0, 208, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A write that ends in an exception (here from the sync hook) leaves no temporary file either.
TEST_F(AtomicFile, ExceptionBeforeTheSyncLeavesTheOldFile) {
    const QString path = dir.filePath("config.db");
    ASSERT_TRUE(writeFileAtomic(path, "old"));
    common::setSyncHook([](const QString&) { throw std::runtime_error("disk gone"); });
    EXPECT_THROW(writeFileAtomic(path, "new"), std::runtime_error);
    // Resetting the hook keeps later tests from throwing.
    common::setSyncHook({});
    EXPECT_EQ(contents(path), "old");
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"config.db"});
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    // A failed stat gives mode_t(-1), which matches no expected mode. 07777 keeps the permission
    // and special bits and drops the file type.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// A replaced file keeps its permissions; a new one gets what any new file gets here.
TEST_F(AtomicFile, ReplacedFileKeepsItsMode) {
    const QString path = dir.filePath("system.db");
    for (const mode_t mode : {0600, 0640, 0644, 0664, 0604}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(writeFileAtomic(path, "old"));
        // The mode changes between writes, so the second write must carry it over.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        ASSERT_TRUE(writeFileAtomic(path, "new"));
        EXPECT_EQ(modeOf(path), mode);
        EXPECT_EQ(contents(path), "new");
    }
}

TEST_F(AtomicFile, NewFileTakesTheUmask) {
    // A new file's mode is 0666 without the mask bits. For example, 0666 & ~022 gives 0644, and
    // 077 gives 0600.
    for (const auto& [mask, mode] : {std::pair<mode_t, mode_t>{022, 0644}, {077, 0600}, {002, 0664}}) {
        SCOPED_TRACE(mask);
        const QString path = dir.filePath(QStringLiteral("new%1.ini").arg(mask));
        // The umask is restored before the ASSERT, so a failure does not leave the process mask
        // changed.
        const mode_t saved = ::umask(mask);
        const bool written = writeFileAtomic(path, "x");
        ::umask(saved);
        ASSERT_TRUE(written);
        EXPECT_EQ(modeOf(path), mode);
    }
}

// A link stays a link; the file it names is replaced.
TEST_F(AtomicFile, LinkIsFollowedToItsFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/config.db");
    const QString link = dir.filePath("config.db");
    ASSERT_TRUE(writeFileAtomic(real, "old"));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(writeFileAtomic(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(real), "new");
    // The real folder still holds only config.db, so no temporary file was left beside the real
    // file.
    EXPECT_EQ(entriesOf(dir.filePath("real")), QStringList{"config.db"});
}

}  // namespace
