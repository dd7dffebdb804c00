// The match-state file and the autosave's team roster file as bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "common/blanks.h"
#include "common/codepage.h"
#include "console/matchfile.h"
#include "teams/rosterfile.h"
#include "support/casename.h"

using namespace console;
using namespace console::matchfile;

namespace {

// Joins the lines, converting each to the ANSI code page with common::toAnsi and ending it with CR
// LF, so input is written with the same bytes the writer produces; an empty string in the list
// becomes a bare "\r\n" line.
QByteArray crlf(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* l : lines) out += common::toAnsi(QString::fromUtf8(l)) + "\r\n";
    return out;
}

// Loads bytes over a fresh state the way the console's loader does.
struct Loaded {
    matchstate m;
    // Starts at 1, so a file with no readable sun line leaves 1, as the "sun=x" case at the end of
    // SunStoresAnyNumberInRange expects.
    qint16 sun = 1;
    explicit Loaded(const QByteArray& bytes) {
        // Values are applied in the order the file lists them, so a later item overwrites an
        // earlier one with the same key.
        for (const Value& v : readMatchFile(bytes)) apply(v, m, sun);
    }
};

TEST(MatchFileRead, LaterItemWinsForAScalarCapitalsAndUnknownKeysAreIgnored) {
    // Keys match without regard to case: numa1 goes 3, 9, 4 and ends at 4; "colour" and the empty
    // line change nothing; the last allname wins over "Allname=x".
    Loaded l(crlf({"numa1=3", "NUMA1=9", "numa1=4", "colour=red", "", "Allname=x", "allname=杯赛"}));
    EXPECT_EQ(l.m.numa1, 4);
    EXPECT_EQ(l.m.allname, QStringLiteral("杯赛"));
}

struct IntCase {
    const char* value;
    int expected;  // the start value 0 when it does not convert
};
// Prints the value in quotes so that a failure report shows leading blanks and the empty value.
void PrintTo(const IntCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }
class IntegerValues : public ::testing::TestWithParam<IntCase> {};
TEST_P(IntegerValues, RoundDownAndRefuseWhatIsNo16BitNumber) {
    Loaded l(crlf({(std::string("numa1=") + GetParam().value).c_str()}));
    EXPECT_EQ(l.m.numa1, GetParam().expected);
}
// Fractions round toward minus infinity (7.9 to 7, -0.5 to -1, 32767.5 to 32767), outer blanks are
// accepted, and text that is out of the -32768..32767 range or has trailing characters leaves the
// start value 0.
INSTANTIATE_TEST_SUITE_P(Values, IntegerValues,
                         ::testing::Values(IntCase{"7.9", 7}, IntCase{"-0.5", -1}, IntCase{"12.7", 12},
                                           IntCase{" 42 ", 42}, IntCase{"abc", 0}, IntCase{"", 0}, IntCase{"99999", 0},
                                           IntCase{"-99999", 0}, IntCase{"1e9", 0}, IntCase{"32767", 32767},
                                           IntCase{"-32768", -32768}, IntCase{"32767.5", 32767}, IntCase{"5x", 0}),
                         [](const ::testing::TestParamInfo<IntCase>& info) {
                             // Builds a test name from the value, because gtest names may hold
                             // only letters, digits and '_': '-' becomes "minus", '.' becomes
                             // "point", and anything else becomes '_'. The index keeps the names
                             // unique, so " 42 " at index 3 gives "value__42__3" and "" at index 5
                             // gives "value__5".
                             std::string n;
                             for (const char c : std::string(info.param.value))
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c)
                                      : c == '-'                                  ? std::string("minus")
                                      : c == '.'                                  ? std::string("point")
                                                                                  : std::string("_");
                             return "value_" + n + "_" + std::to_string(info.index);
                         });

TEST(MatchFileRead, TextsAreTrimmedButTheTitleIsTakenAsItIs) {
    // The title allname keeps its surrounding blanks, while team and person names lose blanks and
    // tabs on both sides.
    Loaded l(crlf({"allname=  联赛 ", "ballname1=  红队  ", "ballxao2= 王 ", "ballzai1=\t李"}));
    EXPECT_EQ(l.m.allname, QStringLiteral("  联赛 "));
    EXPECT_EQ(l.m.ballname1, QStringLiteral("红队"));
    EXPECT_EQ(l.m.ballxao2, QStringLiteral("王"));
    EXPECT_EQ(l.m.ballzai1, QStringLiteral("李"));
}

