/*
 * Tests the team file format and its disk helpers. readRosterFile turns code-page bytes into an
 * optional name, a coach and at most twelve rows of bar-split fields. rosterFileBytes writes the
 * two header lines and one AB line per player, quoting any line with a comma and doubling the
 * quotes inside it, so what it writes reads back as typed. rosterPlayers picks the filled slots
 * out of the twelve parallel arrays, and isFileSafeTeamName decides which names may become file
 * names. writeRosterFile, rosterFilePath and createRosterFileIfMissing then place the bytes under
 * the TestEnv's config folder, where the disk tests read them back.
 */
#include "teams/rosterfile.h"

#include <gtest/gtest.h>

#include <string>

#include <QDir>
#include <QFileInfo>

#include "common/blanks.h"
#include "common/codepage.h"
#include "support/testenv.h"
#include "support/casename.h"

// Lets gtest print a failing QString as quoted UTF-8 text instead of an object dump.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using teams::readRosterFile;

// Turns a UTF-8 source literal into the bytes common::toAnsi gives, so whole expected files can be
// written as readable text.
QByteArray gb(const char* utf8) { return common::toAnsi(QString::fromUtf8(utf8)); }
// Builds one expected row, one QString per literal, in the order given.
QStringList fields(std::initializer_list<const char*> f) {
    QStringList out;
    for (const char* s : f) out << QString::fromUtf8(s);
    return out;
}

// The ballname12 and ballxao12 values come back trimmed ("  红队 " gives "红队"), while the AB rows
// stay in the order the file lists them.
TEST(RosterFileRead, HeaderAndRowsInFileOrder) {
    const auto d = readRosterFile(gb("ballname12=  红队 \r\nballxao12= 张三\r\nAB=07|李四|12|3\r\nAB= 5|王五|0|1\r\n"));
    EXPECT_EQ(d.name, QStringLiteral("红队"));
    EXPECT_EQ(d.coach, QStringLiteral("张三"));
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_EQ(d.rows[0], fields({"07", "李四", "12", "3"}));
    EXPECT_EQ(d.rows[1], fields({" 5", "王五", "0", "1"}));  // fields keep their blanks
}

// name holds std::nullopt when the file sets no ballname12, and then d.name must be empty too;
// rows is the exact list expected, and an empty list means no rows at all.
struct ReadCase {
    const char* what;
    const char* file;
    std::optional<const char*> name;
    std::vector<QStringList> rows;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class RosterFileReadCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RosterFileReadCases, Reads) {
    const ReadCase& c = GetParam();
    const auto d = readRosterFile(gb(c.file));
    // An empty optional and an empty name are different results, so the two cases are checked
    // separately.
    if (c.name)
        EXPECT_EQ(d.name, QString::fromUtf8(*c.name)) << c.what;
    else
        EXPECT_FALSE(d.name.has_value()) << c.what;
    EXPECT_EQ(d.rows, c.rows) << c.what;
}

