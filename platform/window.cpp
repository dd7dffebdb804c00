#include "window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "controls.h"
#include "screen.h"

namespace platform {

namespace {
std::function<void(Window&)> g_modalHook;

int mouseButtonOf(Qt::MouseButton b) {
    return b == Qt::LeftButton ? LeftButton : b == Qt::RightButton ? RightButton : b == Qt::MiddleButton ? MiddleButton : 0;
}
}  // namespace

void setModalHook(std::function<void(Window&)> hook) { g_modalHook = std::move(hook); }

Window::Window(QWidget* owner) : QWidget(owner, Qt::Window) {
    setMouseTracking(true);
    qApp->installEventFilter(this);
    applyFlags();
    applyGeometry();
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
        case Border::FixedToolWindow: f |= Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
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

void Window::moveTwips(float l, float t, float w, float h) {
    const bool resized = w != width_ || h != height_;
    left_ = l;
    top_ = t;
    width_ = w < 0 ? 0 : w;
    height_ = h < 0 ? 0 : h;
    applyGeometry();
    if (resized && onResize) onResize();
}

void Window::centreOnScreen() {
    moveTwips((screenWidthTwips() - width_) / 2, (screenHeightTwips() - height_) / 2, width_, height_);
}

void Window::applyGeometry() {
    applying_ = true;
    const int w = std::max(1, toPxX(width_)), h = std::max(1, toPxY(height_));
    move(toPxX(left_), toPxY(top_));
    resize(w, h);
    if (border_ != Border::Sizable) setFixedSize(w, h);
    applying_ = false;
}

void Window::showModal() {
    show();
    raise();
    activateWindow();
    if (g_modalHook) {
        QEventLoop dummy;
        loop_ = &dummy;
        g_modalHook(*this);
        loop_ = nullptr;
        if (isVisible()) hide();
        return;
    }
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
}

void Window::requestClose() {
    bool cancel = false;
    if (onQueryClose) onQueryClose(cancel);
    if (cancel) return;
    hide();
    if (onClosed) onClosed();
}

void Window::closeEvent(QCloseEvent* e) {
    // The window system's close asks the same question as the close box.
    bool cancel = false;
    if (onQueryClose) onQueryClose(cancel);
    if (cancel) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
    if (onClosed) onClosed();
}

void Window::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (loop_ && !e->spontaneous()) loop_->quit();
}

void Window::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (applying_ || !isVisible() || border_ != Border::None) return;
    // A frameless window moved by the window system keeps its twips in step.
    left_ = pos().x() * twipsPerPixelX();
    top_ = pos().y() * twipsPerPixelY();
}

void Window::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }

void Window::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
}

void Window::mouse(QMouseEvent* e) {
    MouseArgs a;
    a.shift = shiftOf(e->modifiers());
    a.x = float(e->position().x()) * twipsPerPixelX();
    a.y = float(e->position().y()) * twipsPerPixelY();
    if (e->type() == QEvent::MouseMove) {
        a.button = (e->buttons() & Qt::LeftButton ? LeftButton : 0) | (e->buttons() & Qt::RightButton ? RightButton : 0) |
                   (e->buttons() & Qt::MiddleButton ? MiddleButton : 0);
        if (onMouseMove) onMouseMove(a);
    } else {
        a.button = mouseButtonOf(e->button());
        auto& h = e->type() == QEvent::MouseButtonPress ? onMouseDown : onMouseUp;
        if (h) h(a);
    }
}
void Window::mousePressEvent(QMouseEvent* e) { mouse(e); }
void Window::mouseMoveEvent(QMouseEvent* e) { mouse(e); }
void Window::mouseReleaseEvent(QMouseEvent* e) { mouse(e); }

bool Window::previewKey(QKeyEvent* e, bool down) {
    int code = keyCodeOf(e);
    const int shift = shiftOf(e->modifiers());
    auto& h = down ? onKeyDown : onKeyUp;
    if (h && code) {
        h(code, shift);
        if (code == 0) return true;
    }
    if (down && onKeyPress && !e->text().isEmpty()) {
        int ascii = e->text().at(0).unicode();
        onKeyPress(ascii);
        if (ascii == 0) return true;
    }
    return false;
}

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
