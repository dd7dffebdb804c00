/*
 * Tests for the key-value text format. KeyValueReader decodes bytes from the ANSI code page and
 * splits them into items at CR, LF, CRLF and unquoted commas; a quote opening an item protects
 * commas and line ends up to the closing quote, a doubled quote standing for one. match and
 * entries sort items by case-sensitive key prefix. KeyValueWriter builds CRLF lines in the same
 * code page and quotes a whole line wherever the reader would otherwise split or trim it.
 */
#include "common/keyvalue.h"
#include "common/filewriter.h"
#include "common/storedfile.h"

#include "common/codepage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include <gtest/gtest.h>

namespace {

using common::KeyValueReader;
using common::KeyValueWriter;

QStringList itemsOf(const QByteArray& bytes) { return KeyValueReader(bytes).items(); }

// A quote is special only as the first character after leading blanks, so in a="x,y" the comma
// still splits; after a closing quote the text up to the next separator is dropped; an unclosed
// quote takes the rest of the input; LF then CR is two line ends with an empty item between,
// unlike CRLF.
TEST(KeyValueReader, SplitsItems) {
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList items;
    } cases[] = {
        {"crlf", "a=1\r\nb=2\r\n", {"a=1", "b=2"}},
        {"lf", "a=1\nb=2", {"a=1", "b=2"}},
        {"cr", "a=1\rb=2\r", {"a=1", "b=2"}},
        {"lf cr is two line ends", "a=1\n\rb=2", {"a=1", "", "b=2"}},
        {"comma", "a=1,b=2\r\n", {"a=1", "b=2"}},
        {"leading blanks skipped, trailing kept", "  a=1 ,\t b=2  \r\n", {"a=1 ", "b=2  "}},
        {"empty line", "a=1\r\n\r\nb=2\r\n", {"a=1", "", "b=2"}},
        {"empty items between commas", "a,,b", {"a", "", "b"}},
        {"no final line end", "a=1", {"a=1"}},
        {"empty", "", {}},
        {"quoted comma and line end", "\"a=x,y\r\nz\",b=2", {"a=x,y\r\nz", "b=2"}},
        {"blanks before quote", "   \"a=1\"\r\nb", {"a=1", "b"}},
        {"text after closing quote dropped", "\"a=1\"junk,b\r\n", {"a=1", "b"}},
        {"unclosed quote runs to end", "\"a=1,b\r\nc", {"a=1,b\r\nc"}},
        {"quote inside an item is plain", "a=\"x,y\"", {"a=\"x", "y\""}},
        {"doubled quote in a quoted item is one", "\"a=x\"\"y\",b", {"a=x\"y", "b"}},
        {"doubled quotes around a comma", "\"a=\"\"m\"\",n\"\r\nb", {"a=\"m\",n", "b"}},
        {"doubled quote just before the closing one", "\"a=x\"\"\"\r\nb", {"a=x\"", "b"}},
        {"only a doubled quote", "\"\"\"\"", {"\""}},
        {"empty quoted item", "\"\",b", {"", "b"}},
        {"doubled quote in an unclosed item", "\"a=x\"\"y,z", {"a=x\"y,z"}},
        {"single quote closes, the rest is dropped", "\"a=x\"y\"\"z\",b", {"a=x", "b"}},
    };
    // The name is streamed so a failing row of the table can be told apart.
    for (const auto& c : cases) EXPECT_EQ(itemsOf(c.bytes), c.items) << c.name;
}

// The bytes come from toAnsi, so this checks that the reader decodes with the code page the writer
// uses.
TEST(KeyValueReader, DecodesChinese) {
    const QByteArray bytes = common::toAnsi(QStringLiteral(u"ballname1=篮球社团A队\r\n"));
    EXPECT_EQ(itemsOf(bytes), QStringList{QStringLiteral(u"ballname1=篮球社团A队")});
}

