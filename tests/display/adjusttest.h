#pragma once
// A scoreboard with its adjustment dialog under test: a console that records what the board
// and the dialog ask of it, and real mouse events sent to the drag sources.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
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
        QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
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

    TestEnv env;
    FixedMeasure measure;
    AdjustConsole link;
    std::unique_ptr<display::main> board;
};
