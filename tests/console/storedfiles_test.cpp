// The console's start on a disk that fails: stored files that cannot be read keep their bytes,
// and the temporary files of saves cut short in an earlier run go, nothing else.
#include <QDir>
#include <QFileInfo>

#include <cerrno>

#include "common/storedfile.h"
#include "consoletest.h"
#include "support/casename.h"

using console::Fr1;
using console::match;

namespace {

const QByteArray kMatch = "numa1=7\r\nalltime=300\r\n";
const QByteArray kSettings = "left=17250\r\ntop=750\r\n";

// Reading data/config.db and data/system.db fails with EIO for the whole run; setting them
// aside fails as well when `renameFails`.
class Unreadable : public ConsoleTest {
protected:
    QString config() const { return env.path("data/config.db"); }
    QString system() const { return env.path("data/system.db"); }
    void failReads(bool renameFails) {
        common::setReadFault([this](const QString& p) { return p == config() || p == system() ? EIO : 0; });
        if (renameFails) common::setSetAsideFault([](const QString&) { return EIO; });
    }
    ~Unreadable() override {
        console.reset();
        common::setReadFault({});
        common::setSetAsideFault({});
    }
    // The bytes of the data/ files set aside from `name`.
    QByteArrayList setAside(const QString& name) const {
        QByteArrayList out;
        for (const QString& n : QDir(env.path("data")).entryList({name + ".unread-*"}, QDir::Files))
            out << readFile(env.path("data/" + n));
        return out;
    }
    void storeBoth() {
        writeFile(config(), kMatch);
        writeFile(system(), kSettings);
    }
};

TEST_F(Unreadable, FilesThatCannotBeReadAreSetAsideAndTheStartGoesOn) {
    storeBoth();
    failReads(false);
    Fr1& f = make();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(match().numa1, 0);
    EXPECT_EQ(f.timelab->caption(), "12:00");
    EXPECT_EQ(setAside("config.db"), QByteArrayList{kMatch});
    EXPECT_EQ(setAside("system.db"), QByteArrayList{kSettings});
    EXPECT_TRUE(env.messages.empty());
    // The names are free again: the saves of this run take them.
    env.advance(3000);
    f.systemset();
    EXPECT_TRUE(readFile(config()).contains("numa1=0"));
    EXPECT_TRUE(readFile(system()).startsWith("left="));
    EXPECT_EQ(setAside("config.db"), QByteArrayList{kMatch});
    EXPECT_EQ(setAside("system.db"), QByteArrayList{kSettings});
}

TEST_F(Unreadable, FilesThatCannotBeSetAsideAreNeverWrittenOver) {
    storeBoth();
    failReads(true);
    Fr1& f = make();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(match().numa1, 0);
    match().numa1 = 3;
    env.advance(3000);  // autosaves
    f.chst2->setValue(0);
    f.systemset();
    EXPECT_EQ(readFile(config()), kMatch);
    EXPECT_EQ(readFile(system()), kSettings);
    EXPECT_TRUE(QDir(env.path("data")).entryList({"*.unread-*"}, QDir::Files).isEmpty());
    EXPECT_TRUE(env.messages.empty());
    // The team files are saved as before.
    EXPECT_TRUE(QFileInfo::exists(env.path("config/篮球社团A队.ini")));
}

// A start with the leftovers of saves cut short, among an operator's own files: only the
// program's temporary files go.
struct Leftover {
    const char* name;
    bool removed;
};
void PrintTo(const Leftover& c, std::ostream* os) { *os << c.name; }

class Leftovers : public ConsoleTest, public ::testing::WithParamInterface<Leftover> {};

TEST_P(Leftovers, OnlyTheProgramsTemporaryFilesGo) {
    const QString path = env.path(QString::fromUtf8(GetParam().name));
    writeFile(path, "kept");
    make();
    EXPECT_EQ(QFileInfo::exists(path), !GetParam().removed);
    if (!GetParam().removed) {
        EXPECT_EQ(readFile(path), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, Leftovers,
    ::testing::Values(Leftover{"data/config.db.Xa3kP0", true}, Leftover{"data/system.db.000zzz", true},
                      Leftover{"data/红队 VS 蓝队-(2024-3-5).txt.QQqq12", true},
                      Leftover{"data/ VS -(2024-12-25).txt.abcdef", true},
                      Leftover{"config/红队.ini.Xa3kP0", true}, Leftover{"config/Team 1.ini.ABCDEF", true},
                      Leftover{"data/notes.txt", false}, Leftover{"data/notes.txt.Xa3kP0", false},
                      Leftover{"data/match.backup", false}, Leftover{"data/config.db.old", false},
                      Leftover{"data/config.db.unread-20240305-101500", false},
                      Leftover{"data/config.db.Xa3kP", false}, Leftover{"data/config.db.Xa3kP0a", false},
                      Leftover{"data/config.db.Xa-kP0", false}, Leftover{"data/红队.ini.Xa3kP0", false},
                      Leftover{"config/config.db.Xa3kP0", false}, Leftover{"config/notes.txt.Xa3kP0", false},
                      Leftover{"config/ 红队.ini.Xa3kP0", false}, Leftover{"sound/config.db.Xa3kP0", false},
                      Leftover{"config/红队.ini.unread-20240305-101500", false}),
    [](const ::testing::TestParamInfo<Leftover>& i) { return casename::value(i.param.name); });

}  // namespace
