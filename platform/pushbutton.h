#pragma once
#include "control.h"

namespace platform {

// A push button: clicks on a left-button release inside, on Enter key-down and on Space key-up.
// Ours because a Qt button clicks on Space-up only after a Space-down, on Enter only as a default;
// a QAbstractButton inside paints the face and is the button accessibility sees.
class PushButton : public ControlOf<QWidget> {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent, const QString& caption = {});
    QString caption() const { return caption_; }
    void setCaption(const QString& c);
    std::function<void()> onClick;
    void click();  // what the operator's click does

protected:
    void lookChanged() override;
    void applyGeometry() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    class Face;
    QString caption_;
    bool pressed_ = false;  // the left button went down on it and is not up yet
    Face* face_ = nullptr;
};

// A push button at its design place, in twips inside its container; a valid back colour paints
// its face, without one it keeps the standard face.
PushButton* button(QWidget* parent, const QString& caption, float l, float t, float w, float h,
                   const QColor& back = QColor());

}  // namespace platform
