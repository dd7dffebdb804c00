// The console on a slow or hanging disk: the autosave and the settings save never wait for it,
// and the exit ends with the files on the disk.
#include <QFile>

#include "common/codepage.h"
#include "common/filewriter.h"
#include "consoletest.h"
#include "platform/testseam.h"
#include "support/slowdisk.h"

using console::Fr1;
using console::match;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// What the disk holds now, without waiting for the writer.
QStringList onDisk(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return common::fromAnsi(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

class SlowDiskConsole : public ConsoleTest {
protected:
    QString config() const { return env.path("data/config.db"); }
    QString system() const { return env.path("data/system.db"); }
    void TearDown() override { platform::TestSeam::endProgram = {}; }
    SlowDisk disk;
};

TEST_F(SlowDiskConsole, AutosaveAndSettingsSaveReturnWhileTheDiskHangs) {
    Fr1& f = make();
    writerIdle();
    disk.shut();
    match().numa1 = 5;
    env.advance(1000);
    match().numa1 = 7;
    match().ballname1 = QStringLiteral("新队");
    env.advance(1000);
    f.chst1->setValue(0);  // a settings save
    EXPECT_FALSE(disk.gaveUp());  // nothing above waited for the disk
    EXPECT_FALSE(onDisk(config()).contains("numa1=7"));

    disk.open();
    writerIdle();
    EXPECT_TRUE(onDisk(config()).contains("numa1=7"));
    EXPECT_TRUE(onDisk(config()).contains("ballname1=新队"));
    EXPECT_TRUE(onDisk(system()).contains("chst1=0"));
    EXPECT_EQ(onDisk(env.path("config/新队.ini")).value(0), "ballname12=新队");
}

// A team file the autosave handed over counts as there while the writer still holds it: it is
// created once, never rewritten by a later tick.
TEST_F(SlowDiskConsole, TeamFileStillWithTheWriterIsNotHandedOverAgain) {
    make();
    writerIdle();
    disk.shut();
    match().ballname1 = QStringLiteral("新队");
    match().playnoA[0] = QStringLiteral("4");
    match().playnameA[0] = QStringLiteral("甲");
    env.advance(1000);
    disk.awaitSyncs(1);  // the writer is held in the team file's sync
    match().playnameA[0] = QStringLiteral("乙");
    env.advance(1000);
    env.advance(1000);
    disk.open();
    writerIdle();
    EXPECT_FALSE(disk.gaveUp());
    EXPECT_EQ(disk.synced().count(QStringLiteral("新队.ini")), 1);
    EXPECT_TRUE(onDisk(env.path("config/新队.ini")).contains("AB=4|甲|0|0"));
    EXPECT_TRUE(onDisk(config()).contains("A=4|乙|0|0"));
}

// "确定" on the exit question: the program ends only once both files are on the disk.
TEST_F(SlowDiskConsole, TheExitEndsWithTheFilesOnTheDisk) {
    Fr1& f = make();
    disk.setDelay(std::chrono::milliseconds(100));
    QStringList matchAtEnd, settingsAtEnd;
    platform::TestSeam::endProgram = [&] {
        matchAtEnd = onDisk(config());
        settingsAtEnd = onDisk(system());
    };
    match().numa1 = 42;
    f.chst2->setValue(0);
    f.comd2[3]->click();
    f.onok->click();
    EXPECT_TRUE(matchAtEnd.contains("numa1=42"));
    EXPECT_TRUE(settingsAtEnd.contains("chst2=0"));
}

}  // namespace