// match returns one list per key, in the order of keys, each holding the text after the prefix in
// file order. Prefixes match only at the start of an item, so "alltime=" gets 30, not the 720 of
// "delalltime="; a bare "numa1=" yields an empty string.
TEST(KeyValueReader, MatchesCaseSensitivePrefixesInKeyOrder) {
    const KeyValueReader r(
        "numa1=7\r\n"
        "NUMA1=9\r\n"  // capitals: no key
        "\r\n"
        "unknown=1\r\n"
        "alltime=30\r\n"  // "alltime=" must not be taken by a key it merely ends with
        "delalltime=720\r\n"
        "numa1=8\r\n"
        "numa1=\r\n");
    const QStringList keys{"delalltime=", "alltime=", "numa1=", "numb1="};
    const auto m = r.match(keys);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0], QStringList{"720"});
    EXPECT_EQ(m[1], QStringList{"30"});
    EXPECT_EQ(m[2], (QStringList{"7", "8", ""}));
    EXPECT_TRUE(m[3].isEmpty());
}

// With "A" first it takes both items, leaving "B=1|x" as a remainder, so a key that is a prefix of
// another must come after it in the list.
TEST(KeyValueReader, EachItemTakenOnceByTheFirstMatchingKey) {
    // "A" is a prefix of "AB=": whichever the caller lists first takes the item.
    const KeyValueReader r("AB=1|x\r\nA=2|y\r\n");
    const auto abFirst = r.match({"AB=", "A"});
    EXPECT_EQ(abFirst[0], QStringList{"1|x"});
    EXPECT_EQ(abFirst[1], QStringList{"=2|y"});
    const auto aFirst = r.match({"A", "AB="});
    EXPECT_EQ(aFirst[0], (QStringList{"B=1|x", "=2|y"}));
    EXPECT_TRUE(aFirst[1].isEmpty());
}

// Each entry's key is the index into the list passed in, 0 for "chst3=" and 1 for "ch24="; entries
// keep file order and "x=5", matching no key, is left out.
TEST(KeyValueReader, EntriesKeepFileOrderAcrossKeys) {
    const KeyValueReader r("ch24=1\r\nchst3=0\r\nx=5\r\nch24=0\r\n");
    const auto e = r.entries({"chst3=", "ch24="});
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].key, 1);
    EXPECT_EQ(e[0].value, "1");
    EXPECT_EQ(e[1].key, 0);
    EXPECT_EQ(e[1].value, "0");
    EXPECT_EQ(e[2].key, 1);
    EXPECT_EQ(e[2].value, "0");
}

// The comma ends the item, so "Cup, 2024" reads as "Cup" and the roster line as "5|Li"; the text
// after each comma becomes a separate item no key matches.
TEST(KeyValueReader, CommaCutsAnUnquotedValue) {
    const auto m = KeyValueReader("allname=Cup, 2024\r\nA=5|Li,Lei|2|3\r\n").match({"allname=", "A="});
    EXPECT_EQ(m[0], QStringList{"Cup"});
    EXPECT_EQ(m[1], QStringList{"5|Li"});
}

TEST(KeyValueReader, QuotedItemIsMatchedWithoutItsQuotes) {
    const auto m = KeyValueReader("\"allname=Cup, 2024\"\r\n").match({"allname="});
    EXPECT_EQ(m[0], QStringList{"Cup, 2024"});
}

// A missing file and a folder both give empty bytes, which the reader turns into no items rather
// than a failure.
TEST(StoredFile, FileThatCannotBeOpenedReadsEmpty) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(
        KeyValueReader(common::readStoredFile(dir.filePath("missing.db"), std::chrono::seconds(30)).bytes).items().isEmpty());
    EXPECT_TRUE(
        KeyValueReader(common::readStoredFile(dir.path(), std::chrono::seconds(30)).bytes).items().isEmpty());  // a folder
}

// An empty QString writes the key alone, addInt writes the decimal value, and blanks around a
// value are kept; the comma makes the writer wrap the whole line, key included, in quotes.
TEST(KeyValueWriter, WritesCrLfLinesInGb18030) {
    KeyValueWriter w;
    w.add("ballname1=", QStringLiteral(u"篮球社团A队"));
    w.add("ballxao1=", QString());
    w.addInt("alltime=", -1);
    w.add("allname=", " a, b ");  // a comma: the whole line quoted
    EXPECT_EQ(w.bytes(), QByteArray("ballname1=\xC0\xBA\xC7\xF2\xC9\xE7\xCD\xC5"
                                    "A"
                                    "\xB6\xD3\r\n"
                                    "ballxao1=\r\n"
                                    "alltime=-1\r\n"
                                    "\"allname= a, b \"\r\n"));
}

