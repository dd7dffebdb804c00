// The team manager on a disk that takes no more bytes: a save that cannot be written says so
// and leaves the library as it was; with space again the same save goes through.
#include <QDir>

#include <map>
#include <string>

#include "support/fulldisk.h"
#include "teamstest.h"

namespace {

using teams::balladd;

struct TeamSave {
    const char* name;
    const char* edited;  // the team chosen for editing; none: a new team
    const char* saveAs;
};

void PrintTo(const TeamSave& c, std::ostream* os) { *os << c.name; }

class FullDiskTeams : public TeamsTest, public ::testing::WithParamInterface<TeamSave> {
protected:
    // The library's files with their bytes, once the writer is done.
    std::map<std::string, std::string> library() {
        EXPECT_TRUE(writerIdle());
        std::map<std::string, std::string> files;
        const QDir dir(env.path("config"));
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
            files[name.toStdString()] = readFile(dir.filePath(name)).toStdString();
        return files;
    }
};

TEST_P(FullDiskTeams, SaveSaysItFailedAndKeepsTheLibrary) {
    const TeamSave& c = GetParam();
    putTeam(QStringLiteral("红队"), QStringLiteral("ballname12=红队\r\nballxao12=张\r\nAB=07|甲|5|1\r\n"));
    const QString saveAs = QString::fromUtf8(c.saveAs);
    const auto before = library();
    manager(1, [&](balladd& d) {
        if (c.edited) {
            for (int i = 0; i < d.File1->listCount(); ++i)
                if (d.File1->list(i) == QString::fromUtf8(c.edited) + ".ini") d.File1->setListIndex(i);
            d.setbutton->click();
        } else {
            d.adbutton->click();
            d.ntxt1[0]->setText("9");
        }
        d.T1->setText(saveAs);
        d.Tex[0]->setText(QStringLiteral("改"));
        {
            FullDisk disk;
            ASSERT_TRUE(disk.full());
            d.savebutton->click();
            EXPECT_EQ(texts(), QStringList{QStringLiteral("球队信息保存失败！")});
            EXPECT_EQ(library(), before);
        }
        // Still in the mode: the operator saves again once there is space.
        EXPECT_TRUE(d.savebutton->enabled());
        env.messages.clear();
        d.savebutton->click();
        EXPECT_TRUE(texts().contains(QStringLiteral("球队信息保存成功！")));
        d.cancelcommd->click();
    });
    EXPECT_TRUE(readTeam(saveAs).contains(QStringLiteral("|改|")));
    if (c.edited && saveAs != QString::fromUtf8(c.edited)) {
        EXPECT_FALSE(hasTeam(QString::fromUtf8(c.edited)));
    }
}

INSTANTIATE_TEST_SUITE_P(Teams, FullDiskTeams,
                         ::testing::Values(TeamSave{"edit", "红队", "红队"}, TeamSave{"rename", "红队", "火队"},
                                           TeamSave{"add", nullptr, "新队"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
