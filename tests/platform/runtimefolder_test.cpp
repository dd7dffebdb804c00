/*
 * Tests prepareRuntimeFolder: when XDG_RUNTIME_DIR is unset, empty or names a missing path, it
 * must point the variable at runtime-<uid> under the temporary folder, made with mode 0700, which
 * Qt then reports as its runtime location, with no message logged. A symbolic link already at that
 * path must leave the variable unset and the link's target empty, and a usable folder must be
 * kept. EnvValue changes a variable for one scope. The fixture aims TMPDIR at its own temporary
 * folder before setting XDG_RUNTIME_DIR, and collects Qt messages in g_messages.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/services.h"

using namespace platform;

namespace {
// Filled by record while the fixture's handler is installed; the constructor clears it so each
// case sees only its own messages.
QStringList g_messages;
void record(QtMsgType, const QMessageLogContext&, const QString& msg) { g_messages << msg; }

// Sets or unsets an environment variable for the life of the object.
class EnvValue {
public:
    EnvValue(const char* name, const QByteArray* value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvValue() {
        // qgetenv gives an empty value both when the variable is unset and when it is set empty,
        // so had_ tells the two apart and restores the right one.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};
}  // namespace

// A session without a usable runtime folder gets a private folder under the temporary folder
// (its own TMPDIR here) for Qt's own lookups, and nothing is printed.
struct RuntimeCase {
    const char* name;
    bool set;
    const char* value;  // "@" stands for a path that does not exist
};

class NoRuntimeFolder : public ::testing::TestWithParam<RuntimeCase> {
protected:
    NoRuntimeFolder()
        : tmpValue_(tmp.path().toUtf8()),
          runtimeValue_(runtimeValue()),
          tmpEnv_("TMPDIR", &tmpValue_),
          runtimeEnv_("XDG_RUNTIME_DIR", GetParam().set ? &runtimeValue_ : nullptr) {
        g_messages.clear();
        previous_ = qInstallMessageHandler(record);
    }
    ~NoRuntimeFolder() override { qInstallMessageHandler(previous_); }
    QString own() const { return QDir::tempPath() + "/runtime-" + QString::number(::getuid()); }

    // Declared before the byte arrays and EnvValue members, so it exists when they are built from
    // its path, and it is removed only after they restore the environment.
    QTemporaryDir tmp;

private:
    QByteArray runtimeValue() const {
        const QByteArray v = GetParam().value;
        // For "@" the variable becomes <tmp>/absent, a path the test never creates.
        return v == "@" ? tmp.path().toUtf8() + "/absent" : v;
    }
    QByteArray tmpValue_, runtimeValue_;
    EnvValue tmpEnv_, runtimeEnv_;
    QtMessageHandler previous_ = nullptr;
};

TEST_P(NoRuntimeFolder, QtFindsAPrivateFolderQuietly) {
    // Proves TMPDIR took effect, so the private folder lands in this case's own temporary folder.
    ASSERT_EQ(QDir::tempPath().toStdString(), QDir(tmp.path()).canonicalPath().toStdString());
    prepareRuntimeFolder();
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR").toStdString(), own().toStdString());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(own()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString(), own().toStdString());
    EXPECT_EQ(g_messages.join('\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Sessions, NoRuntimeFolder,
                         ::testing::Values(RuntimeCase{"unset", false, ""}, RuntimeCase{"empty", true, ""},
                                           RuntimeCase{"missing", true, "@"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A link of that name planted by someone else is not taken for the private folder.
TEST(RuntimeFolderTaken, LinkInItsPlaceIsNotUsed) {
    QTemporaryDir tmp, elsewhere;
    const QByteArray tmpValue = tmp.path().toUtf8();
    EnvValue tmpEnv("TMPDIR", &tmpValue);
    EnvValue runtimeEnv("XDG_RUNTIME_DIR", nullptr);
    // The link takes the exact name the private folder would get.
    ASSERT_TRUE(QFile::link(elsewhere.path(), QDir::tempPath() + "/runtime-" + QString::number(::getuid())));
    prepareRuntimeFolder();
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST(RuntimeFolderSet, UsableFolderIsKept) {
    QTemporaryDir runtime;
    const QByteArray value = runtime.path().toUtf8();
    EnvValue runtimeEnv("XDG_RUNTIME_DIR", &value);
    prepareRuntimeFolder();
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR").toStdString(), value.toStdString());
}
