#pragma once
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QRectF>
#include <array>
#include <functional>

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace display {

class frset;

// What the scoreboard asks of the console window.
class ConsoleLink {
public:
    virtual ~ConsoleLink() = default;
    virtual void setSizeText(const QString& text) = 0;  // panel 2 of the console's status bar
    virtual bool dragAllowed() const = 0;               // the console's "显示屏可拖动" box
    virtual void systemset() = 0;                       // save the settings file
    // The console window's left, top, width and height in twips; the adjustment dialog is
    // placed from them.
    virtual QRectF consoleGeometry() const { return {}; }
    // Switches the console's 1-second autosave of the match state on or off.
    virtual void setAutosave(bool on) { (void)on; }
};

// The five foul marks of one roster row; a mark that does not exist yet is null.
using FoulBoxes = std::array<platform::Shape*, 5>;

// Font sizes every fit stays within. At the floor the smallest text is still readable (about
// nine pixels high at 96 dpi); a label that does not fit at it overflows its box.
inline constexpr float kFontFloor = 7.0f;
inline constexpr float kFontCeiling = 2048.0f;
// A size set outside what the window system draws is refused.
inline constexpr float kFontSmallest = 1.0f;

// The date label's text: the short date, a blank and the long time of the locale without
// its time zone; at 00:00:00 the date alone.
QString dateTimeText(const QDateTime& now, const QLocale& loc);

// The scoreboard window that the LED panel mirrors. Its elements are public: the console
// writes every shown quantity straight into them.
class main : public platform::Window {
public:
    explicit main(ConsoleLink* console);
    ~main() override;

    // Operations the console calls.
    void l2setred();
    void l2setwr();
    void frunset();
    void clelist();
    void noframe();
    // The layout pass; runs on every change of the window's size.
    void layout();
    // "长=" width " 宽=" height of the drawing area in pixels.
    QString sizeText() const;
    void showDateTime();

    platform::Frame* F22;                      // drawing area
    platform::Frame* F33;                      // header band
    std::array<platform::Frame*, 2> noframe1;  // roster covers

    platform::Label* balltile;
    std::array<platform::Label*, 2> ballnamelab;
    std::array<platform::Label*, 3> vslab;     // 0 "VS" (in F33), 1 "<<", 2 ">>"
    std::array<platform::Label*, 4> dlabname;  // coaches A, B; chief and assistant referee
    std::array<platform::Label*, 2> datalab;   // scores
    platform::Label* timelab;
    std::array<platform::Label*, 7> lab;  // 0 time-out heading, 1 foul heading, 2-3 time-outs, 4-5 team fouls, 6 period
    platform::Label* lab24;
    platform::Label* nowtimelab;

    platform::Shape *S00, *S01, *S02, *S04;
    platform::Line* S03;
    std::array<platform::Line*, 2> L1;
    std::array<platform::Line*, 2> L2{};  // only L2[1] exists
    std::array<platform::Label*, 12> alab, blab, na, nb, nlaba, nlabb;
    // a[k] and b[k] are the box arrays a1..a12 and b1..b12 of row k.
    std::array<FoulBoxes, 12> a{}, b{};

    std::array<platform::Label*, 9> zlab{};  // measuring samples zlab1..zlab8 (index 1..8)

    platform::Timer Timer1;

    // Where the date and time come from; tests set a fixed clock.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    // Dragging (drag.cpp). The press point on a drag source, in that source's twips.
    float grabx = 0, graby = 0;
    void dragDown(const platform::MouseArgs& a);
    void dragMove(const platform::MouseArgs& a);
    void dragUp(bool saves);
    // The adjustment dialog, created hidden on the first touch; null while it does not exist.
    frset& frsetDialog();
    frset* frsetIfAny() const;

private:
    void wireDrag();
    platform::DragAnchor anchor_;  // the press point within the window
    QPointer<frset> frset_;

    // Places every element for a drawing area of w x h twips. With fit off the fonts keep
    // their sizes (the arrangement before the first pass).
    void arrange(float w, float h, bool fit);
    void arrangeRoster(float H, bool fit);
    bool clockInsideBox(double size) const;
    double clockWidth(const platform::Font& f) const;
    void raiseCovers();
    void lineColour(const QColor& c);
    void clearSide(std::array<platform::Label*, 12>& no, std::array<platform::Label*, 12>& name,
                   std::array<platform::Label*, 12>& points, std::array<FoulBoxes, 12>& boxes);

    ConsoleLink* console_;
};

}  // namespace display
