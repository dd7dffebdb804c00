/*
 * Reads and writes the team roster files. readRosterFile turns key/value entries into
 * RosterFileData, and rosterPlayers with rosterFileBytes build a file from a side's slots. The
 * path helpers refuse any team name that cannot be a file name, and an empty path is the failure
 * both writers check. writeRosterFile waits for the writer's result, while
 * createRosterFileIfMissing hands the bytes over and returns.
 */
#include "teams/rosterfile.h"

#include <QDir>

#include "common/blanks.h"
#include "common/filewriter.h"
#include "common/codepage.h"
#include "common/filename.h"
#include "common/keyvalue.h"
#include "common/roster.h"
#include "common/storedfile.h"
#include "platform/screen.h"

namespace teams {

namespace {

const QString kName = QStringLiteral("ballname12=");
const QString kCoach = QStringLiteral("ballxao12=");
const QString kRow = QStringLiteral("AB=");
constexpr int kRows = 12;

}  // namespace

RosterFileData readRosterFile(const QByteArray& bytes) {
    RosterFileData d;
    // e.key indexes the key list given here: 0 is the name, 1 the coach, and the default branch
    // takes 2, the "AB=" rows. A later name or coach simply overwrites an earlier one.
    for (const common::KeyValueEntry& e : common::KeyValueReader(bytes).entries({kName, kCoach, kRow})) {
        switch (e.key) {
            case 0: d.name = common::trimBlanks(e.value); break;
            case 1: d.coach = common::trimBlanks(e.value); break;
            default:
                // Rows beyond the twelfth are dropped.
                if (int(d.rows.size()) < kRows) d.rows.push_back(e.value.split(u'|'));
                break;
        }
    }
    return d;
}

QByteArray rosterFileBytes(const QString& name, const QString& coach, const std::vector<RosterPlayer>& players) {
    QByteArray out;
    common::addKeyValueLine(out, kName, name);
    common::addKeyValueLine(out, kCoach, coach);
    for (const RosterPlayer& p : players)
        common::addKeyValueLine(out, kRow, common::rosterLine(p.no, p.name, p.points, p.fouls));
    return out;
}

std::vector<RosterPlayer> rosterPlayers(const std::array<QString, 12>& no, const std::array<QString, 12>& name,
                                        const std::array<qint16, 12>& points, const std::array<qint16, 12>& fouls) {
    std::vector<RosterPlayer> out;
    for (int i = 0; i < kRows; ++i)
        if (common::isFilledSlot(no[i], name[i])) out.push_back({no[i], name[i], points[i], fouls[i]});
    return out;
}

bool isFileSafeTeamName(const QString& name) {
    const QString n = common::trimBlanks(name);
    return !n.isEmpty() && common::fileNameAllowed(n);
}

bool isRosterFileName(const QString& fileName) {
    if (!fileName.endsWith(QStringLiteral(".ini"))) return false;
    // chopped(4) strips ".ini". The team must also equal its trimmed form: " A.ini" is refused,
    // because rosterFilePath(" A") gives "A.ini", a different file.
    const QString team = fileName.chopped(4);
    return isFileSafeTeamName(team) && team == common::trimBlanks(team);
}

QString rosterFolder() { return platform::programDir() + QStringLiteral("/config"); }

QString rosterFilePath(const QString& teamName) {
    if (!isFileSafeTeamName(teamName)) return {};
    return rosterFolder() + u'/' + common::trimBlanks(teamName) + QStringLiteral(".ini");
}

bool writeRosterFile(const QString& teamName, const QByteArray& bytes) {
    const QString path = rosterFilePath(teamName);
    if (path.isEmpty()) return false;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(rosterFolder())) return false;
    return common::fileWriter().write(path, bytes, common::kWriterPatience);
}

bool createRosterFileIfMissing(const QString& teamName, const QString& coach, const std::array<QString, 12>& no,
                               const std::array<QString, 12>& name, const std::array<qint16, 12>& points,
                               const std::array<qint16, 12>& fouls) {
    if (teamName.isEmpty()) return false;
    const QString path = rosterFilePath(teamName);
    if (path.isEmpty()) return false;
    // A file still with the writer counts as existing. Asked first: once it is no longer held,
    // it is on the disk.
    common::FileWriter& writer = common::fileWriter();
    if (writer.holds(path) || !common::storedFileMissing(path)) return false;
    if (!QDir().mkpath(rosterFolder())) return false;
    // Unlike write in writeRosterFile, put does not wait, so true means handed over, not written.
    writer.put(path, rosterFileBytes(teamName, coach, rosterPlayers(no, name, points, fouls)));
    return true;
}

}  // namespace teams
