#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/services.h"
#include "support/casename.h"

using platform::InstanceLock;

namespace {
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Runs body in a child process; its exit status, or -1 when it did not exit by itself.
int inChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
constexpr int Got = 0, Refused = 1, NoSetup = 2;
}  // namespace

// Another way of writing the folder's name is still the same folder; a folder beside it is another.
struct NameCase {
    const char* name;
    const char* path;  // under a folder holding sub/program, sub/other and link -> sub/program
    bool sameFolder;
};

class FolderNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(FolderNames, SecondHolderOnlyOfTheSameFolderIsRefused) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("sub/program"));
    ASSERT_TRUE(QDir(root.path()).mkpath("sub/other"));
    ASSERT_TRUE(QFile::link(root.path() + "/sub/program", root.path() + "/link"));
    InstanceLock first, second;
    ASSERT_TRUE(first.acquire(root.path() + "/sub/program"));
    EXPECT_EQ(second.acquire(root.path() + '/' + GetParam().path), !GetParam().sameFolder);
    EXPECT_TRUE(entries(root.path() + "/sub/program").isEmpty())
        << entries(root.path() + "/sub/program").join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Names, FolderNames,
                         ::testing::Values(NameCase{"itself", "sub/program", true},
                                           NameCase{"trailing_slash", "sub/program/", true},
                                           NameCase{"dots", "sub/../sub/./program", true},
                                           NameCase{"link", "link", true}, NameCase{"folder_above", "sub", false},
                                           NameCase{"folder_beside", "sub/other", false}),
                         [](const auto& info) { return casename::words(info.param.name); });

TEST(InstanceLock, EndedHolderLetsGo) {
    QTemporaryDir folder;
    InstanceLock after;
    {
        InstanceLock gone;
        ASSERT_TRUE(gone.acquire(folder.path()));
        InstanceLock refused;
        EXPECT_FALSE(refused.acquire(folder.path()));
    }
    EXPECT_TRUE(after.acquire(folder.path()));
}

// A folder on a read-only medium: a process's own folder under /proc, which nobody can write.
TEST(InstanceLock, FolderThatCannotBeWrittenIsHeldToo) {
    const QString own = QDir("/proc/self").canonicalPath();
    ASSERT_TRUE(own.startsWith("/proc/")) << own.toStdString();
    InstanceLock first, second;
    EXPECT_TRUE(first.acquire(own));
    EXPECT_FALSE(second.acquire(own));
}

// A second start in another process, whatever its environment or user, is refused.
struct StartCase {
    const char* name;
    const char* runtime;  // XDG_RUNTIME_DIR of the second start; nullptr: unset
    bool otherUser;
};

class SecondStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(SecondStart, InAnotherProcessIsRefusedAndWritesNothing) {
    const StartCase& c = GetParam();
    if (c.otherUser && ::geteuid() != 0) GTEST_SKIP() << "another user needs the superuser to become it";
    QTemporaryDir folder, elsewhere;
    // Open to every user, as an installed program folder is.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    InstanceLock first;
    ASSERT_TRUE(first.acquire(folder.path()));
    const int result = inChild([&] {
        if (c.runtime)
            qputenv("XDG_RUNTIME_DIR", (elsewhere.path() + '/' + c.runtime).toUtf8());
        else
            qunsetenv("XDG_RUNTIME_DIR");
        qputenv("HOME", elsewhere.path().toUtf8());
        qputenv("TMPDIR", elsewhere.path().toUtf8());
        if (c.otherUser && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return NoSetup;
        if (::access(QFile::encodeName(folder.path()).constData(), R_OK | X_OK) != 0) return NoSetup;
        InstanceLock second;
        return second.acquire(folder.path()) ? Got : Refused;
    });
    EXPECT_EQ(result, Refused);
    EXPECT_TRUE(entries(folder.path()).isEmpty()) << entries(folder.path()).join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Environments, SecondStart,
                         ::testing::Values(StartCase{"other_runtime_folder_and_home", "run", false},
                                           StartCase{"no_runtime_folder", nullptr, false},
                                           StartCase{"runtime_folder_missing", "absent/run", false},
                                           StartCase{"another_user", nullptr, true}),
                         [](const auto& info) { return casename::words(info.param.name); });

// A run killed while it holds the lock never blocks the next start; another folder runs meanwhile.
TEST(InstanceLock, KilledHolderInAnotherProcessLetsTheNextStartIn) {
    QTemporaryDir folder, other;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::close(ready[0]);
        InstanceLock lock;
        const char got = lock.acquire(folder.path()) ? 'y' : 'n';
        if (::write(ready[1], &got, 1) != 1) ::_exit(NoSetup);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char got = 0;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(got, 'y');
    InstanceLock meanwhile, beside;
    EXPECT_FALSE(meanwhile.acquire(folder.path()));
    EXPECT_TRUE(beside.acquire(other.path()));
    ::kill(holder, SIGKILL);
    int status = 0;
    ::waitpid(holder, &status, 0);
    InstanceLock next;
    EXPECT_TRUE(next.acquire(folder.path()));
}
