#include "window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "controls.h"
#include "input.h"
#include "screen.h"
#include "testseam.h"

namespace platform {

namespace {
// The frame a window manager drew around a window. The offscreen platform draws none: the
// margins it reports stand for no pixels of a desktop.
QMargins frameOf(const QWindow* w) {
    if (!w || QGuiApplication::platformName() == QLatin1String("offscreen")) return {};
    return w->frameMargins();
}
}  // namespace

Window::Window(QWidget* owner) : QWidget(owner, Qt::Window), TwipsGeometry(4800, 3600) {
    setMouseTracking(true);
    qApp->installEventFilter(this);
    applyFlags();
    applyGeometry();
    // A monitor that comes, goes or moves: the window goes back to its place, which the window
    // system may have moved it off meanwhile.
    whenMonitorsChange(this, [this] { putBack(); });
}

Window::~Window() {
    if (loop_) loop_->quit();
    qApp->removeEventFilter(this);
}

void Window::setBackColor(const QColor& c) {
    back_ = c;
    update();
}

void Window::setBorder(Border b) {
    border_ = b;
    applyFlags();
}
void Window::setShowInTaskbar(bool t) {
    taskbar_ = t;
    applyFlags();
}
void Window::setMaxButton(bool b) {
    maxButton_ = b;
    applyFlags();
}
void Window::setMinButton(bool b) {
    minButton_ = b;
    applyFlags();
}

void Window::applyFlags() {
    const bool shown = isVisible();
    const bool top = windowFlags() & Qt::WindowStaysOnTopHint;
    Qt::WindowFlags f = taskbar_ ? Qt::Window : Qt::Tool;
    if (top) f |= Qt::WindowStaysOnTopHint;
    switch (border_) {
        case Border::None: f |= Qt::FramelessWindowHint; break;
        case Border::FixedToolWindow:
            f |= Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
            break;
        case Border::FixedSingle:
        case Border::Sizable:
            f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
            if (minButton_) f |= Qt::WindowMinimizeButtonHint;
            if (maxButton_ && border_ == Border::Sizable) f |= Qt::WindowMaximizeButtonHint;
            break;
    }
    setWindowFlags(f);
    applyGeometry();
    if (shown) show();
}

void Window::setGeometryTwips(float l, float t, float w, float h) {
    const bool resized = w != width_ || h != height_;
    if (!anchoring_ && (l != left_ || t != top_)) anchor_ = Anchor::None;
    TwipsGeometry::setGeometryTwips(l, t, w, h);
    if (resized) runResize();
}

void Window::runResize() {
    if (!onResize) return;
    const auto handler = onResize;  // the handler may replace itself
    handler();
}

QSize Window::pixelSize() const { return QSize(std::max(1, toPxX(width_)), std::max(1, toPxY(height_))); }

void Window::centreOnScreen() {
    anchor_ = Anchor::Centre;
    placeByAnchor();
}

void Window::placeOuterBottomAt(float bottom) {
    anchor_ = Anchor::Bottom;
    anchorBottom_ = bottom;
    placeByAnchor();
}

void Window::placeByAnchor() {
    anchoring_ = true;
    switch (anchor_) {
        case Anchor::None: break;
        case Anchor::Centre:
            moveTwips((screenWidthTwips() - outerWidth()) / 2, (screenHeightTwips() - outerHeight()) / 2);
            break;
        case Anchor::Bottom: setTop(anchorBottom_ - outerHeight()); break;
    }
    anchoring_ = false;
}

float Window::outerWidth() const { return width_ + float(frame_.left() + frame_.right()) * twipsPerPixelX(); }
float Window::outerHeight() const { return height_ + float(frame_.top() + frame_.bottom()) * twipsPerPixelY(); }

// The frame becomes known once the window manager has framed the shown window.
void Window::noteFrame() {
    if (!windowHandle() || !isVisible()) return;
    const QMargins m = frameOf(windowHandle());
    if (m == frame_) return;
    frame_ = m;
    if (anchor_ != Anchor::None) placeByAnchor();
}

float Window::shownLeft() const {
    if (!isVisible() || !pendingPlaces_.empty() || pos().x() == desktopPlace().x()) return left_;
    return float(pos().x() - desktopOrigin().x()) * twipsPerPixelX();
}
float Window::shownTop() const {
    if (!isVisible() || !pendingPlaces_.empty() || pos().y() == desktopPlace().y()) return top_;
    return float(pos().y() - desktopOrigin().y()) * twipsPerPixelY();
}

void Window::putBack() {
    if (!isVisible()) return;
    applyGeometry();
    // A window manager that moved the window on its own may not have said so: Qt then holds it
    // for being in place and would ask for nothing.
    const QPoint p = desktopPlace();
    if (pos() == p && windowHandle()) windowHandle()->setFramePosition(p);
}

QPoint Window::desktopPlace() const { return pixelPlace() + desktopOrigin(); }

void Window::applyGeometry() {
    applying_ = true;
    const QSize s = pixelSize();
    // A shown window hears back from the window system later, once per size asked.
    if (isVisible() && s != size()) {
        pending_.push_back(s);
        if (pending_.size() > 16) pending_.erase(pending_.begin());
    }
    // A window manager confirms each place asked, perhaps after newer ones were asked; without
    // one nothing is confirmed, so only the latest places are remembered.
    const QPoint p = desktopPlace();
    if (isVisible()) {
        if (p != pos()) {
            pendingPlaces_.push_back(p);
            if (pendingPlaces_.size() > 64) pendingPlaces_.erase(pendingPlaces_.begin());
        } else if (staleQtPlace_ && windowHandle()) {
            // Qt holds the window for being here already and would send nothing.
            windowHandle()->setFramePosition(p);
        }
        staleQtPlace_ = false;
    }
    move(p);
    resize(s);
    if (border_ != Border::Sizable) setFixedSize(s);
    applying_ = false;
}

void Window::showModal() {
    // The window may be closed or destroyed by any handler or tick while the loop runs:
    // after it nothing of this object is touched unless it still exists.
    QPointer<Window> self(this);
    const Qt::WindowModality before = windowModality();
    if (isVisible()) hide();  // modality changes only while hidden
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    loop_ = &loop;
    show();
    if (self) {
        raise();
        activateWindow();
    }
    if (TestSeam::modal) {
        const auto hook = TestSeam::modal;
        if (self) hook(*this);
        if (self && isVisible()) hide();
    } else if (self && isVisible()) {
        loop.exec();
    }
    if (!self) return;
    loop_ = nullptr;
    if (isVisible()) hide();
    setWindowModality(before);
}

void Window::requestClose() {
    QPointer<Window> self(this);
    bool cancel = false;
    if (onQueryClose) {
        const auto query = onQueryClose;
        query(cancel);
    }
    if (!self || cancel) return;
    hide();
    if (onClosed) {
        const auto closed = onClosed;  // it may destroy this window
        closed();
    }
}

void Window::end() {
    ended_ = true;
    hide();
    deleteLater();
}

void Window::closeEvent(QCloseEvent* e) {
    // The window system's close asks the same question as the close box and then does the same.
    QPointer<Window> self(this);
    bool cancel = false;
    if (onQueryClose) {
        const auto query = onQueryClose;
        query(cancel);
    }
    if (!self) return;
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
    hide();
    if (onClosed) {
        const auto closed = onClosed;
        closed();
    }
}

void Window::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (e->spontaneous()) return;
    if (loop_) loop_->quit();
    returnKeyboard();
}

