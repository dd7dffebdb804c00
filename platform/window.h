#pragma once
#include <QMargins>
#include <QSize>
#include <QWidget>
#include <functional>
#include <vector>

#include "twipsgeometry.h"
#include "types.h"

class QEventLoop;

namespace platform {

enum class Border { None, FixedSingle, FixedToolWindow, Sizable };

// A top-level window: twips geometry on the screen, border kinds, key preview, modal loops.
class Window : public QWidget, public TwipsGeometry {
    Q_OBJECT
public:
    explicit Window(QWidget* owner = nullptr);
    ~Window() override;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    QColor backColor() const { return back_; }
    void setBackColor(const QColor& c);
    Border border() const { return border_; }
    void setBorder(Border b);
    bool showInTaskbar() const { return taskbar_; }
    void setShowInTaskbar(bool t);
    void setMaxButton(bool b);
    void setMinButton(bool b);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool k) { keyPreview_ = k; }

    // Geometry in twips on the screen.
    using TwipsGeometry::height;
    using TwipsGeometry::width;
    // Moves and sizes; a change of size runs onResize, synchronously, once. So does a size
    // the window system gives (a window manager, a tool), and the first show.
    void setGeometryTwips(float l, float t, float w, float h) override;
    // Places the window by its outer size, frame included: centred on the screen, or with its
    // outer bottom edge at `bottom` twips. A frame that the window system adds or changes
    // later puts it there again, until the program places the window otherwise.
    void centreOnScreen();
    void placeOuterBottomAt(float bottom);
    // The size with the window system's frame, in twips: the size itself while it has none.
    float outerWidth() const;
    float outerHeight() const;
    // Where the window stands on the screen, in twips: its own place, unless the window system
    // has put it elsewhere on its own (a window manager pulling it onto a monitor, a title bar
    // dragged). A drag starts from there.
    float shownLeft() const;
    float shownTop() const;

    // Shows the window application-modal and runs a nested loop until it is hidden, closed or
    // destroyed: meanwhile no other window takes a click or a key, and timers keep ticking.
    void showModal();
    bool isModalOpen() const { return loop_ != nullptr; }
    void showModeless() { show(); }
    // What the close box does: asks onQueryClose, then hides.
    void requestClose();
    // Ends a window that its opener does not own: hidden now, destroyed once the event loop is
    // back. The opener holds it in a QPointer and takes an ended window for gone at once.
    void end();
    bool ended() const { return ended_; }

    std::function<void()> onResize;
    std::function<void(bool& cancel)> onQueryClose;  // the close box
    std::function<void()> onClosed;                  // after it has been hidden by a close
    std::function<void(const MouseArgs&)> onMouseDown, onMouseMove, onMouseUp;
    // With key preview these see every key of the window before its controls.
    std::function<void(int&keyCode, int shift)> onKeyDown, onKeyUp;
    std::function<void(int& keyAscii)> onKeyPress;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void applyFlags();
    void applyGeometry() override;
    QPoint desktopPlace() const;
    void noteFrame();
    // Puts the window at its place again, wherever the window system has moved it meanwhile.
    void putBack();
    void placeByAnchor();
    void returnKeyboard();
    QSize pixelSize() const;
    void runResize();
    bool previewKey(QKeyEvent* e, bool down);

    QColor back_ = QColor(0xF0, 0xF0, 0xF0);
    Border border_ = Border::Sizable;
    bool taskbar_ = true;
    bool maxButton_ = true, minButton_ = true;
    bool keyPreview_ = false;
    bool applying_ = false;
    bool shownOnce_ = false;
    bool ended_ = false;
    std::vector<QSize> pending_;         // sizes asked of the window system, not yet confirmed
    std::vector<QPoint> pendingPlaces_;  // places asked of it, not yet confirmed
    bool staleQtPlace_ = false;          // a late answer left Qt's idea of the place behind the last asked
    enum class Anchor { None, Centre, Bottom };
    Anchor anchor_ = Anchor::None;
    float anchorBottom_ = 0;
    bool anchoring_ = false;
    QMargins frame_;                     // the frame last seen, in pixels
    QEventLoop* loop_ = nullptr;
};

}  // namespace platform
