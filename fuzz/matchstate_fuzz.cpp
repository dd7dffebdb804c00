// The match-state file: any bytes are read without fault; every roster value goes to a slot
// 0..11 of its side, each line to a later slot than the one before; and the autosave's file of
// the state read reads back to that state as the autosave keeps it (filled slots packed, number
// and name trimmed), byte for byte when there was nothing to pack; and so does a state whose
// texts are any texts the input holds.

#include "common/blanks.h"
#include "common/codepage.h"
#include "console/matchfile.h"

#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

using console::matchstate;
using namespace console::matchfile;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "match-state file: %s\n", what);
        std::abort();
    }
}

// The state the console's start-up sets before the loader runs.
matchstate startUp() {
    matchstate m;
    m.allname = QStringLiteral("篮球比赛");
    m.delalltime = 720;
    m.alltime = 720;
    m.time24 = 24;
    m.ballname1 = QStringLiteral("A队");
    m.ballname2 = QStringLiteral("B队");
    return m;
}

using common::trimBlanks;

bool isNameKey(Key k) { return k >= Key::ballname1 && k <= Key::ballzai2; }
bool isRosterKey(Key k) { return k == Key::A || k == Key::B; }

void checkValues(const std::vector<Value>& values) {
    int lastA = -1, lastB = -1;
    for (const Value& v : values) {
        check(v.key >= Key::allname && v.key <= Key::B, "a key outside the file's keys");
        if (isRosterKey(v.key)) {
            int& last = v.key == Key::A ? lastA : lastB;
            check(v.slot >= 0 && v.slot <= 11, "a roster line outside slots 0..11");
            check(v.slot > last, "a roster line not in a later slot than the one before");
            last = v.slot;
            check(v.no || v.name || v.fouls || v.points, "a roster value that changes nothing");
            check(!v.no || !v.no->contains(u'|'), "a jersey number holding the field bar");
            check(!v.name || !v.name->contains(u'|'), "a player name holding the field bar");
        } else {
            check(v.slot == -1 && !v.no && !v.name && !v.fouls && !v.points, "roster parts on a scalar key");
        }
        if (isNameKey(v.key)) check(v.text == trimBlanks(v.text), "a name not trimmed of blanks");
        if (v.key != Key::allname && !isNameKey(v.key) && !isRosterKey(v.key))
            check(v.text.isEmpty(), "text on an integer key");
    }
}

struct Side {
    const std::array<QString, 12>* no;
    const std::array<QString, 12>* name;
    const std::array<qint16, 12>* fouls;
    const std::array<qint16, 12>* points;
};
Side sideA(const matchstate& m) { return {&m.playnoA, &m.playnameA, &m.playfoulA, &m.playpointA}; }
Side sideB(const matchstate& m) { return {&m.playnoB, &m.playnameB, &m.playfoulB, &m.playpointB}; }

bool filled(const Side& s, size_t i) { return common::isFilledSlot((*s.no)[i], (*s.name)[i]); }

// No filled slot after one that is not: the saved roster lines stand in slot order.
bool withoutGaps(const Side& s) {
    size_t i = 0;
    while (i < 12 && filled(s, i)) ++i;
    while (i < 12 && !filled(s, i)) ++i;
    return i == 12;
}

// `back` holds the filled slots of `before` packed from slot 0, trimmed, the rest as at start-up.
void checkPacked(const Side& before, const Side& back) {
    size_t k = 0;
    for (size_t i = 0; i < 12; ++i) {
        if (!filled(before, i)) continue;
        check((*back.no)[k] == trimBlanks((*before.no)[i]), "a jersey number read back changed");
        check((*back.name)[k] == trimBlanks((*before.name)[i]), "a player name read back changed");
        check((*back.fouls)[k] == (*before.fouls)[i], "personal fouls read back changed");
        check((*back.points)[k] == (*before.points)[i], "points read back changed");
        ++k;
    }
    for (; k < 12; ++k)
        check((*back.no)[k].isEmpty() && (*back.name)[k].isEmpty() && (*back.fouls)[k] == 0 && (*back.points)[k] == 0,
              "a slot past the filled ones read back not empty");
}

