#pragma once
#include "control.h"

namespace platform {

// A container; children take it as their parent and use its coordinates. Ours, not QGroupBox:
// its caption and rule are drawn in the frame's own colours and font, not the style's.
class Frame : public ControlOf<QWidget> {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent, const QString& caption = {});
    QString caption() const { return caption_; }
    void setCaption(const QString& c);
    bool border() const { return border_; }
    void setBorder(bool b);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    bool border_ = true;
};

// A rectangle with a border (width in pixels) and an optional solid fill (Qt has no shape widget).
// Like a drawn shape it takes no mouse input: the container gets it.
class Shape : public ControlOf<QWidget> {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& c);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int px);
    bool filled() const { return filled_; }
    void setFilled(bool f);
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor borderColor_ = Qt::black;
    int borderWidth_ = 1;
    bool filled_ = false;
    QColor fillColor_ = Qt::black;
};

// A straight line between two points of its container (twips). Takes no mouse input (Qt has no
// line widget but a frame's horizontal or vertical rule).
class Line : public ControlOf<QWidget> {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);
    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    void setX1(float v) { setPoints(v, y1_, x2_, y2_); }
    void setY1(float v) { setPoints(x1_, v, x2_, y2_); }
    void setX2(float v) { setPoints(x1_, y1_, v, y2_); }
    void setY2(float v) { setPoints(x1_, y1_, x2_, v); }
    void setPoints(float x1, float y1, float x2, float y2);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& c);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int px);

protected:
    void applyGeometry() override;
    void paintEvent(QPaintEvent*) override;

private:
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor borderColor_ = Qt::black;
    int borderWidth_ = 1;
};

}  // namespace platform
