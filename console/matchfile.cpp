/*
 * Converts between the match-state file's bytes and matchstate. readMatchFile drops a leading
 * byte-order mark, lets KeyValueReader find the entries whose keys are in keys(), and turns each
 * entry into a Value, or skips it. apply then writes one Value into matchstate or sun, so values
 * are applied in file order and a later line overrides an earlier one. matchFileBytes writes the
 * current state back, and defaultMatchFileBytes writes the starting file.
 */
#include "console/matchfile.h"

#include <QStringList>

#include "common/blanks.h"
#include "common/codepage.h"
#include "common/keyvalue.h"
#include "common/numbers.h"
#include "common/roster.h"

namespace console::matchfile {

namespace {

// The entry's key index is cast straight to Key, and keyText indexes this list by Key, so this
// order must stay the same as the enum's.
const QStringList& keys() {
    static const QStringList k = {
        QStringLiteral("allname="),   QStringLiteral("delalltime="), QStringLiteral("alltime="),
        QStringLiteral("ballname1="), QStringLiteral("ballname2="),  QStringLiteral("ballxao1="),
        QStringLiteral("ballxao2="),  QStringLiteral("ballzai1="),   QStringLiteral("ballzai2="),
        QStringLiteral("allfan1="),   QStringLiteral("allfan2="),    QStringLiteral("puasea="),
        QStringLiteral("puaseb="),    QStringLiteral("numa1="),      QStringLiteral("numb1="),
        QStringLiteral("sun="),       QStringLiteral("A="),          QStringLiteral("B="),
    };
    return k;
}

QString keyText(Key k) { return keys()[int(k)]; }

// This relies on the six team, coach and referee name keys lying next to each other in the enum.
// allname is outside the range and so keeps its blanks.
bool isText(Key k) { return k >= Key::ballname1 && k <= Key::ballzai2; }

}  // namespace

QByteArray withoutBom(const QByteArray& bytes) { return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes; }

std::vector<Value> readMatchFile(const QByteArray& bytes) {
    std::vector<Value> out;
    // Each side counts its own roster lines, so the slot is the line's position among that side's
    // lines.
    int slotA = 0, slotB = 0;
    for (const common::KeyValueEntry& e : common::KeyValueReader(withoutBom(bytes)).entries(keys())) {
        const Key k = Key(e.key);
        Value v;
        v.key = k;
        if (k == Key::allname) {
            v.text = e.value;
        } else if (isText(k)) {
            v.text = common::trimBlanks(e.value);
        } else if (k == Key::A || k == Key::B) {
            int& counter = k == Key::A ? slotA : slotB;
            v.slot = counter++;  // every line takes a slot, whatever it holds
            // The arrays hold 12 slots, so a 13th line on a side, at slot 12, is dropped.
            if (v.slot > 11) continue;
            // Example: "7|Guard|2|10" gives number "7", name "Guard", fouls 2 and points 10. A
            // shorter line leaves its later fields unset.
            const QStringList parts = e.value.split(u'|');
            if (parts.size() > 0) v.no = parts[0];
            if (parts.size() > 1) v.name = parts[1];
            if (parts.size() > 2) v.fouls = common::readInt16(parts[2]);
            if (parts.size() > 3) v.points = common::readInt16(parts[3]);
            // "A=" with nothing after it still has one empty part: it sets an empty number.
            // The slot then has no number, as a slot that was never filled.
            if (e.value.isEmpty()) v.no.reset();
            // A line that sets nothing is dropped, but its slot is already used. For example, with
            // an empty "A=" line second, the next A line goes to slot 2.
            if (!v.no && !v.name && !v.fouls && !v.points) continue;
        } else {
            // A value that does not convert is skipped, so apply leaves that field as it was.
            const auto n = common::readInt16Floor(e.value);
            if (!n) continue;
            v.number = *n;
        }
        out.push_back(std::move(v));
    }
    return out;
}

// An unset roster part leaves that slot's existing value in place.
void apply(const Value& v, matchstate& m, qint16& sun) {
    switch (v.key) {
        case Key::allname: m.allname = v.text; break;
        case Key::ballname1: m.ballname1 = v.text; break;
        case Key::ballname2: m.ballname2 = v.text; break;
        case Key::ballxao1: m.ballxao1 = v.text; break;
        case Key::ballxao2: m.ballxao2 = v.text; break;
        case Key::ballzai1: m.ballzai1 = v.text; break;
        case Key::ballzai2: m.ballzai2 = v.text; break;
        case Key::delalltime: m.delalltime = v.number; break;
        case Key::alltime: m.alltime = v.number; break;
        case Key::allfan1: m.allfan1 = v.number; break;
        case Key::allfan2: m.allfan2 = v.number; break;
        case Key::puasea: m.puasea = v.number; break;
        case Key::puaseb: m.puaseb = v.number; break;
        case Key::numa1: m.numa1 = v.number; break;
        case Key::numb1: m.numb1 = v.number; break;
        case Key::sun: sun = v.number; break;
        case Key::A:
        case Key::B: {
            // This guards against slot -1, the default, and any slot outside the arrays when a
            // Value was not built by readMatchFile.
            if (v.slot < 0 || v.slot > 11) break;
            const bool a = v.key == Key::A;
            const auto i = size_t(v.slot);
            if (v.no) (a ? m.playnoA : m.playnoB)[i] = *v.no;
            if (v.name) (a ? m.playnameA : m.playnameB)[i] = *v.name;
            if (v.fouls) (a ? m.playfoulA : m.playfoulB)[i] = *v.fouls;
            if (v.points) (a ? m.playpointA : m.playpointB)[i] = *v.points;
            break;
        }
    }
}

namespace {
void addInt(QByteArray& out, Key k, qint16 v) { common::addKeyValueLine(out, keyText(k), QString::number(v)); }
}  // namespace

// Only filled slots are written, and the reader numbers lines from 0. If only A slots 0 and 2 were
// filled, they are read back as slots 0 and 1.
QByteArray matchFileBytes(const matchstate& m, qint16 sun) {
    QByteArray out;
    out.reserve(2048);
    common::addKeyValueLine(out, keyText(Key::allname), m.allname);
    addInt(out, Key::delalltime, m.delalltime);
    addInt(out, Key::alltime, m.alltime);
    common::addKeyValueLine(out, keyText(Key::ballname1), m.ballname1);
    common::addKeyValueLine(out, keyText(Key::ballname2), m.ballname2);
    common::addKeyValueLine(out, keyText(Key::ballxao1), m.ballxao1);
    common::addKeyValueLine(out, keyText(Key::ballxao2), m.ballxao2);
    common::addKeyValueLine(out, keyText(Key::ballzai1), m.ballzai1);
    common::addKeyValueLine(out, keyText(Key::ballzai2), m.ballzai2);
    addInt(out, Key::allfan1, m.allfan1);
    addInt(out, Key::allfan2, m.allfan2);
    addInt(out, Key::puasea, m.puasea);
    addInt(out, Key::puaseb, m.puaseb);
    addInt(out, Key::numa1, m.numa1);
    addInt(out, Key::numb1, m.numb1);
    addInt(out, Key::sun, sun);
    for (size_t i = 0; i < 12; ++i) {
        if (common::isFilledSlot(m.playnoA[i], m.playnameA[i]))
            common::addKeyValueLine(out, keyText(Key::A),
                                    common::rosterLine(m.playnoA[i], m.playnameA[i], m.playfoulA[i], m.playpointA[i]));
        if (common::isFilledSlot(m.playnoB[i], m.playnameB[i]))
            common::addKeyValueLine(out, keyText(Key::B),
                                    common::rosterLine(m.playnoB[i], m.playnameB[i], m.playfoulB[i], m.playpointB[i]));
    }
    return out;
}

// The title is the year padded to four digits, so year 16 gives "0016" plus the suffix. There are
// no referee, numa1, numb1, sun or roster lines, so loading this file leaves those fields as they
// were.
QByteArray defaultMatchFileBytes(int year, qint16 periodLength) {
    QByteArray out;
    common::addKeyValueLine(out, keyText(Key::allname),
                            QString::number(year).rightJustified(4, u'0') + QStringLiteral("Trevasco"));
    common::addKeyValueLine(out, keyText(Key::delalltime), QStringLiteral("720"));
    addInt(out, Key::alltime, periodLength);
    common::addKeyValueLine(out, keyText(Key::ballname1), QStringLiteral("篮球社团A队"));
    common::addKeyValueLine(out, keyText(Key::ballname2), QStringLiteral("篮球社团B队"));
    common::addKeyValueLine(out, keyText(Key::ballxao1), QString());
    common::addKeyValueLine(out, keyText(Key::ballxao2), QString());
    common::addKeyValueLine(out, keyText(Key::allfan1), QStringLiteral("0"));
    common::addKeyValueLine(out, keyText(Key::allfan2), QStringLiteral("0"));
    common::addKeyValueLine(out, keyText(Key::puasea), QStringLiteral("0"));
    common::addKeyValueLine(out, keyText(Key::puaseb), QStringLiteral("0"));
    return out;
}

}  // namespace console::matchfile
