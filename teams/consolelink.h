#pragma once
#include <QRectF>
#include <QString>
#include <array>

class QWidget;

namespace teams {

// The side flags of the match state, as the console sets them before it opens a team dialog.
struct SideFlags {
    bool& listA;       // the player list edits side A
    bool& listB;       // ... side B
    bool& subA;        // the player list opens in substitution mode for side A
    bool& subB;        // ... for side B
    qint16& teamside;  // the side the team manager applies a team to: 1 left, 2 right
};

// One side's team name, coach and twelve roster slots in the match state.
struct SideFields {
    QString& team;
    QString& coach;
    std::array<QString, 12>& no;
    std::array<QString, 12>& name;
    std::array<qint16, 12>& fouls;
    std::array<qint16, 12>& points;
};

// What the team dialogs ask of the console window. The fields are the match state's own:
// the dialogs read and write them in place.
class ConsoleLink {
public:
    virtual ~ConsoleLink() = default;
    virtual QWidget* dialogOwner() = 0;  // the window the dialogs are modal over
    // The console window's left, top, width and height in twips; the dialogs open from its top left.
    virtual QRectF consoleGeometry() const = 0;
    virtual SideFlags sideFlags() = 0;
    virtual SideFields side(int s) = 0;  // 1: A (left), 2: B (right)
    // Redraws the side that listA/listB flag on console and scoreboard.
    virtual void showballset() = 0;
    // Switches the console's 1-second autosave of the match state on or off.
    virtual void setAutosave(bool on) = 0;
    // Arms the console's one-shot timer that gives the focus back to the start/pause button.
    virtual void armFocusReturn() = 0;
};

}  // namespace teams