// A dialog that goes gives the keyboard back to the window that opened it, as the desktop the
// program came from does; without a window manager nobody else would, and keys would go to
// whatever window stands under the pointer.
void Window::returnKeyboard() {
    QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr;
    if (!opener || !opener->isVisible()) return;
    // Qt may not yet know where the window system moved the keyboard: only a third window that
    // has it keeps it.
    QWidget* active = QApplication::activeWindow();
    if (active && active != this && active != opener) return;
    opener->activateWindow();
}

void Window::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (applying_ || !isVisible()) return;
    noteFrame();
    const QPoint p = e->pos();
    auto it = std::find(pendingPlaces_.begin(), pendingPlaces_.end(), p);
    if (it != pendingPlaces_.end()) {
        // An answer to a place asked, perhaps before the last one: that one is still to come.
        pendingPlaces_.erase(pendingPlaces_.begin(), it + 1);
        staleQtPlace_ = p != desktopPlace();
        return;
    }
    // A place of the window system's own (a window manager pulling the window onto a monitor):
    // the window keeps the place the program gave it, where it goes back when the monitors change.
    pendingPlaces_.clear();
    staleQtPlace_ = false;
}

void Window::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (applying_) return;
    noteFrame();
    const QSize s = e->size();
    if (s == pixelSize()) {
        pending_.clear();
        return;
    }
    // A late answer to a size asked before the last one: the last one is still to come.
    auto it = std::find(pending_.begin(), pending_.end(), s);
    if (it != pending_.end()) {
        pending_.erase(pending_.begin(), it + 1);
        return;
    }
    // A size of the window system's own: the window takes it and runs its Resize.
    pending_.clear();
    width_ = s.width() * twipsPerPixelX();
    height_ = s.height() * twipsPerPixelY();
    runResize();
}

void Window::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    noteFrame();
    if (e->spontaneous() || shownOnce_) return;
    // The first show is where the window system gives the window its first size.
    shownOnce_ = true;
    runResize();
}

void Window::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
}

void Window::mousePressEvent(QMouseEvent* e) {
    runMouseHandlers(e, e->position(), onMouseDown, onMouseMove, onMouseUp);
}
void Window::mouseMoveEvent(QMouseEvent* e) { runMouseHandlers(e, e->position(), onMouseDown, onMouseMove, onMouseUp); }
void Window::mouseReleaseEvent(QMouseEvent* e) {
    runMouseHandlers(e, e->position(), onMouseDown, onMouseMove, onMouseUp);
}

bool Window::previewKey(QKeyEvent* e, bool down) { return runKeyHandlers(e, down, onKeyDown, onKeyUp, onKeyPress); }

bool Window::eventFilter(QObject* o, QEvent* e) {
    if (!keyPreview_ || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this) return false;
    // A key goes first to the focused control and then, when ignored, up through its parents;
    // the filter sees every step, so only the first receiver is previewed.
    QWidget* first = focusWidget();
    if (!first) first = this;
    if (w != first && w != QApplication::focusWidget()) return false;
    return previewKey(static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress);
}

void Window::keyPressEvent(QKeyEvent* e) {
    if (keyPreview_) return;  // seen already by the preview filter when a control had the focus
    previewKey(e, true);
}
void Window::keyReleaseEvent(QKeyEvent* e) {
    if (keyPreview_) return;
    previewKey(e, false);
}

}  // namespace platform