TEST(MatchFileRead, SunStoresAnyNumberInRange) {
    EXPECT_EQ(Loaded(crlf({"sun=3"})).sun, 3);
    EXPECT_EQ(Loaded(crlf({"sun=7"})).sun, 7);
    EXPECT_EQ(Loaded(crlf({"sun=x"})).sun, 1);
}

// Each line reads "A=i|Pi|1|2". The two lines beyond the twelve slots are dropped, and lines for
// side A never touch side B.
TEST(MatchFileRead, FourteenRosterLinesFillTwelveSlots) {
    QByteArray bytes;
    for (int i = 0; i < 14; ++i)
        bytes += QByteArray("A=") + QByteArray::number(i) + "|P" + QByteArray::number(i) + "|1|2\r\n";
    Loaded l(bytes);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(l.m.playnoA[i], QString::number(i));
        EXPECT_EQ(l.m.playfoulA[i], 1);
        EXPECT_EQ(l.m.playpointA[i], 2);
    }
    EXPECT_TRUE(l.m.playnoB[0].isEmpty());
}

TEST(MatchFileRead, EveryRosterLineTakesTheNextSlotWhateverItHolds) {
    // Each A or B line takes the next free slot of its side in order, so "A=" fills slot 1 with
    // empty text and "A=8|Ann|1|2" lands in slot 2.
    Loaded l(crlf({"A=5|Tom", "A=", "A=8|Ann|1|2", "B=05|李|2.5|3.5", "B=7|王|x|1.5|9|9", "A=9|To|m|3|4"}));
    EXPECT_EQ(l.m.playnoA[0], "5");
    EXPECT_EQ(l.m.playnameA[0], "Tom");
    EXPECT_EQ(l.m.playfoulA[0], 0);  // counts stay as they were
    EXPECT_TRUE(l.m.playnoA[1].isEmpty());
    EXPECT_TRUE(l.m.playnameA[1].isEmpty());
    EXPECT_EQ(l.m.playnameA[2], "Ann");
    EXPECT_EQ(l.m.playpointA[2], 2);
    // Halves go to the even neighbour; a number keeps its leading zero.
    EXPECT_EQ(l.m.playnoB[0], "05");
    EXPECT_EQ(l.m.playfoulB[0], 2);
    EXPECT_EQ(l.m.playpointB[0], 4);
    // A count that is no number leaves that count; parts after the fourth are ignored.
    EXPECT_EQ(l.m.playfoulB[1], 0);
    // "x" leaves the foul count at 0, "1.5" rounds to 2 by the half-to-even rule, and the trailing
    // "9|9" parts are dropped. Integer scalars round down instead, as in IntegerValues.
    EXPECT_EQ(l.m.playpointB[1], 2);
    // A "|" in a name cuts it; the counts come from the parts after it.
    EXPECT_EQ(l.m.playnameA[3], "To");
    // The parts of "A=9|To|m|3|4" are number 9, name "To", fouls "m" (not a number, so 0 stays),
    // points 3, and an ignored fifth part 4.
    EXPECT_EQ(l.m.playfoulA[3], 0);
    EXPECT_EQ(l.m.playpointA[3], 3);
}

TEST(MatchFileRead, UnquotedCommaCutsTheValue) {
    // A comma outside quotes ends the whole value. The roster line keeps "5|Tom", so the foul and
    // point parts never arrive.
    Loaded l(crlf({"allname=春季,决赛", "A=5|Tom,Jr|1|2"}));
    EXPECT_EQ(l.m.allname, QStringLiteral("春季"));
    EXPECT_EQ(l.m.playnameA[0], QStringLiteral("Tom"));
    EXPECT_EQ(l.m.playfoulA[0], 0);
}

TEST(MatchFileRead, LineEndsOfEveryKindAndAByteOrderMark) {
    // The three inputs use CR alone, LF alone with no final line end, and CR LF after a UTF-8 byte
    // order mark. The mark must be skipped so that the first key still reads as numa1.
    for (const QByteArray& bytes : {QByteArray("numa1=3\rnumb1=4\rsun=2\r"), QByteArray("numa1=3\nnumb1=4\nsun=2"),
                                    QByteArray("\xEF\xBB\xBFnuma1=3\r\nnumb1=4\r\nsun=2\r\n")}) {
        Loaded l(bytes);
        EXPECT_EQ(l.m.numa1, 3);
        EXPECT_EQ(l.m.numb1, 4);
        EXPECT_EQ(l.sun, 2);
    }
}

