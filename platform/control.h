#pragma once
#include <QEvent>
#include <QWidget>
#include <functional>

#include "faces.h"
#include "twipsgeometry.h"
#include "types.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;

namespace platform {

// What every control is, whichever Qt widget it is: properties kept as state (twips geometry,
// colours, font, visibility, enabled) and reflected onto its widget, plus the mouse, key and
// focus handlers. Not a QObject: the control is one through its widget (ControlOf below), and
// code that handles any control takes a Control*.
class Control : public TwipsGeometry {
public:
    ~Control() override = default;
    QWidget* widget() { return self_; }
    const QWidget* widget() const { return self_; }

    bool visible() const { return visible_; }
    virtual void setVisible(bool v) = 0;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Drawn as not taking input: disabled itself or held by a disabled container.
    bool drawnDisabled() const;

    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor& c);
    QColor backColor() const { return back_; }
    void setBackColor(const QColor& c);
    bool backTransparent() const { return transparent_; }
    void setBackTransparent(bool t);

    const Font& fontSpec() const { return font_; }
    void setFontSpec(const Font& f);
    QString fontName() const { return font_.name; }
    void setFontName(const QString& n);
    float fontSize() const { return font_.size; }
    void setFontSize(float pt);
    bool fontBold() const { return font_.bold; }
    void setFontBold(bool b);
    bool fontUnderline() const { return font_.underline; }
    void setFontUnderline(bool u);

    void focus();               // give this control the keyboard focus
    void zorder(int position);  // 0: in front of its siblings, 1: behind them

    std::function<void(const MouseArgs&)> onMouseDown, onMouseMove, onMouseUp;
    std::function<void(int&keyCode, int shift)> onKeyDown, onKeyUp;  // keyCode = 0 consumes
    std::function<void(int& keyAscii)> onKeyPress;                   // keyAscii = 0 consumes
    std::function<void()> onGotFocus, onLostFocus;

protected:
    explicit Control(QWidget* self);
    virtual void lookChanged();  // colours, font or enabled state changed
    void applyGeometry() override;
    void paintBackground(QPainter& p);
    // The widget's colours and font: fore and back colours in every role a widget paints with,
    // the text of a disabled control in the desktop's disabled grey.
    void applyLook(QWidget* w) const;
    // Where the widget's top-left stands from the control's place, in pixels; the mouse
    // handlers take points from the control's place.
    virtual QPoint widgetOffset() const { return {}; }
    // Runs the handlers; true when the key was consumed.
    bool dispatchKey(QKeyEvent* e, bool down);
    void dispatchMouse(QMouseEvent* e);
    void gotFocus();
    void lostFocus();
    // The handlers' sight of an event before the Qt widget has it; true when they consumed it.
    bool preview(QEvent* e);
    // An event the Qt widget of a Sight::First control passes on: the handlers see it again, as
    // the control's own; the control keeps a mouse event, and a key they consume.
    void keep(QMouseEvent* e);
    void keep(QKeyEvent* e, bool down);

    bool visible_ = true;
    bool enabled_ = true;
    QColor fore_ = Qt::black;
    QColor back_ = QColor(0xEC, 0xEB, 0xE7);
    bool transparent_ = false;
    Font font_;

private:
    QWidget* self_;
};

// How a control's handlers see its events.
enum class Sight {
    // As a plain widget of ours: the handlers act on the events it is sent while enabled, and
    // it keeps the mouse events it is sent.
    Own,
    // As the Qt widget's observer: the handlers see each event first, enabled or not, and the
    // Qt widget then does its own with it (a key they consume excepted); what it passes on
    // they see again (keep).
    First,
};

// A control that is the Qt widget W, with the twips geometry, the look and the handlers.
template <class W>
class ControlOf : public W, public Control {
public:
    using Control::height;
    using Control::setEnabled;
    using Control::width;
    void setVisible(bool v) override {
        visible_ = v;
        W::setVisible(v);
    }

protected:
    explicit ControlOf(QWidget* parent, Sight sight = Sight::Own) : W(parent), Control(this), sight_(sight) {
        W::setMouseTracking(true);
        applyGeometry();
        W::setVisible(true);
    }

    bool event(QEvent* e) override {
        if (sight_ == Sight::First && preview(e)) return true;
        return W::event(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        mouse(e, [&] { W::mousePressEvent(e); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        mouse(e, [&] { W::mouseMoveEvent(e); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        mouse(e, [&] { W::mouseReleaseEvent(e); });
    }
    void keyPressEvent(QKeyEvent* e) override {
        key(e, true, [&] { W::keyPressEvent(e); });
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        key(e, false, [&] { W::keyReleaseEvent(e); });
    }
    void focusInEvent(QFocusEvent* e) override {
        W::focusInEvent(e);
        if (sight_ == Sight::First) return;
        W::update();
        gotFocus();
    }
    void focusOutEvent(QFocusEvent* e) override {
        W::focusOutEvent(e);
        if (sight_ == Sight::First) return;
        W::update();
        lostFocus();
    }

private:
    template <class QtHandler>
    void mouse(QMouseEvent* e, QtHandler qt) {
        if (sight_ == Sight::Own) return dispatchMouse(e);
        qt();
        keep(e);
    }
    template <class QtHandler>
    void key(QKeyEvent* e, bool down, QtHandler qt) {
        if (sight_ == Sight::First) {
            qt();
            keep(e, down);
        } else if (!dispatchKey(e, down)) {
            qt();
        }
    }
    const Sight sight_;
};

}  // namespace platform
