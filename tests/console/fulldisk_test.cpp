// The console on a disk that takes no more bytes: every save that cannot be written whole is
// skipped, the files stay byte for byte as they were, and once there is space again the saves
// go on as usual.
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <map>
#include <string>

#include "common/codepage.h"
#include "common/filewriter.h"
#include "consoletest.h"
#include "platform/testseam.h"
#include "support/fulldisk.h"

using console::Fr1;
using console::match;

namespace {

// Every file of the program's data and config folders with its bytes, as the disk holds them
// once the writer is done.
std::map<std::string, std::string> stored(const TestEnv& env) {
    EXPECT_TRUE(writerIdle());
    std::map<std::string, std::string> files;
    for (const char* folder : {"data", "config"}) {
        QDirIterator it(env.path(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            files[path.mid(env.dir().size() + 1).toStdString()] =
                f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "(unreadable)";
        }
    }
    return files;
}

QStringList lines(const QString& path) {
    return common::fromAnsi(readFile(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

class FullDiskConsole : public ConsoleTest {
protected:
    void SetUp() override {
        make();
        env.advance(1000);  // the first autosave: the match file and both team files
    }
    void TearDown() override { platform::TestSeam::endProgram = {}; }
    Fr1& f() { return *console; }
};

TEST_F(FullDiskConsole, AutosaveIsSkippedAndGoesOnWhenThereIsSpaceAgain) {
    const auto before = stored(env);
    ASSERT_TRUE(before.count("data/config.db"));
    match().numa1 = 2;
    match().numb1 = 1;
    match().ballname1 = QStringLiteral("新队");  // a team without a file yet
    {
        FullDisk disk;
        ASSERT_TRUE(disk.full());
        env.advance(3000);
        // No empty team file, no temporary file, the match file as it was.
        EXPECT_EQ(stored(env), before);
    }
    env.advance(1000);
    const QStringList saved = lines(env.path("data/config.db"));
    EXPECT_TRUE(saved.contains("numa1=2") && saved.contains("numb1=1") && saved.contains("ballname1=新队"));
    EXPECT_EQ(lines(env.path("config/新队.ini")).value(0), "ballname12=新队");
}

TEST_F(FullDiskConsole, SettingsSaveIsSkipped) {
    const auto before = stored(env);
    ASSERT_FALSE(before.at("data/system.db").empty());
    {
        FullDisk disk;
        f().chst1->setValue(0);                         // a box's click saves
        f().board().moveTwips(1500, 750, 11520, 6720);  // so does the layout pass
        f().systemset();
        EXPECT_EQ(stored(env), before);
    }
    f().systemset();
    EXPECT_TRUE(lines(env.path("data/system.db")).contains("chst1=0"));
}

// "确定" on the exit question on a full disk: the program ends and both files stay whole.
TEST_F(FullDiskConsole, ExitKeepsTheFilesAsTheyWere) {
    int exits = 0;
    platform::TestSeam::endProgram = [&] { ++exits; };
    const auto before = stored(env);
    match().numa1 = 9;
    {
        FullDisk disk;
        f().comd2[3]->click();
        QTest::mouseClick(f().onok, Qt::LeftButton);
        EXPECT_EQ(stored(env), before);
    }
    EXPECT_EQ(exits, 1);
}

}  // namespace
