/*
 * Checks the text match report byte for byte and the console's export of it. The pure tests start
 * from ordinary(), change one field, render it with console::report::text and split the result
 * with lines(), so each expectation names a line by index. Widths are counted the way the existing
 * comments count them, with each Chinese character taking two columns. The ReportExport fixture
 * then drives the real console: it pins the date through the test seam, clicks the export button,
 * waits for the file writer, and inspects the file under data/, the open prompt and any error box.
 */
#include <QDir>
#include <QFileInfo>
#include <optional>
#include <string>
#include <vector>

#include "consoletest.h"
#include "common/filename.h"
#include "common/filewriter.h"
#include "console/report.h"
#include "platform/testseam.h"
#include "support/fulldisk.h"

using console::Fr1;
using console::match;
using console::matchstate;

namespace {

// The match most tests start from: two players a side, the rest of the slots cleared.
matchstate ordinary() {
    // The scores and slot values set here appear verbatim in the expected lines of the tests below
    // (56 : 48 and the two filled player rows), so a change here must be made there too.
    matchstate m;
    m.allname = QStringLiteral("2016Trevasco");
    m.ballname1 = QStringLiteral("篮球社团A队");
    m.ballname2 = QStringLiteral("篮球社团B队");
    m.ballxao1 = QStringLiteral("张三");
    m.ballxao2 = QStringLiteral("李四");
    m.ballzai1 = QStringLiteral("孙裁判");
    m.ballzai2 = QStringLiteral("周裁判");
    m.numa1 = 56;
    m.numb1 = 48;
    m.delalltime = m.alltime = 720;
    m.time24 = 24;
    // Writes one player row into the A-side arrays when left is true and into the B-side arrays
    // otherwise; fouls and points are narrowed to qint16 to match the match fields.
    auto slot = [](matchstate& s, bool left, int i, const char* no, const char* name, int fouls, int points) {
        (left ? s.playnoA : s.playnoB)[i] = QString::fromUtf8(no);
        (left ? s.playnameA : s.playnameB)[i] = QString::fromUtf8(name);
        (left ? s.playfoulA : s.playfoulB)[i] = qint16(fouls);
        (left ? s.playpointA : s.playpointB)[i] = qint16(points);
    };
    slot(m, true, 0, "4", "王小明", 2, 12);
    slot(m, true, 1, "15", "Li Lei", 0, 9);
    slot(m, false, 0, "10", "赵大力", 5, 20);
    slot(m, false, 1, "7", "韩梅梅", 1, 0);
    return m;
}

// Splits a report on CRLF, each element being one line without its terminator; the final EXPECT
// fails when anything follows the last CRLF, so a report must end with a line break and cannot use
// bare LF. Example: "a\r\nb\r\n" gives {"a","b"} and from ends at 6, the size.
std::vector<std::string> lines(const QByteArray& report) {
    std::vector<std::string> out;
    const std::string s = report.toStdString();
    size_t from = 0;
    // from steps past both terminator bytes each time; when no further CRLF is found the loop
    // stops with from at the start of any unterminated tail.
    for (size_t at; (at = s.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(s.substr(from, at - from));
    EXPECT_EQ(from, s.size()) << "text after the last line end";
    return out;
}

// The full-width rule of 66 dashes, the width every centring and column rule below is measured
// against.
const char* const kDashes = "------------------------------------------------------------------";
// A row for a slot not in use: blank number and name, left fouls at column 21 and points at 28,
// right fouls at 53 and points at 59, all zero, ending with a space.
const char* const kEmptyRow = "                    0      0                        0     0 ";

}  // namespace

// The whole report for ordinary() is 22 lines: title, rule, team names, coaches with score, rule,
// header, rule, twelve player rows (two filled, ten empty), rule, referees, rule. Any column
// change in text() shows up here first.
TEST(Report, OrdinaryMatchByteForByte) {
    const char* const expected[] = {
        "                          2016Trevasco",
        "------------------------------------------------------------------",
        "     篮球社团A队                     篮球社团B队",
        "     教练=张三              56 : 48               教练=李四",
        "------------------------------------------------------------------",
        "号 码   姓   名      犯规   得分 号 码    姓   名       犯规 得分 ",
        "------------------------------------------------------------------",
        " 4      王小明      2      12   10      赵大力      5     20 ",
        " 15     Li Lei      0      9    7       韩梅梅      1     0 ",
        "                    0      0                        0     0 ",
        "                    0      0                        0     0 ",
        "                    0      0                        0     0 ",
        "                    0      0                        0     0 ",
        "                    0      0                        0     0 ",
        "                    0      0                        0     0 ",
        "                    0      0                        0     0 ",
        "                    0      0                        0     0 ",
        "                    0      0                        0     0 ",
        "                    0      0                        0     0 ",
        "------------------------------------------------------------------",
        "主裁判=孙裁判                                 副裁判=周裁判",
        "------------------------------------------------------------------",
    };
    // Every expected line gets its CRLF, the last one included, the same framing lines() insists
    // on.
    QByteArray file;
    for (const char* l : expected) file += QByteArray(l) + "\r\n";
    const QByteArray report = console::report::text(ordinary());
    EXPECT_EQ(report.toStdString(), file.toStdString());
    EXPECT_FALSE(report.startsWith("\xEF\xBB\xBF"));  // no byte-order mark
}

// The title starts at column (66 − width) / 2, rounded half to even and clamped to at least 1,
// after column − 1 spaces. Examples: width 20 gives 23; 21 gives 22.5, rounded to 22; 23 gives
// 21.5, also 22; empty gives 33, so the line is 32 spaces; 66 gives 0 and 70 gives −2, both
// clamped to 1.
TEST(Report, TitleIsCentredWithHalvesToEven) {
    const std::pair<const char*, const char*> rows[] = {
        {"AAAAAAAAAAAAAAAAAAAA", "                      AAAAAAAAAAAAAAAAAAAA"},       // 20 bytes: column 23
        {"AAAAAAAAAAAAAAAAAAAAA", "                     AAAAAAAAAAAAAAAAAAAAA"},      // 21: column 22
        {"AAAAAAAAAAAAAAAAAAAAAAA", "                     AAAAAAAAAAAAAAAAAAAAAAA"},  // 23: column 22
        {"一二三四五六七八九十", "                      一二三四五六七八九十"},       // 20 bytes of Chinese
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},  // 66: column 1
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},  // 70: column 1
        {"", "                                "},                                    // nothing: column 33
    };
    for (auto [title, line] : rows) {
        SCOPED_TRACE(title);
        matchstate m = ordinary();
        m.allname = QString::fromUtf8(title);
        const auto l = lines(console::report::text(m));
        // A title never wraps: the count stays 22 whatever its length.
        ASSERT_EQ(l.size(), 22u);
        EXPECT_EQ(l[0], line);
    }
}

