#pragma once
#include <vector>

#include "control.h"

namespace platform {

// A label that sizes itself to its caption unless told otherwise. Ours, not QLabel: the size
// covers the ink of the glyphs as drawn, so no stroke is cut at any size.
class Label : public ControlOf<QWidget> {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = {});
    QString caption() const { return caption_; }
    void setCaption(const QString& c);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool a);
    Align alignment() const { return align_; }
    void setAlignment(Align a);
    bool wordWrap() const { return wrap_; }
    void setWordWrap(bool w);
    void setGeometryTwips(float l, float t, float w, float h) override;
    // The lines of the caption where the label draws them: in the line box of its face, the
    // first at the label's top. An autosizing label's widget reaches above its top where the
    // ink of the stand-in drawing it does.
    std::vector<PlacedLine> captionLines() const;

protected:
    void lookChanged() override;
    void applyGeometry() override;
    void paintEvent(QPaintEvent*) override;
    QPoint widgetOffset() const override { return QPoint(0, -lift_); }

private:
    void remeasure();
    QString caption_;
    bool autoSize_ = true;
    Align align_ = Align::Left;
    bool wrap_ = false;
    int lift_ = 0;  // pixels the widget of an autosizing label stands above its top
};

}  // namespace platform
