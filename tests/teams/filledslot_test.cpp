// One meaning of a filled roster slot across the whole program: the match-state file, the
// scoreboard's rows, the player picker, the player list and the team manager all count the same
// players, so row k of the scoreboard is slot k wherever a row is used.
#include <string>

#include "console/matchfile.h"
#include "support/casename.h"
#include "teamstest.h"

namespace {

using teams::balladd;
using teams::userframe;

// Slot 0 (row 0) gets this name beside the number 5; slot 1 holds "7 Tom".
struct NameCase {
    const char* what;
    QString name;
    bool filled;
    QString stored;  // the name as the writers keep it (trimmed of blanks)
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

const QString kTeam = QStringLiteral("红队");

class FilledSlots : public TeamsTest, public ::testing::WithParamInterface<NameCase> {
protected:
    // The players the case gives, as every place must count them.
    QStringList expectedNames() const {
        return GetParam().filled ? QStringList{GetParam().stored, "Tom"} : QStringList{"Tom"};
    }
    int count() const { return int(expectedNames().size()); }

    QStringList aNames(int n) const { return asList(console::match().playnameA, n); }

    int lines(const QString& text, const QString& key) const {
        int n = 0;
        for (const QString& l : text.split(QStringLiteral("\r\n")))
            if (l.startsWith(key)) ++n;
        return n;
    }

    // The scoreboard's left rows show the expected players from row 0, each row its own slot's.
    void checkRows() {
        auto& sb = *fr().scoreboard;
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(sb.alab[k]->visible(), k < count());
            if (k < count()) {
                EXPECT_EQ(sb.na[k]->caption(), expectedNames()[k]);
                EXPECT_EQ(sb.na[k]->caption(), m().playnameA[k]);
            }
        }
    }

    // "+2" for the left team: the picker offers the expected players, and picking Tom credits Tom.
    void checkPicker() {
        fr().addcomd1_Click(1);
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(fr().OA1[k]->visible(), k < count());
            if (k < count()) {
                EXPECT_TRUE(fr().OA1[k]->caption().endsWith(u' ' + expectedNames()[k]));
            }
        }
        const int tom = count() - 1;
        fr().OA1[tom]->setValue(true);
        EXPECT_EQ(m().playnameA[tom], "Tom");
        EXPECT_EQ(m().playpointA[tom], 2);
        EXPECT_EQ(fr().scoreboard->nlaba[tom]->caption(), "2");
        EXPECT_EQ(fr().scoreboard->na[tom]->caption(), "Tom");
    }

    // One autosave: the match-state file and the team's new file hold the expected players.
    void checkAutosave() {
        env.advance(1000);
        EXPECT_EQ(lines(common::fromAnsi(readFile(env.path("data/config.db"))), "A="), count());
        EXPECT_EQ(lines(readTeam(m().ballname1), "AB="), count());
    }

    // The player list shows the expected players and saving it unchanged keeps them.
    void checkPlayerList() {
        playerList(0, false, [&](userframe& d) {
            EXPECT_EQ(column(d.Tex, count() + 1), QStringList(expectedNames()) << "");
            d.asavecommd->click();
        });
        EXPECT_EQ(aNames(count() + 1), QStringList(expectedNames()) << "");
    }
};

// A match saved with the case in slot 0, then a new start from that file.
class SavedAndStarted : public FilledSlots {
protected:
    void SetUp() override {
        console::matchstate saved;
        saved.ballname1 = QStringLiteral("蓝队");
        saved.ballname2 = QStringLiteral("黄队");
        saved.playnoA[0] = "5";
        saved.playnameA[0] = GetParam().name;
        saved.playnoA[1] = "7";
        saved.playnameA[1] = "Tom";
        writeFile(env.path("data/config.db"), console::matchfile::matchFileBytes(saved, 1));
        TeamsTest::SetUp();
    }
};

TEST_P(SavedAndStarted, EveryPlaceCountsTheSamePlayers) {
    EXPECT_EQ(aNames(count() + 1), QStringList(expectedNames()) << "");
    {
        SCOPED_TRACE("scoreboard rows");
        checkRows();
    }
    {
        SCOPED_TRACE("picker");
        checkPicker();
    }
    {
        SCOPED_TRACE("autosave");
        checkAutosave();
    }
    {
        SCOPED_TRACE("player list");
        checkPlayerList();
        checkRows();
    }
}

TEST_P(FilledSlots, TypedIntoThePlayerList) {
    m().ballname1 = kTeam;
    playerList(0, false, [&](userframe& d) {
        d.ntxt1[0]->setText("5");
        d.Tex[0]->setText(GetParam().name);
        d.ntxt1[1]->setText("7");
        d.Tex[1]->setText("Tom");
        d.asavecommd->click();
    });
    EXPECT_EQ(aNames(count() + 1), QStringList(expectedNames()) << "");
    checkRows();
    checkPicker();
    checkAutosave();
}

TEST_P(FilledSlots, AppliedFromTheTeamManager) {
    putTeam(kTeam, QStringLiteral("ballname12=红队\r\nballxao12=\r\nAB=5|") + GetParam().name +
                       QStringLiteral("|0|0\r\nAB=7|Tom|0|0\r\n"));
    m().ballname1 = kTeam;
    manager(1, [&](balladd& d) {
        EXPECT_EQ(d.Com1->text(), kTeam);
        EXPECT_EQ(column(d.Tex, 3), QStringList({GetParam().name, "Tom", ""}));
        d.asavecommd->click();
    });
    EXPECT_EQ(aNames(count() + 1), QStringList(expectedNames()) << "");
    checkRows();
    checkPicker();
    checkPlayerList();
}

const auto kNames = ::testing::Values(
    NameCase{"ideographic_space", QStringLiteral("\u3000"), true, QStringLiteral("\u3000")},
    NameCase{"ideographic_spaces_around", QStringLiteral("\u3000李\u3000"), true, QStringLiteral("\u3000李\u3000")},
    NameCase{"tabs_and_blanks_around", QStringLiteral(" \t李 \t"), true, QStringLiteral("李")},
    NameCase{"tab", "\t", false, ""}, NameCase{"blank", " ", false, ""},
    NameCase{"blanks_and_tabs", " \t ", false, ""});

std::string caseName(const ::testing::TestParamInfo<NameCase>& info) { return info.param.what; }

INSTANTIATE_TEST_SUITE_P(Names, SavedAndStarted, kNames, caseName);
INSTANTIATE_TEST_SUITE_P(Names, FilledSlots, kNames, caseName);

}  // namespace