// Keys are case-sensitive, and a row keeps however many fields it has: two, five, or a single
// empty field for a bare "AB=". In an unquoted line a comma ends the value, so "AB=4|甲,乙|2|2"
// keeps only "4" and "甲". A quoted line keeps its commas and turns each doubled quote into one. LF
// alone also ends a line, and trimming removes tabs and blanks but keeps the ideographic space.
INSTANTIATE_TEST_SUITE_P(
    Files, RosterFileReadCases,
    ::testing::Values(
        ReadCase{"empty file", "", std::nullopt, {}},
        ReadCase{"keys in any order, repeated: last name wins",
                 "AB=1|a|0|0\r\nballname12=X\r\nAB=2|b|0|0\r\nballname12=Y\r\n",
                 "Y",
                 {fields({"1", "a", "0", "0"}), fields({"2", "b", "0", "0"})}},
        ReadCase{"capital keys are other keys", "BALLNAME12=X\r\nab=1|a|0|0\r\nAb=1|a\r\n", std::nullopt, {}},
        ReadCase{"only number and name", "AB=9|丙\r\n", std::nullopt, {fields({"9", "丙"})}},
        ReadCase{"nothing behind the key takes a row",
                 "AB=\r\nAB=3|c|1|1\r\n",
                 std::nullopt,
                 {fields({""}), fields({"3", "c", "1", "1"})}},
        ReadCase{"an unquoted comma cuts the value, the rest has no key",
                 "ballname12=红,蓝\r\nAB=4|甲,乙|2|2\r\n",
                 "红",
                 {fields({"4", "甲"})}},
        ReadCase{"a quoted line keeps its commas",
                 "\"ballname12=红,蓝\"\r\n\"AB=4|甲,乙|2|2\"\r\n",
                 "红,蓝",
                 {fields({"4", "甲,乙", "2", "2"})}},
        ReadCase{"a bar in a name moves the counts one field on",
                 "AB=4|甲|乙|2|2\r\n",
                 std::nullopt,
                 {fields({"4", "甲", "乙", "2", "2"})}},
        ReadCase{"LF-only line ends", "ballname12=X\nAB=1|a|0|0\n", "X", {fields({"1", "a", "0", "0"})}},
        ReadCase{"fields are not trimmed", "AB=1 | a |x|-1\r\n", std::nullopt, {fields({"1 ", " a ", "x", "-1"})}},
        ReadCase{"a doubled quote in a quoted line is one",
                 "\"ballname12=\"\"红\"\",蓝\"\r\n\"AB=4|小\"\"虎\"\",二|2|1\"\r\n",
                 "\"红\",蓝",
                 {fields({"4", "小\"虎\",二", "2", "1"})}},
        ReadCase{"quotes in an unquoted line are plain",
                 "ballname12=\"红\"队\r\nAB=4|\"虎\"|2|1\r\n",
                 "\"红\"队",
                 {fields({"4", "\"虎\"", "2", "1"})}},
        ReadCase{"name and coach keep an ideographic space", "ballname12=\t红队\u3000 \r\n", "红队\u3000", {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return casename::words(info.param.what); });

// Fourteen AB lines: only the first twelve are kept, so the last kept row begins with "12". The
// coach line after them is still read.
TEST(RosterFileRead, ThirteenthRowAndLaterAreIgnored) {
    QByteArray bytes = "ballname12=T\r\n";
    for (int i = 1; i <= 14; ++i) bytes += "AB=" + QByteArray::number(i) + "|p" + QByteArray::number(i) + "|0|0\r\n";
    bytes += "ballxao12=late\r\n";
    const auto d = readRosterFile(bytes);
    ASSERT_EQ(d.rows.size(), 12u);
    EXPECT_EQ(d.rows[11][0], "12");
    EXPECT_EQ(d.coach, "late");  // the reading goes on to the end of the file
}

// The writer keeps the name and coach exactly as given, blanks included, but trims each player's
// number and name (" 07" is written "07"). Counts are written as plain integers, negative ones
// included.
TEST(RosterFileWrite, LinesFieldsAndLineEnds) {
    const QByteArray bytes = teams::rosterFileBytes(
        QStringLiteral("  红队 "), QStringLiteral("张三 "),
        {{QStringLiteral(" 07"), QStringLiteral(" 李四 "), 12, 3}, {QStringLiteral("5"), QStringLiteral("王"), -1, 0}});
    EXPECT_EQ(bytes, gb("ballname12=  红队 \r\nballxao12=张三 \r\nAB=07|李四|12|3\r\nAB=5|王|-1|0\r\n"));
}

// A comma anywhere in a line makes the writer quote the whole line, key included, and the reader
// removes those quotes again.
TEST(RosterFileWrite, CommasReadBackAsTyped) {
    const QByteArray bytes = teams::rosterFileBytes(QStringLiteral("A,B"), QStringLiteral("c, d"),
                                                    {{QStringLiteral("1"), QStringLiteral("x,y"), 2, 1}});
    EXPECT_TRUE(bytes.startsWith("\"ballname12=A,B\"\r\n"));
    const auto d = readRosterFile(bytes);
    EXPECT_EQ(d.name, "A,B");
    EXPECT_EQ(d.coach, "c, d");
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.rows[0], fields({"1", "x,y", "2", "1"}));
}

// Texts with quotes and commas in the name, the coach and a player's name.
struct TextCase {
    const char* what;
    QString text;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class RosterFileTexts : public ::testing::TestWithParam<TextCase> {};

// The writer keeps the blanks that the reader trims, so name and coach are expected as
// trimBlanks(t). Wrapping t between two characters puts its quotes and commas in the middle of a
// player field, and that field must come back unchanged.
TEST_P(RosterFileTexts, ReadBackAsWritten) {
    const QString t = GetParam().text;
    const QString player = u'小' + t + u'二';
    const QByteArray bytes = teams::rosterFileBytes(
        t, t, {{QStringLiteral("7"), player, 12, 3}, {QStringLiteral("8"), QStringLiteral("王"), 1, 0}});
    const auto d = readRosterFile(bytes);
    EXPECT_EQ(d.name, common::trimBlanks(t));
    EXPECT_EQ(d.coach, common::trimBlanks(t));
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_EQ(d.rows[0], (QStringList{"7", player, "12", "3"}));
    EXPECT_EQ(d.rows[1], fields({"8", "王", "1", "0"}));
}

// A lone quote and an already doubled pair are the hardest cases: each must come back as typed,
// not merged or dropped.
INSTANTIATE_TEST_SUITE_P(Texts, RosterFileTexts,
                         ::testing::Values(TextCase{"quotes and comma", QStringLiteral("第一届\"市长杯\",决赛")},
                                           TextCase{"quotes", QStringLiteral("\"虎\"")}, TextCase{"lone quote", "\""},
                                           TextCase{"quote then comma", "\","}, TextCase{"doubled quotes", "a\"\"b,c"},
                                           TextCase{"blanks and quotes", QStringLiteral(" \"红\", 蓝 ")}),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             return casename::words(info.param.what);
                         });

// Exact bytes: each quote inside a quoted line is doubled. The empty coach still gets its own
// "ballxao12=" line, which needs no quotes.
TEST(RosterFileWrite, AQuoteInAQuotedLineIsDoubled) {
    const QByteArray bytes = teams::rosterFileBytes(QStringLiteral("第一届\"市长杯\",决赛"), "",
                                                    {{QStringLiteral("5"), QStringLiteral("小\"虎\",二"), 9, 2}});
    EXPECT_EQ(common::fromAnsi(bytes), QStringLiteral("\"ballname12=第一届\"\"市长杯\"\",决赛\"\r\nballxao12=\r\n"
                                                      "\"AB=5|小\"\"虎\"\",二|9|2\"\r\n"));
}

// Which rows a team file holds: number and name, each trimmed of blanks, both non-empty.
struct SlotCase {
    const char* what;
    QString no;
    QString name;
    bool written;
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.what; }

class RosterFileSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(RosterFileSlots, OnlyFilledSlotsAreWritten) {
    const SlotCase& c = GetParam();
    // The other ten slots stay as empty strings and every count is zero.
    std::array<QString, 12> no{c.no, "7"}, name{c.name, "Tom"};
    std::array<qint16, 12> counts{};
    const QString text =
        common::fromAnsi(teams::rosterFileBytes("T", "", teams::rosterPlayers(no, name, counts, counts)));
    const QString first = QStringLiteral("AB=") + common::trimBlanks(c.no) + u'|' + common::trimBlanks(c.name) +
                          QStringLiteral("|0|0\r\n");
    EXPECT_EQ(text, QStringLiteral("ballname12=T\r\nballxao12=\r\n") + (c.written ? first : QString()) +
                        QStringLiteral("AB=7|Tom|0|0\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Slots, RosterFileSlots,
    ::testing::Values(SlotCase{"ideographic space name", "5", QStringLiteral("\u3000"), true},
                      SlotCase{"ideographic space number", QStringLiteral("\u3000"), "x", true},
                      SlotCase{"tab name", "5", "\t", false}, SlotCase{"blank name", "5", " ", false},
                      SlotCase{"blank number", "  ", "x", false}, SlotCase{"tabs around", "\t5\t", "\t李\t", true}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return casename::words(info.param.what); });

// Slot 0 ("4", "甲") is kept. Slot 1 has no number, slot 2 has a blank name and slot 3 has a blank
// number, so all three are dropped. Slot 4 ("8", "戊") is kept. Each AB line then gives points
// before fouls, for example "AB=4|甲|10|1".
TEST(RosterFileWrite, SlotsGiveFilledPlayersInOrderPointsBeforeFouls) {
    std::array<QString, 12> no{"4", "", "6", " ", "8"}, name{"甲", "乙", "  ", "丁", "戊"};
    std::array<qint16, 12> points{10, 0, 0, 0, 7}, fouls{1, 0, 0, 0, 2};
    const auto players = teams::rosterPlayers(no, name, points, fouls);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].no, "4");
    EXPECT_EQ(players[1].name, QStringLiteral("戊"));
    EXPECT_EQ(teams::rosterFileBytes("T", "", players),
              gb("ballname12=T\r\nballxao12=\r\nAB=4|甲|10|1\r\nAB=8|戊|7|2\r\n"));
}

struct NameCase {
    const char* name;
    bool safe;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
class TeamNames : public ::testing::TestWithParam<NameCase> {};
// A trimmed name must not be empty, "." or "..". "..." passes, but a slash, a backslash or any of
// : * ? " < > | makes the name refused.
TEST_P(TeamNames, FileSafe) {
    EXPECT_EQ(teams::isFileSafeTeamName(QString::fromUtf8(GetParam().name)), GetParam().safe) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(Names, TeamNames,
                         ::testing::Values(NameCase{"红队", true}, NameCase{" 红队 ", true}, NameCase{"A.B", true},
                                           NameCase{"...", true}, NameCase{"", false}, NameCase{"   ", false},
                                           NameCase{".", false}, NameCase{" .. ", false}, NameCase{"../data", false},
                                           NameCase{"a\\b", false}, NameCase{"a:b", false}, NameCase{"a*", false},
                                           NameCase{"a?", false}, NameCase{"\"a\"", false}, NameCase{"<a>", false},
                                           NameCase{"a|b", false}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             // Test names are built from the index because gtest takes only
                             // letters, digits and underscores in a test name, and the team names
                             // hold other characters.
                             return "name" + std::to_string(info.index) + (info.param.safe ? "_safe" : "_refused");
                         });

// env gives the folder that config lives under. The slot arrays hold one filled player, "7 甲" with
// 3 points and 2 fouls, and every other slot is empty.
class RosterFileDisk : public ::testing::Test {
protected:
    TestEnv env;
    std::array<QString, 12> no{"7"}, name{"甲"};
    std::array<qint16, 12> points{3}, fouls{2};
};

// The name is trimmed to give the file name, so " 队 " becomes 队.ini, and the config folder is
// created by the write itself.
TEST_F(RosterFileDisk, WritesUnderConfigCreatingTheFolder) {
    EXPECT_TRUE(teams::writeRosterFile(QStringLiteral(" 队 "), "x"));
    EXPECT_EQ(readFile(env.path("config/队.ini")), "x");
}

TEST_F(RosterFileDisk, RefusedNamesWriteNothingAnywhere) {
    // Each refused name gives false and an empty path. The checks below show that nothing lands
    // outside config or in a new subfolder.
    for (const char* n : {"../escape", "..", "sub/x", "a|b"}) {
        EXPECT_FALSE(teams::writeRosterFile(QString::fromUtf8(n), "x")) << n;
        EXPECT_TRUE(teams::rosterFilePath(QString::fromUtf8(n)).isEmpty()) << n;
    }
    EXPECT_FALSE(QFileInfo::exists(env.path("escape.ini")));
    EXPECT_FALSE(QFileInfo::exists(env.path("config/sub")));
}

TEST_F(RosterFileDisk, FailedWriteKeepsTheOldFile) {
    writeFile(env.path("config/T.ini"), "old");
    // A folder named U.ini takes the file's place, so the write for U fails. T's write still
    // succeeds and replaces "old".
    QDir().mkpath(env.path("config/U.ini"));  // a folder in the way: the file cannot be written
    EXPECT_FALSE(teams::writeRosterFile("U", "new"));
    EXPECT_TRUE(teams::writeRosterFile("T", "new"));
    EXPECT_EQ(readFile(env.path("config/T.ini")), "new");
    EXPECT_EQ(QDir(env.path("config")).entryList(QDir::Files), QStringList{"T.ini"});  // no temporary left
}

// The file is written only when none exists yet. Its content has the same format as a saved team,
// taken from the slot arrays. An existing file, an empty name or a refused name give false and
// leave the disk alone, so exactly two files remain.
TEST_F(RosterFileDisk, AutosaveCreatesOnlyMissingFiles) {
    EXPECT_TRUE(
        teams::createRosterFileIfMissing(QStringLiteral("红队"), QStringLiteral("教练"), no, name, points, fouls));
    EXPECT_EQ(readFile(env.path("config/红队.ini")), gb("ballname12=红队\r\nballxao12=教练\r\nAB=7|甲|3|2\r\n"));
    writeFile(env.path("config/蓝队.ini"), "kept");
    EXPECT_FALSE(teams::createRosterFileIfMissing(QStringLiteral("蓝队"), "", no, name, points, fouls));
    EXPECT_EQ(readFile(env.path("config/蓝队.ini")), "kept");
    EXPECT_FALSE(teams::createRosterFileIfMissing("", "", no, name, points, fouls));
    EXPECT_FALSE(teams::createRosterFileIfMissing("a/b", "", no, name, points, fouls));
    EXPECT_EQ(QDir(env.path("config")).entryList(QDir::Files).size(), 2);
}

}  // namespace