// The right team name moves to a further line when 2 L(left) + L(right) passes 54.
TEST(Report, TeamNamesLine) {
    struct Row {
        const char *left, *right;
        std::vector<std::string> expected;  // line 3 and what follows before the coaches
    };
    // The right name aims at column 60 − L(left) − L(right) while the left name ends at column 5 +
    // L(left), so both share a line only while 2 L(left) + L(right) ≤ 54. Examples: 11 and 11 put
    // it at 38 after a 21-space gap; 20 and 11 at 29; 18 and 18 at 24, touching; 18 and 19 at 23
    // on its own line; 30 and 30 give 0, so it starts the line.
    const Row rows[] = {
        {"篮球社团A队", "篮球社团B队", {"     篮球社团A队                     篮球社团B队"}},
        {"AAAAAAAAAAAAAAAAAAAA", "篮球社团B队", {"     AAAAAAAAAAAAAAAAAAAA   篮球社团B队"}},
        {"AAAAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBBBB", {"     AAAAAAAAAAAAAAAAAABBBBBBBBBBBBBBBBBB"}},  // 54: no gap
        {"AAAAAAAAAAAAAAAAAA",
         "BBBBBBBBBBBBBBBBBBB",
         {"     AAAAAAAAAAAAAAAAAA", "                      BBBBBBBBBBBBBBBBBBB"}},  // 55: column 23
        {"AAAAAAAAAAAAAAAAAAAA",
         "BBBBBBBBBBBBBBBBBBBB",
         {"     AAAAAAAAAAAAAAAAAAAA", "                   BBBBBBBBBBBBBBBBBBBB"}},
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
         {"     AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"}},  // column below 1
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.right);
        matchstate m = ordinary();
        m.ballname1 = QString::fromUtf8(r.left);
        m.ballname2 = QString::fromUtf8(r.right);
        const auto l = lines(console::report::text(m));
        // The other lines of the report are 21; a right name moved to its own line makes 23.
        ASSERT_EQ(l.size(), 21u + r.expected.size());
        for (size_t i = 0; i < r.expected.size(); ++i) EXPECT_EQ(l[2 + i], r.expected[i]);
        // The coach line comes straight after the names, however many lines they take.
        EXPECT_EQ(l[2 + r.expected.size()], "     教练=张三              56 : 48               教练=李四");
    }
}