void checkScalars(const matchstate& a, const matchstate& b) {
    check(a.allname == b.allname, "the title read back changed");
    check(a.ballname1 == b.ballname1 && a.ballname2 == b.ballname2, "a team name read back changed");
    check(a.ballxao1 == b.ballxao1 && a.ballxao2 == b.ballxao2, "a head coach read back changed");
    check(a.ballzai1 == b.ballzai1 && a.ballzai2 == b.ballzai2, "a referee read back changed");
    check(a.delalltime == b.delalltime && a.alltime == b.alltime, "a clock value read back changed");
    check(a.allfan1 == b.allfan1 && a.allfan2 == b.allfan2, "team fouls read back changed");
    check(a.puasea == b.puasea && a.puaseb == b.puaseb, "time-outs read back changed");
    check(a.numa1 == b.numa1 && a.numb1 == b.numb1, "a score read back changed");
}

// Texts taken from the input itself (pieces split at the byte 0x01), put into every text field
// of a state and into a player of each side: whatever they hold, the saved state reads back
// with the title as it is, the names trimmed of blanks and the players' texts trimmed (a
// player's texts cannot hold the field bar "|", the dialogs keep it out).
void checkTexts(const QByteArray& bytes) {
    const QList<QByteArray> pieces = bytes.split('\x01');
    auto piece = [&](qsizetype i) { return common::fromAnsi(pieces.value(i % pieces.size())); };
    auto noBar = [](QString t) { return t.remove(u'|'); };
    matchstate m = startUp();
    m.allname = piece(0);
    m.ballname1 = piece(1);
    m.ballname2 = piece(2);
    m.ballxao1 = piece(3);
    m.ballxao2 = piece(4);
    m.ballzai1 = piece(5);
    m.ballzai2 = piece(6);
    m.playnoA[0] = noBar(piece(7));
    m.playnameA[0] = noBar(piece(8));
    m.playfoulA[0] = 3;
    m.playpointA[0] = 11;
    m.playnoB[0] = QStringLiteral("9");
    m.playnameB[0] = noBar(piece(0));
    m.playfoulB[0] = -1;
    m.playpointB[0] = 4;

    const QByteArray saved = matchFileBytes(m, 2);
    matchstate back = startUp();
    qint16 sun = 1;
    for (const Value& v : readMatchFile(saved)) apply(v, back, sun);
    check(back.allname == m.allname, "a title does not read back");
    for (auto [a, b] : {std::pair{&m.ballname1, &back.ballname1}, std::pair{&m.ballname2, &back.ballname2},
                        std::pair{&m.ballxao1, &back.ballxao1}, std::pair{&m.ballxao2, &back.ballxao2},
                        std::pair{&m.ballzai1, &back.ballzai1}, std::pair{&m.ballzai2, &back.ballzai2}})
        check(*b == trimBlanks(*a), "a name does not read back trimmed");
    check(sun == 2, "the period does not read back beside the texts");
    checkPacked(sideA(m), sideA(back));
    checkPacked(sideB(m), sideB(back));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<Value> values = readMatchFile(bytes);
    checkValues(values);

    matchstate m = startUp();
    qint16 sun = 1;
    for (const Value& v : values) apply(v, m, sun);

    const QByteArray saved = matchFileBytes(m, sun);
    const std::vector<Value> again = readMatchFile(saved);
    checkValues(again);
    matchstate back = startUp();
    qint16 sunBack = 1;
    for (const Value& v : again) apply(v, back, sunBack);

    checkScalars(m, back);
    check(sun == sunBack, "the period read back changed");
    checkPacked(sideA(m), sideA(back));
    checkPacked(sideB(m), sideB(back));
    // Without gaps between filled slots no line moves: the state read back saves the same file.
    if (withoutGaps(sideA(m)) && withoutGaps(sideB(m)))
        check(matchFileBytes(back, sunBack) == saved, "the state read back is saved otherwise");
    checkTexts(bytes);
    return 0;
}
