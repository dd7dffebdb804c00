// The team roster file: any bytes are read without fault; the name and the coach are trimmed and
// at most 12 rows are read; and the file the team manager writes from the form the reading
// fills reads back to that form's filled rows, number and name trimmed, the counts rounded down,
// and is written again byte for byte.

#include "teams/boxes.h"
#include "teams/rosterfile.h"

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
    check(!d.name || *d.name == d.name->trimmed(), "a team name not trimmed");
    check(!d.coach || *d.coach == d.coach->trimmed(), "a head coach not trimmed");
}

// The form after the clearing and the reading: four boxes a row; the players of its filled rows.
std::vector<RosterPlayer> formPlayers(const RosterFileData& d) {
    std::vector<RosterPlayer> players;
    for (const QStringList& fields : d.rows) {
        QString box[4] = {QString(), QString(), QStringLiteral("0"), QStringLiteral("0")};
        for (qsizetype k = 0; k < 4 && k < fields.size(); ++k) box[k] = fields[k];
        if (box[0].trimmed().isEmpty() || box[1].trimmed().isEmpty()) continue;
        players.push_back({box[0], box[1], countFloor(box[2]), countFloor(box[3])});
    }
    return players;
}

} // namespace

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
        const QStringList expected{p.no.trimmed(), p.name.trimmed(), QString::number(p.points),
                                   QString::number(p.fouls)};
        check(back.rows[r] == expected, "a row read back changed");
    }
    check(rosterFileBytes(name, coach, formPlayers(back)) == saved, "the team read back is saved otherwise");
    return 0;
}
