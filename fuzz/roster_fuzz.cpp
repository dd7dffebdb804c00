// The team roster file: any bytes are read without fault; the name and the coach are trimmed and
// at most 12 rows are read; and the file the team manager writes from the form the reading
// fills reads back to that form's filled rows, number and name trimmed, the counts rounded down,
// and is written again byte for byte; so does a team whose texts are any texts the input holds.

#include "common/blanks.h"
#include "common/codepage.h"
#include "teams/boxes.h"
#include "teams/rosterfile.h"

#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace teams;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "roster file: %s\n", what);
        std::abort();
    }
}

void checkData(const RosterFileData& d) {
    check(d.rows.size() <= 12, "more than 12 rows");
    check(!d.name || *d.name == common::trimBlanks(*d.name), "a team name not trimmed");
    check(!d.coach || *d.coach == common::trimBlanks(*d.coach), "a head coach not trimmed");
}

// The form after the clearing and the reading: four boxes a row; the players of its filled rows.
std::vector<RosterPlayer> formPlayers(const RosterFileData& d) {
    std::vector<RosterPlayer> players;
    for (const QStringList& fields : d.rows) {
        QString box[4] = {QString(), QString(), QStringLiteral("0"), QStringLiteral("0")};
        for (qsizetype k = 0; k < 4 && k < fields.size(); ++k) box[k] = fields[k];
        if (!common::isFilledSlot(box[0], box[1])) continue;
        players.push_back({box[0], box[1], countFloor(box[2]), countFloor(box[3])});
    }
    return players;
}

// Texts taken from the input itself (pieces split at the byte 0x01) as the team name, the coach
// and a player's number and name: whatever they hold, the file reads back to them, trimmed of
// blanks (a player's texts cannot hold the field bar "|", the dialogs keep it out).
void checkTexts(const QByteArray& bytes) {
    const QList<QByteArray> pieces = bytes.split('\x01');
    auto piece = [&](qsizetype i) { return common::fromAnsi(pieces.value(i % pieces.size())); };
    auto noBar = [](QString t) { return t.remove(u'|'); };
    const QString name = piece(0), coach = piece(1);
    const RosterPlayer p{noBar(piece(2)), noBar(piece(3)), 7, -2};
    std::vector<RosterPlayer> players;
    if (common::isFilledSlot(p.no, p.name)) players.push_back(p);
    players.push_back({QStringLiteral("5"), noBar(piece(0)) + u'x', 0, 1});

    const RosterFileData d = readRosterFile(rosterFileBytes(name, coach, players));
    check(d.name == common::trimBlanks(name), "a team name does not read back");
    check(d.coach == common::trimBlanks(coach), "a head coach does not read back");
    check(d.rows.size() == players.size(), "a player does not read back as one row");
    for (size_t r = 0; r < d.rows.size(); ++r) {
        const QStringList expected{common::trimBlanks(players[r].no), common::trimBlanks(players[r].name),
                                   QString::number(players[r].points), QString::number(players[r].fouls)};
        check(d.rows[r] == expected, "a player's texts do not read back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RosterFileData d = readRosterFile(bytes);
    checkData(d);

    const QString name = d.name.value_or(QString()), coach = d.coach.value_or(QString());
    const std::vector<RosterPlayer> players = formPlayers(d);
    const QByteArray saved = rosterFileBytes(name, coach, players);

    const RosterFileData back = readRosterFile(saved);
    checkData(back);
    check(back.name == name && back.coach == coach, "the name or the coach read back changed");
    check(back.rows.size() == players.size(), "the rows read back are not the filled rows");
    for (size_t r = 0; r < back.rows.size(); ++r) {
        const RosterPlayer& p = players[r];
        const QStringList expected{common::trimBlanks(p.no), common::trimBlanks(p.name), QString::number(p.points),
                                   QString::number(p.fouls)};
        check(back.rows[r] == expected, "a row read back changed");
    }
    check(rosterFileBytes(name, coach, formPlayers(back)) == saved, "the team read back is saved otherwise");
    checkTexts(bytes);
    return 0;
}