TEST(MatchFileRead, BrokenFilesKeepWhatCanBeRead) {
    QByteArray binary;
    // Fills 4096 bytes whose values change from byte to byte, so the reader must not fail on input
    // that is not text.
    for (int i = 0; i < 4096; ++i) binary += char((i * 7919) % 256);
    const QByteArray longLine = "numa1=5\r\nballname1=" + QByteArray(100000, 'x') + "\r\nnumb1=6\r\n";
    const QByteArray unterminated = "numa1=5\r\nballname1=\"红队\r\nnumb1=6\r\n";
    QByteArray big;
    while (big.size() < (1 << 20)) big += "numa1=7\r\nzz=1,2,3\r\n";
    EXPECT_NO_FATAL_FAILURE(Loaded{binary});
    EXPECT_EQ(Loaded(longLine).m.ballname1.size(), 100000);
    EXPECT_EQ(Loaded(longLine).m.numb1, 6);
    // An unterminated quote runs to the end: the items after it are lost, those before stay.
    EXPECT_EQ(Loaded(unterminated).m.numa1, 5);
    EXPECT_EQ(Loaded(big).m.numa1, 7);
    EXPECT_TRUE(readMatchFile(QByteArray()).empty());
}

// The writer puts out sixteen scalar lines in a fixed order ending with sun, then roster lines as
// number|name|fouls|points. The lines alternate A then B and skip empty slots, so the A player in
// slot 2 follows B's slot-0 player.
TEST(MatchFileWrite, SixteenScalarLinesThenInterleavedRosterFoulsFirst) {
    matchstate m;
    m.allname = QStringLiteral("联赛");
    m.delalltime = 600;
    m.alltime = -1;
    m.ballname1 = QStringLiteral("红队");
    m.ballname2 = QStringLiteral("蓝队");
    m.ballxao1 = QStringLiteral("张");
    m.numa1 = 56;
    m.puaseb = 2;
    // The padded number and name are written trimmed, giving "A=4|甲|3|12".
    m.playnoA[0] = " 4 ";
    m.playnameA[0] = " 甲 ";
    m.playfoulA[0] = 3;
    m.playpointA[0] = 12;
    m.playnoA[2] = "6";  // slot 1 empty: the gap closes when read back
    m.playnameA[2] = "丙";
    m.playnoA[3] = "7";  // a number without a name is no player
    m.playnoB[0] = "9";
    m.playnameB[0] = "丁";
    m.playpointB[0] = -2;
    // sun is passed beside the state rather than taken from it. The bytes are decoded back to text
    // so the comparison reads as Unicode.
    const QString text = common::fromAnsi(matchFileBytes(m, 3));
    const QString expected = QStringLiteral(
        "allname=联赛\r\ndelalltime=600\r\nalltime=-1\r\nballname1=红队\r\nballname2=蓝队\r\nballxao1=张\r\n"
        "ballxao2=\r\nballzai1=\r\nballzai2=\r\nallfan1=0\r\nallfan2=0\r\npuasea=0\r\npuaseb=2\r\nnuma1=56\r\n"
        "numb1=0\r\nsun=3\r\nA=4|甲|3|12\r\nB=9|丁|0|-2\r\nA=6|丙|0|0\r\n");
    EXPECT_EQ(text, expected);
}

// A value holding a comma or CR LF makes the writer quote the whole line, key included, so the
// reader takes the comma and the line break as part of the value.
TEST(MatchFileWrite, ACommaOrLineEndIsWrittenQuotedAndReadsBackWhole) {
    matchstate m;
    m.allname = QStringLiteral("春季,决赛");
    m.ballname1 = QStringLiteral("红,队");
    m.ballxao1 = QStringLiteral("a\r\nb");
    m.playnoA[0] = "5";
    m.playnameA[0] = "Tom, Jr";
    m.playfoulA[0] = 2;
    m.playpointA[0] = 7;
    const QByteArray bytes = matchFileBytes(m, 1);
    EXPECT_TRUE(bytes.startsWith(common::toAnsi(QStringLiteral("\"allname=春季,决赛\"\r\n"))));
    Loaded l(bytes);
    EXPECT_EQ(l.m.allname, m.allname);
    EXPECT_EQ(l.m.ballname1, m.ballname1);
    EXPECT_EQ(l.m.ballxao1, m.ballxao1);
    EXPECT_EQ(l.m.playnameA[0], m.playnameA[0]);
    EXPECT_EQ(l.m.playfoulA[0], 2);
    EXPECT_EQ(l.m.playpointA[0], 7);
}

