#pragma once
#include <QLineEdit>

#include "control.h"

namespace platform {

// The digit filter of the numeric boxes: key codes 0..57 (control keys, the blank, the
// punctuation below "0" and the digits).
inline bool digitFilterKeeps(int code) { return code >= 0 && code <= 57; }

class InputFilter;

class TextBox : public ControlOf<QLineEdit> {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, const QString& text = {});
    void setText(const QString& t);  // runs onChange when the text changes
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n);  // 0: no limit; binds typing and pasting only
    // The digit filter: typing, typing over a selection, pasting, dropping and composing put
    // only what digitFilterKeeps lets through into the box; a key it drops changes nothing.
    bool digitFilter() const { return digitFilter_; }
    void setDigitFilter(bool on);
    bool locked() const { return locked_; }
    void setLocked(bool l);
    void setAlignment(Align a);
    std::function<void()> onChange;

protected:
    void lookChanged() override;
    bool event(QEvent* e) override;

private:
    InputFilter* filter_;
    int maxLength_ = 0;
    bool digitFilter_ = false;
    bool locked_ = false;
};

}  // namespace platform