TEST(KeyValueWriter, ValuesWithCommasOrLineEndsReadBackWhole) {
    const QString values[] = {"a,b", ",", "x\r\ny", "end,", "plain"};
    KeyValueWriter w;
    for (const QString& v : values) w.add("k=", v);
    const auto m = KeyValueReader(w.bytes()).match({"k="});
    EXPECT_EQ(m[0], QStringList(std::begin(values), std::end(values)));
}

// A text written by the writer and what its line is on disk (before the code page).
struct RoundTripCase {
    const char* name;
    QString key;
    QString value;
    QString line;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class KeyValueRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Checked twice: the bytes decode to the expected line plus CRLF, and between two plain lines they
// read back as exactly three items, so a quote left open would swallow "y=2" here.
TEST_P(KeyValueRoundTrip, WrittenLineReadsBackAsTheText) {
    const RoundTripCase& c = GetParam();
    KeyValueWriter w;
    w.add(c.key, c.value);
    EXPECT_EQ(common::fromAnsi(w.bytes()), c.line + "\r\n");
    // Between two other lines, so that an item running on would show.
    KeyValueWriter around;
    around.add("x=", "1");
    around.add(c.key, c.value);
    around.add("y=", "2");
    EXPECT_EQ(itemsOf(around.bytes()), (QStringList{"x=1", c.key + c.value, "y=2"}));
}

// A quote without a comma stays unquoted, since the reader treats it as plain; once quoting
// applies each inner quote is doubled. With no key, a leading blank, tab or quote is quoted too,
// as the reader would otherwise skip the blank or take the quote as opening.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeyValueRoundTrip,
    ::testing::Values(RoundTripCase{"plain", "allname=", QStringLiteral("联赛"), QStringLiteral("allname=联赛")},
                      RoundTripCase{"quotes without comma stay unquoted", "allname=",
                                    QStringLiteral("第一届\"市长杯\""), QStringLiteral("allname=第一届\"市长杯\"")},
                      RoundTripCase{"comma", "allname=", "a,b", "\"allname=a,b\""},
                      RoundTripCase{"quotes and comma", "allname=", QStringLiteral("第一届\"市长杯\",决赛"),
                                    QStringLiteral("\"allname=第一届\"\"市长杯\"\",决赛\"")},
                      RoundTripCase{"roster line", "A=", QStringLiteral("5|小\"虎\",二|3|7"),
                                    QStringLiteral("\"A=5|小\"\"虎\"\",二|3|7\"")},
                      RoundTripCase{"quote at the end", "k=", "a,\"", "\"k=a,\"\"\""},
                      RoundTripCase{"quotes only with a line end", "k=", "\"\r\n\"", "\"k=\"\"\r\n\"\"\""},
                      RoundTripCase{"no key, leading blank", "", " a", "\" a\""},
                      RoundTripCase{"no key, leading tab", "", "\ta", "\"\ta\""},
                      RoundTripCase{"no key, leading quote", "", "\"a\"", "\"\"\"a\"\"\""},
                      RoundTripCase{"no key, empty", "", "", ""}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) {
        // Commas are replaced as well, since "quotes and comma" holds one.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ' || c == ',') c = '_';
        return n;
    });

// put does not wait, yet the stored bytes must equal the writer's exactly, and both keys read back
// with the Chinese name decoded and 720 as text.
TEST(KeyValueWriter, WrittenFileReadsBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("config.db");
    KeyValueWriter w;
    w.add("ballname2=", QStringLiteral(u"篮球社团B队"));
    w.addInt("numa1=", 720);
    common::fileWriter().put(path, w.bytes());

    // Read back as the writer leaves it, without waiting for it first.
    const QByteArray stored = common::readStoredFile(path, std::chrono::seconds(30)).bytes;
    EXPECT_EQ(stored, w.bytes());
    const auto m = KeyValueReader(stored).match({"ballname2=", "numa1="});
    EXPECT_EQ(m[0], QStringList{QStringLiteral(u"篮球社团B队")});
    EXPECT_EQ(m[1], QStringList{"720"});
}

// write waits for the result, and a path whose folder does not exist gives false.
TEST(KeyValueWriter, WriteIntoMissingFolderFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    KeyValueWriter w;
    w.add("a=", "1");
    EXPECT_FALSE(common::fileWriter().write(dir.filePath("nofolder/config.db"), w.bytes(), std::chrono::seconds(30)));
}

}  // namespace
