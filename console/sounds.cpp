// Cue sounds: the six public cues, the cue buttons with their rotating sets, the whistle mute.
#include "Fr1.h"
#include "console/cues.h"
#include "console/matchpage.h"
#include "platform/colours.h"
#include "platform/screen.h"
#include "platform/services.h"

namespace console {

using namespace page;
using namespace platform::colour;

void Fr1::buildSounds() {
    struct Design {
        const char* caption;
        float left, width;
    };
    // Index order of the array; the bell (3) stands at the right end of the row.
    static const Design designs[6] = {{"进攻号F5", 30, 975},   {"防守号F6", 1050, 975}, {"全场号F7", 2070, 915},
                                      {"响铃F12", 6330, 1005}, {"急促号F8", 4350, 945}, {"精彩号F9", 5340, 945}};
    for (int i = 0; i < 6; ++i) {
        // All six buttons sit in one row 4230 twips from the top; only the first gets the smaller
        // font.
        auto* b = button(this, QString::fromUtf8(designs[i].caption), designs[i].left, 4230, designs[i].width, 345);
        if (i == 0) b->setFontSize(9.0f);
        b->onClick = [this, i] { offsound_Click(i); };
        offsound[i] = b;
    }
    spacekey = button(this, QStringLiteral("空格键"), 3000, 4200, 1335, 405);
    spacekey->setEnabled(false);

    Timer10.setInterval(2000);
    Timer10.onTick = [this] { Timer10_Timer(); };
}

// Cue files are looked up in the sound folder under the program directory.
void Fr1::playCue(const QString& file) { platform::playSound(platform::programDir() + "/sound/" + file); }

void Fr1::stratoff() { playCue(QString::fromLatin1(cues::whistle)); }
void Fr1::fansound() { playCue(QString::fromLatin1(cues::twoTone)); }
void Fr1::allovers() { playCue(QString::fromLatin1(cues::periodHorn)); }
void Fr1::pausesoundset() { playCue(QString::fromLatin1(cues::bell)); }
void Fr1::sound24set() { playCue(QString::fromLatin1(cues::shotClockHorn)); }

void Fr1::jinfa() {
    // jinfacount alternates between the two one-point cues: at 0 it plays the first, at 1 the
    // second, and then it wraps back to 0.
    playCue(QString::fromLatin1(cues::onePoint[jinfacount == 0 ? 0 : 1]));
    if (++jinfacount >= 2) jinfacount = 0;
}

void Fr1::offsound_Click(int index) {
    // The bell (3) has no set and no highlight; indices outside 0..5 only move focus.
    if (index == 3) {
        pausesoundset();
    } else if (index >= 0 && index <= 5) {
        qint16* counter = nullptr;
        const char* const* set = nullptr;
        switch (index) {
            case 0: counter = &jincount, set = cues::offence; break;
            case 1: counter = &fancount, set = cues::defence; break;
            case 2: counter = &allcount, set = cues::arena; break;
            case 4: counter = &lastcount, set = cues::urgent; break;
            default: counter = &jzcount, set = cues::highlight; break;
        }
        // A counter outside 0..3 (never expected) starts its set again.
        if (*counter < 0 || *counter > 3) *counter = 0;
        // Each counter runs 1..4 through the four cues of its set. After set[3] plays, it resets
        // to 0, so the next click plays set[0] again.
        ++*counter;
        playCue(QString::fromLatin1(set[*counter - 1]));
        if (*counter == 4) *counter = 0;
        // The clicked button gets the highlight colours and the other four return to the plain
        // pair; the bell keeps its colours.
        for (int j : {0, 1, 2, 4, 5}) {
            if (j == index)
                colours(offsound[j], QColor(0xE0, 0xE0, 0xE0), Red);
            else
                colours(offsound[j], Black, White);
        }
    }
    focusTo(OK);
}

// Timer10 runs once: on24set starts it, and it switches itself off after its 2-second interval.
void Fr1::Timer10_Timer() { Timer10.setEnabled(false); }

}  // namespace console
