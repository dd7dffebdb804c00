#pragma once
// The team roster file "config/<team>.ini": one team of the library. Window-free, so that the
// team manager, the console's autosave and the file tests share one reader and one writer.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace teams {

// What a roster file holds once read. The name and the coach are trimmed; a key that does not
// occur leaves its box as it was, so each is optional. rows[r] holds the "|" fields of the r-th
// "AB=" line as they stand (at most 12 rows; a row may have fewer than four fields).
struct RosterFileData {
    std::optional<QString> name;
    std::optional<QString> coach;
    std::vector<QStringList> rows;
};

// Reads the bytes of a roster file (GB18030). Keys in any order and repeated: the last name
// and coach win, "AB=" lines fill rows in file order; thirteenth and later lines are ignored.
RosterFileData readRosterFile(const QByteArray& bytes);

// One "AB=" line: number and name are trimmed on writing; points before fouls.
struct RosterPlayer {
    QString no;
    QString name;
    qint64 points = 0;
    qint64 fouls = 0;
};

// The whole file: "ballname12=" + name as given, "ballxao12=" + coach as given, then one
// "AB=" line per player, in order, CR LF line ends, GB18030. A line whose value holds a comma
// is written as one quoted item, so that it reads back as written.
QByteArray rosterFileBytes(const QString& name, const QString& coach, const std::vector<RosterPlayer>& players);

// The players of a side's slots: every slot whose number and name, trimmed, are both
// non-empty, in slot order, with its points and fouls.
std::vector<RosterPlayer> rosterPlayers(const std::array<QString, 12>& no, const std::array<QString, 12>& name,
                                        const std::array<qint16, 12>& points, const std::array<qint16, 12>& fouls);

// A team name (trimmed) that a file name can hold: not empty, none of \ / : * ? " < > | or a
// control character, and not "." or "..". Any other name would leave the library folder or fail on the desktop.
bool isFileSafeTeamName(const QString& name);

// Whether a file name (no folder) is one that rosterFilePath gives for some team.
bool isRosterFileName(const QString& fileName);

// The library folder "config" under the program folder.
QString rosterFolder();
// "config/" + the trimmed name + ".ini" under the program folder; empty for a name that
// isFileSafeTeamName refuses.
QString rosterFilePath(const QString& teamName);

// Writes the file of the team (the name is trimmed for the file name), creating the folder
// when missing, atomically, and returns once it is written. False when the name is refused, the
// file could not be written or the disk has not answered within the writer's patience; an
// existing file is then left as it was (or, from a disk that answers late, replaced whole).
bool writeRosterFile(const QString& teamName, const QByteArray& bytes);

// What the autosave does for a side: for a non-empty team name whose file does not exist yet,
// hands the file built from the side's slots to the writer and returns at once. An existing
// file is never touched, nor one the disk cannot say is missing. True when a file was handed over.
bool createRosterFileIfMissing(const QString& teamName, const QString& coach, const std::array<QString, 12>& no,
                               const std::array<QString, 12>& name, const std::array<qint16, 12>& points,
                               const std::array<qint16, 12>& fouls);

}  // namespace teams
