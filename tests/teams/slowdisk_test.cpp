// The team manager on a slow disk: it lists and reads the team files the autosave handed over
// just before it opened, and its own save is on the disk when it says so. On a disk that does
// not answer it opens and saves after a short while, saying that the save failed.
#include <QFile>

#include "support/slowdisk.h"
#include "teamstest.h"

namespace {

using teams::balladd;

QString onDisk(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? common::fromAnsi(f.readAll()) : QString();
}

class SlowDiskTeams : public TeamsTest {
protected:
    void SetUp() override {
        TeamsTest::SetUp();
        disk.setDelay(std::chrono::milliseconds(150));
    }
    SlowDisk disk;
};

TEST_F(SlowDiskTeams, TheManagerListsAndReadsTheTeamTheAutosaveJustHandedOver) {
    m().ballname1 = QStringLiteral("新队");
    fillSlots(0, {"4"}, {QStringLiteral("甲")});
    env.advance(1000);  // the autosave hands the new team's file over
    manager(1, [&](balladd& d) {
        bool listed = false;
        for (int i = 0; i < d.File1->listCount(); ++i) listed |= d.File1->list(i) == QStringLiteral("新队.ini");
        EXPECT_TRUE(listed);
        EXPECT_EQ(d.Com1->text(), QStringLiteral("新队"));
        EXPECT_EQ(d.T1->text(), QStringLiteral("新队"));
        EXPECT_EQ(column(d.Tex, 2), QStringList({QStringLiteral("甲"), QString()}));
        d.cancelcommd->click();
    });
}

TEST_F(SlowDiskTeams, TheSaveIsOnTheDiskWhenItReportsSuccess) {
    manager(1, [&](balladd& d) {
        d.adbutton->click();
        d.T1->setText(QStringLiteral("红队"));
        d.ntxt1[0]->setText("7");
        d.Tex[0]->setText(QStringLiteral("甲"));
        d.savebutton->click();
        EXPECT_EQ(texts().value(1), QStringLiteral("球队信息保存成功！"));
        EXPECT_EQ(onDisk(teamFile(QStringLiteral("红队"))),
                  QStringLiteral("ballname12=红队\r\nballxao12=\r\nAB=7|甲|0|0\r\n"));
        d.cancelcommd->click();
    });
}

// The disk stops answering while the autosave's match file is with it: the manager opens with
// the library as the disk has it, and a rename waits behind that file for the writer's patience,
// then says it failed and stays in the mode. The renamed team keeps its old file, and the new
// one, withdrawn, never appears.
TEST_F(SlowDiskTeams, ASaveTheDiskDoesNotAnswerSaysItFailed) {
    disk.setDelay(std::chrono::milliseconds(0));
    putTeam(QStringLiteral("红队"), QStringLiteral("ballname12=红队\r\nballxao12=\r\nAB=7|甲|0|0\r\n"));
    m().ballname1 = QStringLiteral("红队");
    env.advance(1000);
    ASSERT_TRUE(writerIdle());
    disk.shut();
    const qsizetype syncs = disk.synced().size();
    m().numa1 = 5;
    env.advance(1000);  // the match file, held by the disk
    disk.awaitSyncs(syncs + 1);
    manager(1, [&](balladd& d) {
        int row = -1;
        for (int i = 0; i < d.File1->listCount(); ++i)
            if (d.File1->list(i) == QStringLiteral("红队.ini")) row = i;
        ASSERT_GE(row, 0);
        EXPECT_EQ(d.T1->text(), QStringLiteral("红队"));  // the side's team, read
        d.File1->setListIndex(row);
        d.setbutton->click();
        d.T1->setText(QStringLiteral("蓝队"));
        d.savebutton->click();
        EXPECT_EQ(texts(), QStringList{QStringLiteral("球队信息保存失败！")});
        EXPECT_TRUE(d.savebutton->enabled());
        EXPECT_EQ(d.setbutton->caption(), QStringLiteral("取消保存"));
        EXPECT_FALSE(disk.gaveUp());
        disk.open();
        d.cancelcommd->click();
    });
    EXPECT_TRUE(hasTeam(QStringLiteral("红队")));
    EXPECT_FALSE(hasTeam(QStringLiteral("蓝队")));
    EXPECT_EQ(onDisk(teamFile(QStringLiteral("红队"))),
              QStringLiteral("ballname12=红队\r\nballxao12=\r\nAB=7|甲|0|0\r\n"));
}

}  // namespace
