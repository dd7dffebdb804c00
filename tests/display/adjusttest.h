#pragma once
// A scoreboard with its adjustment dialog under test: a console that records what the board
// and the dialog ask of it, and real mouse events sent to the drag sources.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "board.h"
#include "display/frset.h"
#include "platform/screen.h"

struct SavedGeometry {
    float left, top, width, height;
    bool operator==(const SavedGeometry&) const = default;
};

// Stands in for the console: the settings file is the list of geometries each save would write.
class AdjustConsole : public display::ConsoleLink {
public:
    void setSizeText(const QString& t) override { sizeTexts << t; }
    bool dragAllowed() const override { return allowed; }
    void systemset() override {
        if (board) saved.push_back({board->left(), board->top(), board->width(), board->height()});
    }
    QRectF consoleGeometry() const override { return geometry; }
    void setAutosave(bool on) override {
        autosave = on;
        autosaveCalls.push_back(on);
    }

    display::main* board = nullptr;
    bool allowed = true;
    QRectF geometry{7950, 4000, 8790, 4935};
    bool autosave = true;
    std::vector<bool> autosaveCalls;
    std::vector<SavedGeometry> saved;
    QStringList sizeTexts;
};

class AdjustTest : public ::testing::Test {
protected:
    AdjustTest() {
        console::resetMatch();
        board = std::make_unique<display::main>(&link);
        link.board = board.get();
        link.sizeTexts.clear();
    }
    ~AdjustTest() override {
        board.reset();
        flushDeletes();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void place(float l, float t, float w, float h) {
        board->moveTwips(l, t, w, h);
        link.saved.clear();
    }
    SavedGeometry geometry() const { return {board->left(), board->top(), board->width(), board->height()}; }
    display::frset& dialog() { return board->frsetDialog(); }

    // Mouse events in twips of the receiving widget, as the window system delivers them.
    static void mouse(QWidget* w, QEvent::Type type, float x, float y, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF local(x / platform::twipsPerPixelX(), y / platform::twipsPerPixelY());
        QMouseEvent e(type, local, QPointF(w->mapToGlobal(QPoint(0, 0))) + local, button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void press(QWidget* w, float x, float y, Qt::MouseButton b = Qt::LeftButton) {
        mouse(w, QEvent::MouseButtonPress, x, y, b, b);
    }
    static void moveTo(QWidget* w, float x, float y, Qt::MouseButtons held = Qt::LeftButton) {
        mouse(w, QEvent::MouseMove, x, y, Qt::NoButton, held);
    }
    static void release(QWidget* w, float x, float y, Qt::MouseButton b = Qt::LeftButton) {
        mouse(w, QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
    }
    // A move as the window system reports it during a quick drag: the pointer's place on the
    // screen (pixels) is exact, while the point relative to the part is taken from where the
    // window stood some moves before.
    static void moveWhileLagging(QWidget* w, QPoint screen, QPoint windowThen) {
        const QPoint part = w->mapTo(w->window(), QPoint(0, 0));
        QMouseEvent e(QEvent::MouseMove, QPointF(screen - windowThen - part), QPointF(screen), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    // 40 moves of 3, 2 pixels from the press point, each reported from where the window stood
    // `behind` moves before (0: where it stands).
    static void quickDrag(QWidget* w, QPoint pressed, int behind) {
        QWidget* window = w->window();
        const QPoint start = w->mapToGlobal(pressed);
        std::vector<QPoint> places{window->pos()};
        for (int i = 1; i <= 40; ++i) {
            const QPoint then = places[std::max<int>(0, int(places.size()) - 1 - behind)];
            moveWhileLagging(w, start + QPoint(3 * i, 2 * i), then);
            places.push_back(window->pos());
        }
    }

    TestEnv env;
    FixedMeasure measure;
    AdjustConsole link;
    std::unique_ptr<display::main> board;
};
