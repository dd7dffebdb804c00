#pragma once
// A started console with helpers to fill rosters and read back what the match page shows.
#include <QStringList>

#include "consoletest.h"

class MatchPageTest : public ConsoleTest {
protected:
    void SetUp() override { make(); }
    console::Fr1& fr() { return *console; }
    display::main& sb() { return *console->scoreboard; }
    console::matchstate& m() { return console::match(); }

    // Slots 0.. of one side get these numbers and names; then that side is refreshed.
    void roster(int side, const QStringList& numbers, const QStringList& names) {
        auto& no = side == 0 ? m().playnoA : m().playnoB;
        auto& name = side == 0 ? m().playnameA : m().playnameB;
        for (int i = 0; i < 12; ++i) {
            no[i] = i < numbers.size() ? numbers[i] : QString();
            name[i] = i < names.size() ? names[i] : QString();
        }
        refresh(side);
    }
    void players(int side, int count) {
        QStringList no, name;
        for (int i = 0; i < count; ++i) {
            no << QString::number(i + 4);
            name << QStringLiteral("队员%1").arg(i + 1);
        }
        roster(side, no, name);
    }
    void refresh(int side) {
        (side == 0 ? m().listA : m().listB) = true;
        fr().showballset();
        m().listA = m().listB = false;
    }
    int filledBoxes(int side, int row) {
        int n = 0;
        for (auto* box : (side == 0 ? sb().a : sb().b)[row]) n += box && box->filled();
        return n;
    }
    int visibleBoxes(int side, int row) {
        int n = 0;
        for (auto* box : (side == 0 ? sb().a : sb().b)[row]) n += box && box->visible();
        return n;
    }
    QString sound(const QString& file) const { return env.dir() + "/sound/" + file; }
    // The sounds played since the last call.
    QStringList played() {
        QStringList s = env.sounds;
        env.sounds.clear();
        return s;
    }
    void enableShotClock() { fr().Ch24->setValue(1); }
};

inline const QColor kRed(0xFF, 0, 0), kGreen(0, 0xFF, 0), kWhite(0xFF, 0xFF, 0xFF), kBlack(0, 0, 0),
    kLightGrey(0xE0, 0xE0, 0xE0);
