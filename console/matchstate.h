#pragma once
#include <QString>
#include <array>

namespace console {

// The one match of the run. The console owns it; the team dialogs read and write it directly
// and the scoreboard reads the side flags.
struct matchstate {
    QString allname;
    qint16 delalltime = 0;  // period length, s
    qint16 alltime = 0;     // seconds left in the period
    qint16 time24 = 0;      // shot clock, s
    QString ballname1, ballname2;
    QString ballxao1, ballxao2;
    QString ballzai1, ballzai2;
    qint16 numa1 = 0, numb1 = 0;
    qint16 allfan1 = 0, allfan2 = 0;
    qint16 puasea = 0, puaseb = 0;

    // Roster slots 0..11 per side, filled from 0 without gaps.
    std::array<QString, 12> playnoA, playnameA, playnoB, playnameB;
    std::array<qint16, 12> playfoulA{}, playpointA{}, playfoulB{}, playpointB{};

    // Side flags: which side the next roster refresh or player-list edit works on, whether the
    // player list opens in substitution mode, and the side the team manager applies to (1 left, 2 right).
    bool listA = false, listB = false;
    bool subA = false, subB = false;
    qint16 teamside = 0;
};

inline matchstate& match() {
    static matchstate m;
    return m;
}
inline void resetMatch() { match() = matchstate{}; }

}  // namespace console