// The score always follows the left coach after the same fourteen spaces, so it moves left as that
// name shrinks, while the assistant referee moves right by the same amount.
TEST(Report, LeftCoachMovesScoreAndAssistantReferee) {
    struct Row {
        const char* coach;
        const char *line4, *line21;
    };
    const Row rows[] = {
        {"", "     教练=              56 : 48               教练=李四",
         "主裁判=孙裁判                                     副裁判=周裁判"},  // b = 5: score at 24, 副裁判 at 51
        {"张三", "     教练=张三              56 : 48               教练=李四",
         "主裁判=孙裁判                                 副裁判=周裁判"},  // 4 bytes: score at 28, 副裁判 at 47
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.coach);
        matchstate m = ordinary();
        m.ballxao1 = QString::fromUtf8(r.coach);
        const auto l = lines(console::report::text(m));
        ASSERT_EQ(l.size(), 22u);
        EXPECT_EQ(l[3], r.line4);
        EXPECT_EQ(l[20], r.line21);
    }
}

// 主裁判= takes seven columns, so with 39 letters the chief's text ends at column 46, just before the
// assistant's column 47, and both fit on one line; 40 letters reach column 47, so the assistant
// moves to a line of its own, still at column 47, and the report grows to 23 lines.
TEST(Report, LongChiefRefereePushesTheAssistantOntoAFurtherLine) {
    matchstate m = ordinary();
    m.ballzai1 = QString(39, QLatin1Char('A'));  // with 主裁判= exactly 55 - b bytes: still one line
    auto l = lines(console::report::text(m));
    ASSERT_EQ(l.size(), 22u);
    EXPECT_EQ(l[20], "主裁判=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA副裁判=周裁判");

    m.ballzai1 = QString(40, QLatin1Char('A'));
    l = lines(console::report::text(m));
    ASSERT_EQ(l.size(), 23u);
    EXPECT_EQ(l[20], "主裁判=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    EXPECT_EQ(l[21], "                                              副裁判=周裁判");
    // The closing rule follows the extra line, so nothing after the referees is dropped.
    EXPECT_EQ(l[22], kDashes);
}

// The left name starts at column 9 and the fouls' sign place is column 20; a 12-letter name ends
// on 20, so the fouls and everything after them restart on a further line at their usual columns,
// and later rows keep their places. On the right the name starts at 41 and the sign place is 52,
// so the same name pushes only the right-hand counts down.
TEST(Report, PlayerNameWiderThanItsColumnMovesTheRestOfTheRow) {
    matchstate m = ordinary();
    m.playnoA[0] = QStringLiteral("7");
    m.playnameA[0] = QStringLiteral("ABCDEFGHIJKL");
    m.playfoulA[0] = 2;
    m.playpointA[0] = 3;
    auto l = lines(console::report::text(m));
    ASSERT_EQ(l.size(), 23u);
    EXPECT_EQ(l[7], " 7      ABCDEFGHIJKL");
    EXPECT_EQ(l[8], "                    2      3    10      赵大力      5     20 ");
    EXPECT_EQ(l[9], " 15     Li Lei      0      9    7       韩梅梅      1     0 ");

    m = ordinary();
    m.playnoB[0] = QStringLiteral("7");
    m.playnameB[0] = QStringLiteral("ABCDEFGHIJKL");
    m.playfoulB[0] = 2;
    m.playpointB[0] = 3;
    l = lines(console::report::text(m));
    ASSERT_EQ(l.size(), 23u);
    EXPECT_EQ(l[7], " 4      王小明      2      12   7       ABCDEFGHIJKL");
    // Only the right-hand fouls and points move; the left half of that line stays blank.
    EXPECT_EQ(l[8], "                                                    2     3 ");
}

// A negative value uses the blank place left of its digits: column 28 for the left score, 20 for
// fouls, 27 for points. A points value that reaches column 33, where the right-hand number starts,
// sends the right half of that row to a further line at its usual columns.
TEST(Report, NegativeCountsTakeTheSignPlace) {
    matchstate m = ordinary();
    m.numa1 = -3;
    m.numb1 = -1;
    m.playfoulA[0] = -1;
    m.playpointA[0] = -32768;  // seven bytes from column 27 run past column 33
    const auto l = lines(console::report::text(m));
    ASSERT_EQ(l.size(), 23u);
    EXPECT_EQ(l[3], "     教练=张三             -3 : -1               教练=李四");
    EXPECT_EQ(l[7], " 4      王小明     -1     -32768 ");
    // The right half of row 1 on its own line, with the player number back at column 33.
    EXPECT_EQ(l[8], "                                10      赵大力      5     20 ");
}

// Slots not in use show blank number and name with whatever counts they hold; each side's
// counts come from its own slots.
TEST(Report, SlotsNotInUseShowTheirLeftoverCounts) {
    matchstate m = ordinary();
    m.playfoulA[11] = 3;
    m.playpointA[11] = 7;
    m.playfoulB[11] = -2;
    m.playpointB[11] = 11;
    const auto l = lines(console::report::text(m));
    ASSERT_EQ(l.size(), 22u);
    EXPECT_EQ(l[9], kEmptyRow);
    EXPECT_EQ(l[18], "                    3      7                       -2     11 ");
}

// The name is "/data/", the left team, " VS ", the right team and the date as year-month-day
// without leading zeros; team names are used as they are, so " 篮球 B " leaves two spaces after VS.
TEST(Report, FileNameCarriesTheDateWithoutLeadingZeros) {
    matchstate m;
    m.ballname1 = QStringLiteral("A");
    m.ballname2 = QStringLiteral("B");
    EXPECT_EQ(console::report::fileName(m, QDate(2024, 3, 5)), QStringLiteral("/data/A VS B-(2024-3-5).txt"));
    EXPECT_EQ(console::report::fileName(m, QDate(2024, 12, 9)), QStringLiteral("/data/A VS B-(2024-12-9).txt"));
    m.ballname1 = QStringLiteral("篮球社团A队");
    m.ballname2 = QStringLiteral(" 篮球 B ");
    EXPECT_EQ(console::report::fileName(m, QDate(2026, 10, 31)),
              QStringLiteral("/data/篮球社团A队 VS  篮球 B -(2026-10-31).txt"));
}

// Separators of either kind, names made only of "." or "..", and : * ? " < > | are refused; an
// empty name, other dots, spaces and Chinese pass.
TEST(Report, NamesThatCannotBePartOfAFileName) {
    const std::pair<const char*, bool> rows[] = {
        {"篮球社团A队", true}, {"A B", true}, {"", true},       {"...", true},    {"A.B", true},
        {".", false},          {"..", false}, {"A/B", false},   {"..\\x", false}, {"A:B", false},
        {"A*", false},         {"A?", false}, {"\"A\"", false}, {"<A>", false},   {"A|B", false},
    };
    for (auto [name, allowed] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(common::fileNameAllowed(QString::fromUtf8(name)), allowed);
    }
}

// ---- the export from the console ----

class ReportExport : public ConsoleTest {
protected:
    // The date seam fixes today so the file name carries 2024-3-5; the match is filled after
    // make(), so the report shows ordinary()'s values.
    void SetUp() override {
        platform::TestSeam::today = [] { return QDate(2024, 3, 5); };
        make();
        QDir().mkpath(env.path("data"));
        match() = ordinary();
    }
    // Clearing the seam keeps the fixed date from leaking into later tests.
    void TearDown() override { platform::TestSeam::today = {}; }
    Fr1& f() { return *console; }
    // The click and the answer, which comes once the writer has written the report.
    void exportReport() {
        f().outdatacommd->click();
        // An answer that never arrives makes settle() fail here.
        ASSERT_TRUE(settle());
    }
    // The absolute path on disk; openfile holds the same file relative to the program folder,
    // starting at /data/.
    QString reportPath() const { return env.dir() + QStringLiteral("/data/篮球社团A队 VS 篮球社团B队-(2024-3-5).txt"); }
    // The reports in data/ (the match-state and settings files live there too).
    QStringList dataFiles() const { return QDir(env.path("data")).entryList({QStringLiteral("*.txt")}, QDir::Files); }
};

// A successful export leaves the path in openfile, shows the question in Fer6 and returns focus to
// OK without any message box; onok then opens the absolute path, clears openfile, hides the frame
// and keeps focus on OK.
TEST_F(ReportExport, WritesTheReportAndAsksWhetherToOpenIt) {
    exportReport();
    ASSERT_TRUE(QFileInfo::exists(reportPath()));
    const auto l = lines(readFile(reportPath()));
    ASSERT_EQ(l.size(), 22u);
    EXPECT_EQ(l[3], "     教练=张三              56 : 48               教练=李四");
    EXPECT_EQ(f().openfile, QStringLiteral("/data/篮球社团A队 VS 篮球社团B队-(2024-3-5).txt"));
    EXPECT_EQ(f().labtxt->caption(), QStringLiteral("是否要打开文件呢？"));
    EXPECT_TRUE(f().Fer6->visible());
    EXPECT_EQ(f().focusWidget(), f().OK);
    EXPECT_TRUE(env.messages.empty());

    f().onok->click();
    EXPECT_EQ(env.opened, QStringList{reportPath()});
    EXPECT_TRUE(f().openfile.isEmpty());
    EXPECT_FALSE(f().Fer6->visible());
    EXPECT_EQ(f().focusWidget(), f().OK);
}

// Both exports fall on the fixed day and so share a name: NOcommd first declines the open
// question, and the second export overwrites the file with the new score instead of adding one.
TEST_F(ReportExport, SecondExportOfTheDayReplacesTheFirst) {
    exportReport();
    f().NOcommd->click();
    match().numa1 = 60;
    exportReport();
    EXPECT_EQ(dataFiles(), QStringList{QFileInfo(reportPath()).fileName()});
    const auto l = lines(readFile(reportPath()));
    ASSERT_EQ(l.size(), 22u);
    EXPECT_EQ(l[3], "     教练=张三              60 : 48               教练=李四");
}

// The export must not stop or step the running game clock: after it, one more second takes exactly
// one second off alltime and OK keeps its running caption.
TEST_F(ReportExport, ChangesNothingInTheMatch) {
    f().OK_Click();  // the clock may run
    env.advance(2000);
    const qint16 left = match().alltime;
    exportReport();
    EXPECT_EQ(match().alltime, left);
    EXPECT_EQ(match().numa1, 56);
    EXPECT_EQ(f().OK->caption(), QStringLiteral("暂停"));
    env.advance(1000);
    EXPECT_EQ(match().alltime, left - 1);
}

// Names with path parts or refused characters, a full disk and a missing data folder must each end
// with exactly one error box and no pending open request.
TEST_F(ReportExport, FailureIsReportedAndNothingIsOffered) {
    struct Row {
        const char *left, *right;
        bool dataFolder;
        bool fullDisk = false;
    };
    const Row rows[] = {
        {"../A", "B", true},
        {"A", "x/../../B", true},
        {"A:B", "C", true},
        {"A", "..", true},
        {"篮球社团A队", "篮球社团B队", true, true},  // the disk takes no more bytes
        {"篮球社团A队", "篮球社团B队", false},       // the data folder is gone
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.right);
        if (!r.dataFolder) {
            writerIdle();  // no settings file is being written into it
            QDir(env.path("data")).removeRecursively();
        }
        env.messages.clear();
        match().ballname1 = QString::fromUtf8(r.left);
        match().ballname2 = QString::fromUtf8(r.right);
        {
            // The optional holds the full disk only for this row's export; it is released at the
            // end of the block, before the next row.
            std::optional<FullDisk> disk;
            if (r.fullDisk) disk.emplace();
            exportReport();  // the answer comes once the writer has met the disk
        }
        // Neither the report nor a temporary file of it is left.
        if (r.dataFolder) {
            // Only checked while the folder exists; the last row removed it.
            EXPECT_EQ(QDir(env.path("data")).entryList({QStringLiteral("* VS *")}, QDir::Files), QStringList());
        }
        ASSERT_EQ(env.messages.size(), 1u);
        EXPECT_EQ(env.messages[0].title, QStringLiteral("提示"));
        EXPECT_EQ(env.messages[0].text, QStringLiteral("数据导出失败！"));
        EXPECT_EQ(env.messages[0].buttons, platform::Buttons::Ok);
        EXPECT_EQ(env.messages[0].icon, platform::Icon::Error);
        EXPECT_TRUE(f().openfile.isEmpty());
        EXPECT_FALSE(f().Fer6->visible());
        EXPECT_EQ(f().focusWidget(), f().OK);
    }
    // No report anywhere in the program folder, nor beside it.
    for (const QString& dir : {env.dir(), env.dir() + QStringLiteral("/..")})
        EXPECT_EQ(QDir(dir).entryList({QStringLiteral("* VS *")}, QDir::Files), QStringList()) << dir.toStdString();
    // No failed export ever reached the open step.
    EXPECT_TRUE(env.opened.isEmpty());
}

// A failed export leaves a report that waits to be opened as it was.
TEST_F(ReportExport, FailureKeepsAPendingOpenRequest) {
    // The first export succeeds and its question is left unanswered; the second fails on the
    // refused "|" and must leave the first path in openfile, so onok still opens it.
    exportReport();
    match().ballname2 = QStringLiteral("A|B");
    exportReport();
    EXPECT_EQ(f().openfile, QStringLiteral("/data/篮球社团A队 VS 篮球社团B队-(2024-3-5).txt"));
    EXPECT_EQ(f().labtxt->caption(), QStringLiteral("是否要打开文件呢？"));
    f().onok->click();
    EXPECT_EQ(env.opened, QStringList{reportPath()});
}