// A text with quotes, commas, line ends or blanks, in every text field and a player's name.
struct TextCase {
    const char* name;
    QString text;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class MatchFileTexts : public ::testing::TestWithParam<TextCase> {};

// The title comes back exactly. The six name fields come back trimmed. The player name is wrapped
// in two CJK characters, so trimming on write leaves the test text inside it untouched.
TEST_P(MatchFileTexts, ReadBackAsStored) {
    const QString t = GetParam().text;
    matchstate m;
    m.allname = t;
    m.ballname1 = m.ballname2 = m.ballxao1 = m.ballxao2 = m.ballzai1 = m.ballzai2 = t;
    m.playnoA[0] = "5";
    m.playnameA[0] = u'小' + t + u'二';  // a name is trimmed on writing: keep the text inside it
    m.playfoulA[0] = 3;
    m.playpointA[0] = 7;
    m.playnoB[0] = "8";
    m.playnameB[0] = QStringLiteral("王");
    m.playfoulB[0] = 1;
    m.playpointB[0] = 2;
    m.numa1 = 41;
    const QByteArray bytes = matchFileBytes(m, 2);
    Loaded l(bytes);
    EXPECT_EQ(l.m.allname, t);
    for (const QString* name :
         {&l.m.ballname1, &l.m.ballname2, &l.m.ballxao1, &l.m.ballxao2, &l.m.ballzai1, &l.m.ballzai2})
        EXPECT_EQ(*name, common::trimBlanks(t));
    EXPECT_EQ(l.m.playnoA[0], "5");
    EXPECT_EQ(l.m.playnameA[0], m.playnameA[0]);
    EXPECT_EQ(l.m.playfoulA[0], 3);
    EXPECT_EQ(l.m.playpointA[0], 7);
    EXPECT_EQ(l.m.playnameB[0], QStringLiteral("王"));
    EXPECT_EQ(l.m.playpointB[0], 2);
    EXPECT_EQ(l.m.numa1, 41);
    EXPECT_EQ(l.sun, 2);
    // Saved again, the state read back writes the same file (names trimmed once).
    const QByteArray again = matchFileBytes(l.m, l.sun);
    if (common::trimBlanks(t) == t) {
        EXPECT_EQ(again, bytes);
    }
    Loaded twice(again);
    EXPECT_EQ(matchFileBytes(twice.m, twice.sun), again);
}

INSTANTIATE_TEST_SUITE_P(Texts, MatchFileTexts,
                         ::testing::Values(TextCase{"quotes_and_comma", QStringLiteral("第一届\"市长杯\",决赛")},
                                           TextCase{"quotes", QStringLiteral("\"市长杯\"")},
                                           TextCase{"lone_quote", "\""}, TextCase{"quote_then_comma", "\","},
                                           TextCase{"comma_then_quote", ",\""}, TextCase{"doubled_quotes", "a\"\"b,c"},
                                           TextCase{"line_end_and_quote", "a\"\r\nb"},
                                           TextCase{"blanks_around", QStringLiteral("  杯, \"赛\" ")},
                                           TextCase{"empty", ""}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Inside a quoted line each quote is doubled, in the title and in a roster line alike, and the
// reader turns the pairs back into single quotes.
TEST(MatchFileWrite, AQuoteInAQuotedLineIsDoubled) {
    matchstate m;
    m.allname = QStringLiteral("第一届\"市长杯\",决赛");
    m.playnoA[0] = "5";
    m.playnameA[0] = QStringLiteral("小\"虎\",二");
    m.playfoulA[0] = 2;
    m.playpointA[0] = 9;
    const QString text = common::fromAnsi(matchFileBytes(m, 1));
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"allname=第一届\"\"市长杯\"\",决赛\"\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\"A=5|小\"\"虎\"\",二|2|9\"\r\n"))) << text.toStdString();
    Loaded l(matchFileBytes(m, 1));
    EXPECT_EQ(l.m.allname, m.allname);
    EXPECT_EQ(l.m.playnameA[0], m.playnameA[0]);
    EXPECT_EQ(l.m.playfoulA[0], 2);
    EXPECT_EQ(l.m.playpointA[0], 9);
}

TEST(MatchFileRead, QuotesInAnUnquotedLineArePlainText) {
    // A line that does not start with a quote takes its quotes as plain text, and the roster
    // line's counts are still split out after the quoted name.
    Loaded l(crlf({"allname=第一届\"市长杯\"", "ballname1=\"红\"队", "A=5|\"虎\"|1|2"}));
    EXPECT_EQ(l.m.allname, QStringLiteral("第一届\"市长杯\""));
    EXPECT_EQ(l.m.ballname1, QStringLiteral("\"红\"队"));
    EXPECT_EQ(l.m.playnameA[0], QStringLiteral("\"虎\""));
    EXPECT_EQ(l.m.playpointA[0], 2);
}

