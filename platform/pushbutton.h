#pragma once
#include <QPushButton>

#include "control.h"

namespace platform {

// A push button: clicks on a left-button release inside, on Enter key-down and on Space key-up.
// Its own mouse and key handlers because a Qt button clicks on Space-up only after a Space-down,
// on Enter only as a default; it paints its own face, in its own colours.
class PushButton : public ControlOf<QPushButton> {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent, const QString& caption = {});
    QString caption() const { return caption_; }
    void setCaption(const QString& c);
    std::function<void()> onClick;
    void click();  // what the operator's click does

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    QString caption_;
    bool pressed_ = false;  // the left button went down on it and is not up yet
};

// A push button at its design place, in twips inside its container; a valid back colour paints
// its face, without one it keeps the standard face.
PushButton* button(QWidget* parent, const QString& caption, float l, float t, float w, float h,
                   const QColor& back = QColor());

}  // namespace platform
