// The console on a slow or hanging disk: the autosave and the settings save never wait for it,
// the exit ends with the files on the disk or, when the disk does not answer, after a short
// while without them; the export's answer comes once the report is written, the first start
// shows its windows whatever the disk does.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

#include "common/codepage.h"
#include "common/filewriter.h"
#include "consoletest.h"
#include "platform/testseam.h"
#include "support/casename.h"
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
    f.chst1->setValue(0);         // a settings save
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

// A disk that does not answer: "确定" still ends the program, after the writer's patience, with
// the old files whole; what it handed over lands once the disk answers.
TEST_F(SlowDiskConsole, TheExitEndsWhileTheDiskHangs) {
    Fr1& f = make();
    match().numa1 = 3;
    env.advance(1000);
    ASSERT_TRUE(writerIdle());
    const QStringList before = onDisk(config());
    bool ended = false;
    QStringList matchAtEnd;
    platform::TestSeam::endProgram = [&] {
        ended = true;
        matchAtEnd = onDisk(config());
    };
    disk.shut();
    match().numa1 = 42;
    f.comd2[3]->click();
    f.onok->click();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(f.board().isVisible());
    EXPECT_FALSE(disk.gaveUp());  // it did not wait for the disk
    EXPECT_EQ(matchAtEnd, before);
    EXPECT_TRUE(before.contains("numa1=3"));

    disk.open();
    ASSERT_TRUE(writerIdle());
    EXPECT_TRUE(onDisk(config()).contains("numa1=42"));
}

// The export neither holds the clock nor the keys while the disk does not answer; its answer
// comes once the writer has finished with the report: the question, or the failure when the job
// failed (here by an exception inside it, which fails that job only).
struct ExportCase {
    const char* name;
    bool jobThrows;
};

class SlowDiskExport : public SlowDiskConsole, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(SlowDiskExport, TheAnswerComesOnceTheWriterHasFinished) {
    Fr1& f = make();
    platform::TestSeam::today = [] { return QDate(2024, 3, 5); };
    const QString report = QStringLiteral("篮球社团A队 VS 篮球社团B队-(2024-3-5).txt");
    if (GetParam().jobThrows) disk.throwOn(report);
    ASSERT_TRUE(writerIdle());
    disk.shut();
    const qsizetype syncs = disk.synced().size();
    f.OK_Click();
    env.advance(1000);  // the autosave's config.db is held by the disk
    disk.awaitSyncs(syncs + 1);

    f.outdatacommd->click();
    env.advance(2000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(f.timelab->caption(), QStringLiteral("11:57"));  // the clock went on
    QTest::keyClick(f.OK, Qt::Key_Space);
    EXPECT_EQ(f.OK->caption(), QStringLiteral("开始"));  // so did the keys
    EXPECT_TRUE(env.messages.empty());
    EXPECT_FALSE(f.Fer6->visible());
    EXPECT_TRUE(f.openfile.isEmpty());

    disk.open();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(disk.gaveUp());
    if (GetParam().jobThrows) {
        ASSERT_EQ(env.messages.size(), 1u);
        EXPECT_EQ(env.messages[0].text, QStringLiteral("数据导出失败！"));
        EXPECT_FALSE(f.Fer6->visible());
        EXPECT_TRUE(f.openfile.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(env.path("data/" + report)));
        // The writer goes on: the next autosave is written.
        match().numa1 = 9;
        env.advance(1000);
        ASSERT_TRUE(writerIdle());
        EXPECT_TRUE(onDisk(config()).contains("numa1=9"));
    } else {
        EXPECT_TRUE(env.messages.empty());
        EXPECT_TRUE(f.Fer6->visible());
        EXPECT_EQ(f.labtxt->caption(), QStringLiteral("是否要打开文件呢？"));
        EXPECT_EQ(f.openfile, "/data/" + report);
        EXPECT_TRUE(QFileInfo::exists(env.path("data/" + report)));
    }
    EXPECT_EQ(f.focusWidget(), f.OK);
    platform::TestSeam::today = {};
}

INSTANTIATE_TEST_SUITE_P(Jobs, SlowDiskExport,
                         ::testing::Values(ExportCase{"written", false}, ExportCase{"jobThrows", true}),
                         [](const ::testing::TestParamInfo<ExportCase>& i) { return casename::words(i.param.name); });

// The first start, without data files, shows its windows whatever the disk does: with a slow
// disk it reads the default file it wrote; with one that does not answer, the defaults it handed
// over, which land once the disk answers.
struct StartCase {
    const char* name;
    bool hangs;
};

class SlowDiskStart : public SlowDiskConsole, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SlowDiskStart, TheFirstStartShowsItsWindows) {
    if (GetParam().hangs)
        disk.shut();
    else
        disk.setDelay(std::chrono::milliseconds(200));
    Fr1& f = make();
    const QString title = QString::number(QDate::currentDate().year()) + QStringLiteral("Trevasco");
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.board().isVisible());
    EXPECT_EQ(match().allname, title);
    EXPECT_EQ(f.timelab->caption(), QStringLiteral("12:00"));
    EXPECT_EQ(f.numlab->text(), QStringLiteral("[第一节]"));
    EXPECT_FALSE(disk.gaveUp());
    EXPECT_EQ(QFileInfo::exists(config()), !GetParam().hangs);

    disk.open();
    ASSERT_TRUE(writerIdle());
    EXPECT_EQ(onDisk(config()).value(0), "allname=" + title);
}

INSTANTIATE_TEST_SUITE_P(Disks, SlowDiskStart, ::testing::Values(StartCase{"slow", false}, StartCase{"hangs", true}),
                         [](const ::testing::TestParamInfo<StartCase>& i) { return casename::words(i.param.name); });

}  // namespace
