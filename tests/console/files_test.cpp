// The console's stored files on a real program folder: loading at start-up, the autosave,
// the team roster files it creates, the settings file.
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/codepage.h"
#include "common/filewriter.h"
#include "consoletest.h"
#include "support/casename.h"
#include "platform/testseam.h"

using console::Fr1;
using console::match;

namespace {

QByteArray crlf(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* l : lines) out += common::toAnsi(QString::fromUtf8(l)) + "\r\n";
    return out;
}
QStringList lines(const QByteArray& bytes) {
    QStringList l = common::fromAnsi(bytes).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

class Files : public ConsoleTest {
protected:
    QString config() const { return env.path("data/config.db"); }
    QString system() const { return env.path("data/system.db"); }
    void storeMatch(const QByteArray& b) { writeFile(config(), b); }
    void storeSettings(const QByteArray& b) { writeFile(system(), b); }
    // One autosave tick after start-up.
    void tick() { env.advance(1000); }
    // The settings file as the reading left it, before the windows are shown: the scoreboard's
    // first show runs its layout, whose pass saves.
    QByteArray settingsAfterReading;
    Files() {
        platform::TestSeam::startupStep = [this](const char* step) {
            if (QByteArray(step) == "refreshed") settingsAfterReading = readFile(system());
        };
    }
    ~Files() override { platform::TestSeam::startupStep = {}; }
};

TEST_F(Files, WithoutFilesTheFoldersAndTheDefaultsAreCreatedAndLoaded) {
    Fr1& f = make();
    for (const char* d : {"sound", "config", "data"}) EXPECT_TRUE(QFileInfo(env.path(d)).isDir()) << d;
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_EQ(lines(readFile(config())), (QStringList{"allname=" + year + "Trevasco", "delalltime=720", "alltime=720",
                                                      "ballname1=篮球社团A队", "ballname2=篮球社团B队", "ballxao1=",
                                                      "ballxao2=", "allfan1=0", "allfan2=0", "puasea=0", "puaseb=0"}));
    EXPECT_EQ(match().allname, year + "Trevasco");
    EXPECT_EQ(f.Text1->text(), year + "Trevasco");
    EXPECT_EQ(f.board().balltile->caption(), year + "Trevasco");
    EXPECT_EQ(f.timelab->caption(), "12:00");
    // The settings file is created empty; nothing of it is applied.
    EXPECT_TRUE(settingsAfterReading.isEmpty());
    // The first show's layout pass then saves the whole file.
    EXPECT_EQ(lines(readFile(system())).mid(2, 2), (QStringList{QStringLiteral("width=%1").arg(f.board().width()),
                                                                QStringLiteral("height=%1").arg(f.board().height())}));
    EXPECT_EQ(f.St1->panelText(2), QStringLiteral("长=768 宽=448"));
    for (auto* c : {f.chst1, f.chst2, f.chst3, f.chst4, f.movecheck, f.haomach1[0], f.haomach1[1]})
        EXPECT_EQ(c->value(), 1);
    EXPECT_EQ(f.Ch24->value(), 0);
    // The first tick writes the 16 scalar lines and the team files.
    tick();
    EXPECT_EQ(lines(readFile(config())).size(), 16);
    EXPECT_TRUE(QFileInfo::exists(env.path("config/篮球社团A队.ini")));
    EXPECT_TRUE(QFileInfo::exists(env.path("config/篮球社团B队.ini")));
}

TEST_F(Files, LoadedMatchIsShownOnConsoleAndScoreboard) {
    storeMatch(crlf({"allname=春季联赛", "delalltime=600", "alltime=75", "ballname1= 红队 ", "ballname2=蓝队",
                     "ballxao1=张", "ballxao2=王", "ballzai1=李", "ballzai2=赵", "allfan1=3", "allfan2=4", "puasea=1",
                     "puaseb=2", "numa1=56", "numb1=48", "sun=3", "A=7|甲|2|10", "B=9|乙|1|4"}));
    Fr1& f = make();
    EXPECT_EQ(f.numlab->text(), QStringLiteral("[第三节]"));
    EXPECT_EQ(f.Co1->text(), QStringLiteral("[第三节]"));
    EXPECT_EQ(f.sun, 3);
    EXPECT_EQ(f.board().lab[6]->caption(), QStringLiteral("[第三节]"));
    EXPECT_EQ(f.timelab->caption(), "01:15");
    EXPECT_EQ(f.settxt[0]->text(), "10");
    EXPECT_EQ(f.board().ballnamelab[0]->caption(), QStringLiteral("红队"));
    EXPECT_EQ(f.t1[4]->text(), QStringLiteral("红队"));
    EXPECT_EQ(f.t1[2]->text(), QStringLiteral("李"));
    EXPECT_EQ(f.board().dlabname[3]->caption(), QStringLiteral("副裁判:赵"));
    EXPECT_EQ(f.board().datalab[0]->caption(), "56");
    EXPECT_EQ(f.board().lab[3]->caption(), "2");
    EXPECT_EQ(f.board().lab[4]->caption(), "3");
    EXPECT_EQ(f.board().alab[0]->caption(), "07");
    EXPECT_EQ(f.board().nb[0]->caption(), QStringLiteral("乙"));
    EXPECT_EQ(f.board().nlaba[0]->caption(), "10");
}

TEST_F(Files, SunOutsideThePeriodsStaysAndSelectsNothing) {
    storeMatch(crlf({"sun=7"}));
    Fr1& f = make();
    EXPECT_EQ(f.sun, 7);
    EXPECT_EQ(f.numlab->text(), QStringLiteral("[第一节]"));
    tick();
    EXPECT_TRUE(lines(readFile(config())).contains("sun=7"));
}

TEST_F(Files, UnknownKeysAndBrokenLinesDisappearAtTheNextSave) {
    storeMatch(crlf({"NUMA1=9", "colour=red", "", "numa1=letters", "numb1=7.9"}));
    make();
    EXPECT_EQ(match().numa1, 0);
    EXPECT_EQ(match().numb1, 7);
    tick();
    const QStringList l = lines(readFile(config()));
    EXPECT_EQ(l.size(), 16);
    EXPECT_FALSE(l.join(',').contains("colour"));
    EXPECT_TRUE(l.contains("numb1=7"));
}

TEST_F(Files, GapsBetweenSlotsCloseAfterTheNextStart) {
    {
        make();
        match().playnoA[0] = "4";
        match().playnameA[0] = QStringLiteral("甲");
        match().playnoA[2] = "6";
        match().playnameA[2] = QStringLiteral("丙");
        tick();
        console.reset();
    }
    EXPECT_EQ(lines(readFile(config())).filter(QRegularExpression("^A=")).size(), 2);
    console::resetMatch();
    make();
    EXPECT_EQ(match().playnoA[1], "6");
    EXPECT_EQ(match().playnameA[1], QStringLiteral("丙"));
    EXPECT_TRUE(match().playnoA[2].isEmpty());
}

// A full match saved by the autosave and read back by a fresh console, field by field.
TEST_F(Files, RoundTripOfAFullMatch) {
    console::matchstate saved;
    qint16 savedSun = 0;
    {
        Fr1& f = make();
        auto& m = match();
        f.Text1->setText(QStringLiteral("春季联赛,决赛"));
        m.delalltime = 600;
        m.alltime = 333;
        m.ballname1 = QStringLiteral("红队");
        m.ballname2 = QStringLiteral("蓝,队");
        m.ballxao1 = QStringLiteral("张三");
        m.ballxao2 = QStringLiteral("王五");
        m.ballzai1 = QStringLiteral("李四");
        m.ballzai2 = QStringLiteral("赵六");
        m.allfan1 = 4;
        m.allfan2 = 5;
        m.puasea = 2;
        m.puaseb = 3;
        m.numa1 = 88;
        m.numb1 = 79;
        f.numlab->setText(Fr1::periodText(4));
        for (int i = 0; i < 12; ++i) {
            m.playnoA[i] = QString::number(i + 4);
            m.playnameA[i] = QStringLiteral("甲%1").arg(i);
            m.playfoulA[i] = qint16(i % 6);
            m.playpointA[i] = qint16(i * 3);
            m.playnoB[i] = QStringLiteral("0%1").arg(i);
            m.playnameB[i] = QStringLiteral("乙,%1").arg(i);
            m.playfoulB[i] = qint16(5 - i % 6);
            m.playpointB[i] = qint16(-i);
        }
        tick();
        saved = m;
        savedSun = f.sun;
        console.reset();
    }
    console::resetMatch();
    Fr1& g = make();
    const auto& m = match();
    EXPECT_EQ(g.sun, savedSun);
    EXPECT_EQ(m.allname, saved.allname);
    EXPECT_EQ(g.Text1->text(), saved.allname);
    EXPECT_EQ(m.delalltime, saved.delalltime);
    EXPECT_EQ(m.alltime, saved.alltime);
    EXPECT_EQ(m.ballname1, saved.ballname1);
    EXPECT_EQ(m.ballname2, saved.ballname2);
    EXPECT_EQ(m.ballxao1, saved.ballxao1);
    EXPECT_EQ(m.ballxao2, saved.ballxao2);
    EXPECT_EQ(m.ballzai1, saved.ballzai1);
    EXPECT_EQ(m.ballzai2, saved.ballzai2);
    EXPECT_EQ(m.allfan1, saved.allfan1);
    EXPECT_EQ(m.allfan2, saved.allfan2);
    EXPECT_EQ(m.puasea, saved.puasea);
    EXPECT_EQ(m.puaseb, saved.puaseb);
    EXPECT_EQ(m.numa1, saved.numa1);
    EXPECT_EQ(m.numb1, saved.numb1);
    EXPECT_EQ(m.playnoA, saved.playnoA);
    EXPECT_EQ(m.playnameA, saved.playnameA);
    EXPECT_EQ(m.playfoulA, saved.playfoulA);
    EXPECT_EQ(m.playpointA, saved.playpointA);
    EXPECT_EQ(m.playnoB, saved.playnoB);
    EXPECT_EQ(m.playnameB, saved.playnameB);
    EXPECT_EQ(m.playfoulB, saved.playfoulB);
    EXPECT_EQ(m.playpointB, saved.playpointB);
}

TEST_F(Files, AutosaveRunsEverySecondOnlyWhileTimer5IsOn) {
    Fr1& f = make();
    match().numa1 = 11;
    env.advance(999);
    EXPECT_FALSE(lines(readFile(config())).contains("numa1=11"));
    env.advance(1);
    EXPECT_TRUE(lines(readFile(config())).contains("numa1=11"));
    f.Timer5.setEnabled(false);
    match().numa1 = 12;
    env.advance(3000);
    EXPECT_TRUE(lines(readFile(config())).contains("numa1=11"));
}

TEST_F(Files, TeamFileIsCreatedOnceForANamedTeamAndNeverRewritten) {
    writeFile(env.path("config/蓝队.ini"), "ballname12=蓝队\r\nAB=1|老|0|0\r\n");
    make();
    auto& m = match();
    m.ballname1 = QStringLiteral("红队");
    m.ballxao1 = QStringLiteral("张");
    m.playnoA[0] = "07";
    m.playnameA[0] = QStringLiteral("甲");
    m.playpointA[0] = 12;
    m.playfoulA[0] = 3;
    m.ballname2 = QStringLiteral("蓝队");
    tick();
    EXPECT_EQ(lines(readFile(env.path("config/红队.ini"))),
              (QStringList{"ballname12=红队", "ballxao12=张", "AB=07|甲|12|3"}));
    EXPECT_EQ(readFile(env.path("config/蓝队.ini")), QByteArray("ballname12=蓝队\r\nAB=1|老|0|0\r\n"));
    m.playpointA[0] = 20;
    tick();
    EXPECT_TRUE(lines(readFile(env.path("config/红队.ini"))).contains("AB=07|甲|12|3"));
    // An empty name gets no file.
    m.ballname2.clear();
    const int before = int(QDir(env.path("config")).entryList(QDir::Files).size());
    tick();
    writerIdle();
    EXPECT_EQ(int(QDir(env.path("config")).entryList(QDir::Files).size()), before);
}

TEST_F(Files, TeamNamesThatAreNoFileNameWriteNothingOutsideConfig) {
    make();
    QDir().mkpath(env.path("config/sub"));
    for (const char* name : {"../evil", "sub/x", "..", "a:b", "t*", "a\\b"}) {
        match().ballname1 = QString::fromUtf8(name);
        tick();
    }
    EXPECT_EQ(lines(readFile(config())).size(), 16);  // the match file is still written
    EXPECT_FALSE(QFileInfo::exists(env.path("evil.ini")));
    EXPECT_TRUE(QDir(env.path("config/sub")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(env.path("config/...ini")));
}

TEST_F(Files, UnwritableDataFolderSkipsQuietly) {
    writeFile(env.path("data"), "a file where the folder should be");
    Fr1& f = make();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.timelab->caption(), "12:00");
    match().numa1 = 3;
    tick();
    f.systemset();
    EXPECT_EQ(readFile(env.path("data")), QByteArray("a file where the folder should be"));
    EXPECT_TRUE(env.messages.empty());
    EXPECT_TRUE(QFileInfo(env.path("config")).isDir());
}

struct BadFile {
    const char* name;
    QByteArray bytes;
};
QByteArray binaryBytes(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b += char((i * 131 + 7) % 256);
    return b;
}
class BadInput : public Files, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadInput, StartsNormallyAndKeepsWhatCanBeRead) {
    QByteArray match1 = GetParam().bytes;
    storeMatch(match1 + "\r\nnuma1=21\r\n");
    storeSettings(GetParam().bytes + "\r\nchst4=0\r\n");
    Fr1& f = make();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.board().isVisible());
    EXPECT_EQ(match().numa1, 21);
    EXPECT_EQ(f.chst4->value(), 0);
    tick();
    EXPECT_TRUE(lines(readFile(config())).contains("numa1=21"));
}
INSTANTIATE_TEST_SUITE_P(
    Files, BadInput,
    ::testing::Values(BadFile{"empty", QByteArray()}, BadFile{"binary", binaryBytes(4096)},
                      BadFile{"megabyte", binaryBytes(1 << 20)},
                      BadFile{"longLine", "allname=" + QByteArray(100000, 'x')},
                      BadFile{"huge16bit",
                              "numa1=99999\r\nnumb1=-99999\r\npuasea=1e9\r\nleft=1e9\r\nwidth=99999999999"},
                      BadFile{"crOnly", "ballzai1=李\rnumb1=3\r"}, BadFile{"lfOnly", "ballzai1=李\nnumb1=3\n"},
                      BadFile{"bom", "\xEF\xBB\xBFnumb1=3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Files, MissingFilesAreNoBadInput) {
    Fr1& f = make();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(match().numa1, 0);
}

// ---- settings file ----

TEST_F(Files, SettingsSaveWritesTwelveLinesInOrder) {
    Fr1& f = make();
    f.board().moveTwips(-150, 300, 9600, 5400);
    f.chst2->setValue(0);
    f.Ch24->setValue(1);
    f.movecheck->setValue(0);
    f.systemset();
    EXPECT_EQ(lines(readFile(system())),
              (QStringList{"left=-150", "top=300", "width=9600", "height=5400", "chst1=1", "chst2=0", "chst3=1",
                           "chst4=1", "haomach0=1", "haomach1=1", "nomove=0", "ch24=1"}));
}

TEST_F(Files, PlaceAndSizeOfTheScoreboardSurviveARestart) {
    {
        Fr1& f = make();
        f.board().moveTwips(1500, 750, 11520, 6720);  // the layout's pass saves
        console.reset();
    }
    Fr1& g = make();
    EXPECT_FLOAT_EQ(g.board().left(), 1500);
    EXPECT_FLOAT_EQ(g.board().top(), 750);
    EXPECT_FLOAT_EQ(g.board().width(), 11520);
    EXPECT_FLOAT_EQ(g.board().height(), 6720);
    EXPECT_EQ(g.St1->panelText(2), g.board().sizeText());
    EXPECT_EQ(g.St1->panelText(2), QStringLiteral("长=768 宽=448"));
}

TEST_F(Files, ReadingAppliesItemsInOrderAndSavesNothingMeanwhile) {
    const QByteArray stored = crlf({"width=12000", "height=6000", "chst1=0", "chst3=0", "ch24=1", "colour=1",
                                    "left=abc", "top=-300", "left=-4500"});
    storeSettings(stored);
    Fr1& f = make();
    // Both sizes changed (the layout ran twice) and neither pass, nor chst1's click, saved.
    EXPECT_EQ(settingsAfterReading, stored);
    EXPECT_FLOAT_EQ(f.board().width(), 12000);
    EXPECT_FLOAT_EQ(f.board().height(), 6000);
    EXPECT_FLOAT_EQ(f.board().left(), -4500);
    EXPECT_FLOAT_EQ(f.board().top(), -300);
    EXPECT_EQ(f.St1->panelText(2), QStringLiteral("长=800 宽=400"));
    // chst3 cleared Ch24, then ch24 checked it again; the shot-clock label stays hidden.
    EXPECT_EQ(f.chst3->value(), 0);
    EXPECT_EQ(f.Ch24->value(), 1);
    EXPECT_FALSE(f.board().lab24->visible());
    EXPECT_TRUE(f.board().noframe1[0]->visible());
    // After the reading a request writes again, without the unknown key.
    f.systemset();
    EXPECT_FALSE(common::fromAnsi(readFile(system())).contains("colour"));
}

struct BoxCase {
    const char* value;
    int checked;
};
class BoxValues : public Files, public ::testing::WithParamInterface<BoxCase> {};
TEST_P(BoxValues, RoundDownNonZeroChecks) {
    storeSettings(crlf({(std::string("chst4=") + GetParam().value).c_str()}));
    Fr1& f = make();
    EXPECT_EQ(f.chst4->value(), GetParam().checked);
    EXPECT_EQ(f.board().dlabname[0]->visible(), GetParam().checked == 1);
}
INSTANTIATE_TEST_SUITE_P(Values, BoxValues,
                         ::testing::Values(BoxCase{"1", 1}, BoxCase{"2", 1}, BoxCase{"-0.5", 1}, BoxCase{"0.9", 0},
                                           BoxCase{"0", 0}, BoxCase{"", 0}, BoxCase{"x", 0}),
                         [](const auto& info) { return "value_" + casename::value(info.param.value); });

TEST_F(Files, AnUnchangedBoxDoesNothing) {
    storeSettings(crlf({"chst1=1"}));
    make();
    EXPECT_EQ(settingsAfterReading, crlf({"chst1=1"}));  // no click, no save
}

TEST_F(Files, ChangedChst1SavesOnceTheReadingIsOver) {
    Fr1& f = make();
    f.chst1->setValue(0);
    EXPECT_TRUE(lines(readFile(system())).contains("chst1=0"));
    EXPECT_TRUE(f.board().noframe1[0]->visible());
    EXPECT_TRUE(f.board().noframe1[1]->visible());
}

TEST_F(Files, DragAllowedFollowsTheBox) {
    Fr1& f = make();
    EXPECT_TRUE(f.dragAllowed());
    f.movecheck->setValue(0);
    EXPECT_FALSE(f.dragAllowed());
    storeSettings(crlf({"nomove=0"}));
    console.reset();
    EXPECT_FALSE(make().dragAllowed());
}

}  // namespace

namespace {
// The boxes' typing limits hold for typing only: a longer stored name comes back whole.
TEST_F(Files, LongStoredNamesAreNotCutByTheBoxesTypingLimits) {
    const QString name = QStringLiteral("第一中学篮球队第二十五届校庆邀请赛代表队甲");  // 21 characters
    const QString coach = QStringLiteral("欧阳诸葛司马上官长孙慕容");                   // 12 characters
    storeMatch(common::toAnsi("ballname1=" + name + "\r\nballxao1=" + coach + "\r\n"));
    Fr1& f = make();
    EXPECT_EQ(match().ballname1, name);
    EXPECT_EQ(match().ballxao1, coach);
    EXPECT_EQ(f.board().ballnamelab[0]->caption(), name);
    tick();
    EXPECT_TRUE(lines(readFile(config())).contains("ballname1=" + name));
}
}  // namespace