// Which slots the autosave writes: a number and a name, each trimmed of blanks, both non-empty.
struct SlotCase {
    const char* name;
    QString no;
    QString player;
    bool written;
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class MatchFileSlots : public ::testing::TestWithParam<SlotCase> {};

// Slot 0 holds the case under test and slot 1 always holds 7/Tom. The text after "sun=1\r\n" is
// the roster part, which must hold the slot-0 line only when the case says it is written.
TEST_P(MatchFileSlots, OnlyFilledSlotsAreWritten) {
    const SlotCase& c = GetParam();
    matchstate m;
    m.playnoA[0] = c.no;
    m.playnameA[0] = c.player;
    m.playnoA[1] = "7";
    m.playnameA[1] = "Tom";
    const QString text = common::fromAnsi(matchFileBytes(m, 1));
    const QString tail = QStringLiteral("sun=1\r\n");
    const QString lines = text.mid(text.indexOf(tail) + tail.size());
    const QString first = common::trimBlanks(c.no) + u'|' + common::trimBlanks(c.player) + QStringLiteral("|0|0");
    EXPECT_EQ(lines, (c.written ? QStringLiteral("A=") + first + QStringLiteral("\r\n") : QString()) +
                         QStringLiteral("A=7|Tom|0|0\r\n"));
}

// Blank and tab count as blanks and are trimmed away, leaving an empty field that skips the slot.
// The ideographic space U+3000 is not trimmed, so a slot made of it is still written.
INSTANTIATE_TEST_SUITE_P(Slots, MatchFileSlots,
                         ::testing::Values(SlotCase{"ideographic_space_name", "5", QStringLiteral("\u3000"), true},
                                           SlotCase{"ideographic_space_number", QStringLiteral("\u3000"), "x", true},
                                           SlotCase{"tab_name", "5", "\t", false},
                                           SlotCase{"blank_name", "5", " ", false},
                                           SlotCase{"blank_number", "  ", "x", false},
                                           SlotCase{"empty_name", "5", "", false},
                                           SlotCase{"tabs_around", "\t5\t", "\t李\t", true}),
                         [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

TEST(MatchFileWrite, CharactersBeyondGbkSurvive) {
    matchstate m;
    // A character outside the Basic Multilingual Plane and the euro sign must survive the ANSI
    // write and the read unchanged.
    m.ballname1 = QStringLiteral("𠀀队€");
    EXPECT_EQ(Loaded(matchFileBytes(m, 1)).m.ballname1, m.ballname1);
}

// The first argument opens the title and the second is written as both delalltime and alltime.
// There are no team-person lines, scores, sun or roster lines.
TEST(MatchFileWrite, DefaultFileHasItsElevenLines) {
    EXPECT_EQ(common::fromAnsi(defaultMatchFileBytes(2026, 720)),
              QStringLiteral("allname=2026Trevasco\r\ndelalltime=720\r\nalltime=720\r\nballname1=篮球社团A队\r\n"
                             "ballname2=篮球社团B队\r\nballxao1=\r\nballxao2=\r\nallfan1=0\r\nallfan2=0\r\n"
                             "puasea=0\r\npuaseb=0\r\n"));
}

TEST(TeamFile, PointsBeforeFoulsOnlyFilledSlots) {
    // The team name keeps its leading blank. Slot 1 has an empty number and is skipped. " 07" is
    // trimmed but keeps its zero. Unlike the match file, AB lines put points before fouls: 10|2.
    std::array<QString, 12> no{" 07", "", "9"}, names{"甲 ", "乙", "丙"};
    std::array<qint16, 12> points{10, 0, -1}, fouls{2, 0, 5};
    EXPECT_EQ(common::fromAnsi(teams::rosterFileBytes(QStringLiteral(" 红队"), QStringLiteral("张"),
                                                      teams::rosterPlayers(no, names, points, fouls))),
              QStringLiteral("ballname12= 红队\r\nballxao12=张\r\nAB=07|甲|10|2\r\nAB=9|丙|-1|5\r\n"));
}

TEST(TeamFile, NamesThatCannotBeAFileNameOfTheFolder) {
    // Refused are empty names, "." and "..", path separators, a drive colon, wildcard characters,
    // quotes, angle brackets, '|' and a tab. Inner dots, "..." and spaces are accepted.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "c:", "x*", "y?", "\"q\"", "<a>", "a|b", "../x", "a\tb"})
        EXPECT_FALSE(teams::isFileSafeTeamName(QString::fromUtf8(bad))) << bad;
    for (const char* good : {"红队", "Team A", "a.b", "...", " 队 "})
        EXPECT_TRUE(teams::isFileSafeTeamName(QString::fromUtf8(good))) << good;
}

}  // namespace
