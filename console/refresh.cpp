// Refresh of console and scoreboard: copies the match state onto both windows.
#include "Fr1.h"
#include "common/blanks.h"
#include "common/numbers.h"
#include "common/roster.h"
#include "console/matchpage.h"

namespace console {

using namespace page;

// Both helpers hand straight to the common roster code, so the console and the scoreboard use the
// same shirt text and the same test for a filled roster slot.
QString Fr1::shirtText(const QString& no) { return common::shirtText(no); }

bool Fr1::slotInUse(const QString& no, const QString& name) { return common::isFilledSlot(no, name); }

// The match title goes to two places: the console's Text1 box and the scoreboard's title caption.
void Fr1::showballtile() {
    const auto& m = match();
    putText(Text1, m.allname);
    putCaption(scoreboard->balltile, match().allname);
}

// Scoreboard name labels 0 and 1 take the coaches of A and B, and labels 2 and 3 take the two
// referees, each with its role prefix. The console's own boxes are not written here.
void Fr1::ballnashow() {
    const auto& m = match();
    auto& sb = *scoreboard;
    putCaption(sb.dlabname[0], QStringLiteral("主教练:") + m.ballxao1);
    putCaption(sb.dlabname[1], QStringLiteral("主教练:") + m.ballxao2);
    putCaption(sb.dlabname[2], QStringLiteral("主裁判:") + m.ballzai1);
    putCaption(sb.dlabname[3], QStringLiteral("副裁判:") + m.ballzai2);
    putCaption(sb.ballnamelab[0], m.ballname1);
    putCaption(sb.ballnamelab[1], m.ballname2);
}

void Fr1::showballset() {
    auto& m = match();
    display::main* sb = scoreboard.get();
    showballtile();
    // The boxes' change handling may trim the stored name and coach; each write reads the
    // state afresh so the labels get what the box left.
    auto side = [&](int s) {
        // Console boxes t1[4] and t1[5] hold the team names of A and B. Boxes t1[0] and t1[1] hold
        // their coaches.
        const int box = 4 + s;
        QString& name = s == 0 ? m.ballname1 : m.ballname2;
        QString& coach = s == 0 ? m.ballxao1 : m.ballxao2;
        putText(t1[box], name);
        putCaption(sb->ballnamelab[s], name);
        putCaption(labaa[s], name);
        putText(t1[s], coach);
        putCaption(sb->dlabname[s], QStringLiteral("主教练:") + coach);
    };
    // Only a side whose list flag is set gets written. clelist runs whatever the flags are, so a
    // call with neither flag set still reaches it.
    if (m.listA) side(0);
    if (m.listB) side(1);
    sb->clelist();

    auto fill = [&](bool flagged, const std::array<QString, 12>& no, const std::array<QString, 12>& name,
                    const std::array<qint16, 12>& fouls, const std::array<qint16, 12>& points,
                    const std::array<platform::Label*, 12>& nolab, const std::array<platform::Label*, 12>& namelab,
                    const std::array<platform::Label*, 12>& pointlab, const QString& tag) {
        if (!flagged) return;
        // k counts only the slots in use, so rows are packed with no gaps. For example, filled
        // slots 0, 3 and 7 land on scoreboard rows 0, 1 and 2, and rows from k on are not written
        // here.
        int k = 0;
        for (int i = 0; i < 12; ++i) {
            if (!slotInUse(no[i], name[i])) continue;
            putCaption(nolab[k], shirtText(no[i]));
            putShown(nolab[k], true);
            putCaption(namelab[k], name[i]);
            putShown(namelab[k], true);
            // The foul boxes are addressed by the packed row k, while the foul count comes from
            // slot i.
            showfasetA(k, fouls[i], tag);
            putCaption(pointlab[k], QString::number(points[i]));
            putShown(pointlab[k], true);
            ++k;
        }
    };
    fill(m.listA, m.playnoA, m.playnameA, m.playfoulA, m.playpointA, sb->alab, sb->na, sb->nlaba, QStringLiteral("AA"));
    fill(m.listB, m.playnoB, m.playnameB, m.playfoulB, m.playpointB, sb->blab, sb->nb, sb->nlabb, QStringLiteral("BB"));
}

void Fr1::showfasnum() {}

// A row outside 0–11 returns at once, and so does any side tag other than "AA" or "BB". Otherwise
// every box of the row is made visible.
void Fr1::showfasetA(int row, int fouls, const QString& side) {
    if (row < 0 || row > 11) return;
    display::FoulBoxes* boxes = nullptr;
    if (side == QLatin1String("AA"))
        boxes = &scoreboard->a[row];
    else if (side == QLatin1String("BB"))
        boxes = &scoreboard->b[row];
    else
        return;
    for (auto* box : *boxes) {
        if (!box) continue;
        box->setVisible(true);
        // Boxes are emptied only when fouls is 1. With any other count the loop below only adds
        // fills, so boxes filled earlier stay filled, and a count of 0 changes no fill.
        if (fouls == 1) box->setFilled(false);
    }
    // Only boxes 0–4 are ever filled. A count of 7 fills the same five boxes as a count of 5.
    for (int j = 0; j < fouls && j < 5; ++j)
        if ((*boxes)[j]) (*boxes)[j]->setFilled(true);
}

// Each side is shown in its own showballset pass by raising one list flag at a time. Both flags
// end false, whatever they held on entry.
void Fr1::showBothRosters() {
    auto& m = match();
    m.listA = true;
    showballset();
    m.listA = false;
    m.listB = true;
    showballset();
    m.listB = false;
}

// Periods 1 to 4 go to scoreboard label 6 through periodText. Any other value of sun leaves the
// label as it was.
void Fr1::shownum() {
    if (sun < 1 || sun > 4) return;
    putCaption(scoreboard->lab[6], periodText(sun));
}

// The team foul counts of A and B go to the console counters and to scoreboard labels 4 and 5.
void Fr1::showfan() {
    const auto& m = match();
    putCaption(flab1[0], QString::number(m.allfan1));
    putCaption(flab1[1], QString::number(m.allfan2));
    putCaption(scoreboard->lab[4], QString::number(m.allfan1));
    putCaption(scoreboard->lab[5], QString::number(m.allfan2));
}

// The time-out counts of A and B go to the console counters and to scoreboard labels 2 and 3.
void Fr1::showpuase() {
    const auto& m = match();
    putCaption(plab[0], QString::number(m.puasea));
    putCaption(plab[1], QString::number(m.puaseb));
    putCaption(scoreboard->lab[2], QString::number(m.puasea));
    putCaption(scoreboard->lab[3], QString::number(m.puaseb));
}

// The players' points, then the scores.
void Fr1::datanum() {
    const auto& m = match();
    // Point labels are written by slot index i. showballset instead places players on packed rows,
    // so row i here always shows slot i's points.
    for (int i = 0; i < 12; ++i) {
        putCaption(scoreboard->nlaba[i], QString::number(m.playpointA[i]));
        putCaption(scoreboard->nlabb[i], QString::number(m.playpointB[i]));
    }
    datanum1();
}

// The two scores go to the console's locked score boxes and to scoreboard labels datalab 0 and 1.
void Fr1::datanum1() {
    const auto& m = match();
    putText(txtdata[0], QString::number(m.numa1));
    putText(txtdata[1], QString::number(m.numb1));
    putCaption(scoreboard->datalab[0], QString::number(m.numa1));
    putCaption(scoreboard->datalab[1], QString::number(m.numb1));
}

}  // namespace console
