#pragma once
// The match-state file "data/config.db" and the team roster file the autosave creates, as bytes:
// no window is needed to read or write them.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "console/matchstate.h"

namespace console::matchfile {

// The keys in the order the reader tests them (and the writer writes the scalars).
enum class Key {
    allname,
    delalltime,
    alltime,
    ballname1,
    ballname2,
    ballxao1,
    ballxao2,
    ballzai1,
    ballzai2,
    allfan1,
    allfan2,
    puasea,
    puaseb,
    numa1,
    numb1,
    sun,
    A,
    B
};

// One value the loader applies, in file order. Items that change nothing (a number that does
// not convert, a roster line past the twelfth of its side) are left out.
struct Value {
    Key key = Key::allname;
    QString text;       // the text keys: as stored (title) or trimmed (names)
    qint16 number = 0;  // the integer keys and "sun="
    // "A=" and "B=": the slot the line goes to and the parts it holds.
    int slot = -1;
    std::optional<QString> no, name;
    std::optional<qint16> fouls, points;
};

std::vector<Value> readMatchFile(const QByteArray& bytes);

// Puts the values of the text and integer keys and the roster lines into `m`; "sun=" values
// go to `sun`. The window does the rest of "sun=" (the period lists) itself.
void apply(const Value& v, matchstate& m, qint16& sun);

// The whole file as the autosave writes it: the 16 scalar lines, then the filled slots
// interleaved A, B by slot index, fouls before points.
QByteArray matchFileBytes(const matchstate& m, qint16 sun);

// The file written when there is none: 11 lines, the title from the year.
QByteArray defaultMatchFileBytes(int year, qint16 periodLength);

// Drops a UTF-8 byte-order mark that an editor may have put at the start of the file.
QByteArray withoutBom(const QByteArray& bytes);

}  // namespace console::matchfile
