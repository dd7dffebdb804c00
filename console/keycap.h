#pragma once
// A key of the key-map page: a key cap drawn by the program itself, with its tool tip.
#include <QImage>

#include "platform/controls.h"

namespace console {

class KeyCap : public platform::ControlOf<QWidget> {
public:
    // `key` is the text on the cap ("F5", "W", "空格"); the size is in twips.
    KeyCap(QWidget* parent, const QString& key, float widthTwips, float heightTwips);
    QString key() const { return key_; }
    const QImage& image() const { return image_; }

    // The cap as a picture of w x h pixels.
    static QImage draw(const QString& key, int w, int h);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QString key_;
    QImage image_;
};

}  // namespace console
