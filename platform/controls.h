#pragma once
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "faces.h"
#include "twipsgeometry.h"
#include "types.h"

class QLineEdit;
class QCheckBox;
class QRadioButton;
class QButtonGroup;
class QStatusBar;
class QLabel;
class QComboBox;
class QListWidget;
class QTabBar;

namespace platform {

// Base of every control: properties kept as state (twips geometry, colours, font, visibility,
// enabled) and reflected onto the Qt widget, plus the mouse, key and focus events.
class Control : public QWidget, public TwipsGeometry {
    Q_OBJECT
public:
    explicit Control(QWidget* parent);

    // Geometry in twips, relative to the container.
    using TwipsGeometry::height;
    using TwipsGeometry::width;

    bool visible() const { return visible_; }
    void setVisible(bool v) override;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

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

    void focus();  // give this control the keyboard focus
    void zorder(int position);  // 0: in front of its siblings, 1: behind them

    std::function<void(const MouseArgs&)> onMouseDown, onMouseMove, onMouseUp;
    std::function<void(int& keyCode, int shift)> onKeyDown, onKeyUp;  // keyCode = 0 consumes
    std::function<void(int& keyAscii)> onKeyPress;                     // keyAscii = 0 consumes
    std::function<void()> onGotFocus, onLostFocus;

    // Forward the mouse, key and focus events of an inner Qt widget to this control.
    void adopt(QWidget* inner);

protected:
    virtual void lookChanged();  // colours or font changed
    void applyGeometry() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintBackground(QPainter& p);
    // Where the widget's top-left stands from the control's place, in pixels; the mouse
    // handlers take points from the control's place.
    virtual QPoint widgetOffset() const { return {}; }
    // Runs the handlers; true when the key was consumed.
    bool dispatchKey(QKeyEvent* e, bool down);
    bool dispatchMouse(QMouseEvent* e, QWidget* from);

    bool visible_ = true;
    bool enabled_ = true;
    QColor fore_ = Qt::black;
    QColor back_ = QColor(0xEC, 0xEB, 0xE7);
    bool transparent_ = false;
    Font font_;
};

// A label that sizes itself to its caption unless told otherwise. Ours, not QLabel: the size
// covers the ink of the glyphs as drawn, so no stroke is cut at any size.
class Label : public Control {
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

// The digit filter of the numeric boxes: key codes 0..57 (control keys, the blank, the
// punctuation below "0" and the digits).
inline bool digitFilterKeeps(int code) { return code >= 0 && code <= 57; }

class InputFilter;

class TextBox : public Control {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, const QString& text = {});
    QString text() const;
    void setText(const QString& t);  // runs onChange when the text changes
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n);        // 0: no limit; binds typing and pasting only
    // The digit filter: typing, typing over a selection, pasting, dropping and composing put
    // only what digitFilterKeeps lets through into the box; a key it drops changes nothing.
    bool digitFilter() const { return digitFilter_; }
    void setDigitFilter(bool on);
    bool locked() const { return locked_; }
    void setLocked(bool l);
    void setAlignment(Align a);
    void selectAll();
    QLineEdit* edit() const { return edit_; }
    std::function<void()> onChange;

protected:
    void lookChanged() override;
    void applyGeometry() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* edit_;
    InputFilter* filter_;
    int maxLength_ = 0;
    bool digitFilter_ = false;
    bool locked_ = false;
};

class CheckBox : public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent, const QString& caption = {});
    int value() const { return value_; }
    void setValue(int v);  // a change runs onClick, as the operator's click does
    QString caption() const;
    void setCaption(const QString& c);
    std::function<void()> onClick;

protected:
    void lookChanged() override;
    void applyGeometry() override;

private:
    QCheckBox* box_;
    int value_ = 0;
};

// Option buttons of one container exclude each other: the container's button group holds them.
class OptionButton : public Control {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent, const QString& caption = {});
    bool value() const { return value_; }
    void setValue(bool v);  // setting it on clears its siblings and runs onClick
    QString caption() const;
    void setCaption(const QString& c);
    std::function<void()> onClick;

protected:
    void lookChanged() override;
    void applyGeometry() override;

private:
    QButtonGroup* group() const;  // the container's group, made by its first option button
    QRadioButton* radio_;
    bool value_ = false;
};

// A drop-down list whose text is one of its items.
class ComboBox : public Control {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);
    void addItem(const QString& s);
    void clear();
    int listCount() const;
    QString list(int i) const;
    int listIndex() const;
    void setListIndex(int i);        // selects the item and runs onClick
    QString text() const;
    void setText(const QString& t);  // an item's text selects it and runs onClick
    std::function<void()> onClick;

protected:
    void lookChanged() override;
    void applyGeometry() override;

private:
    QComboBox* combo_;
    bool quiet_ = false;
};

// A container; children take it as their parent and use its coordinates. Ours, not QGroupBox:
// its caption and rule are drawn in the frame's own colours and font, not the style's.
class Frame : public Control {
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
class Shape : public Control {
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
class Line : public Control {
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

// The files of a folder whose names match a pattern such as "*.ini", letter case included (the
// name the pattern gives is the name a file is opened by). Every click on an entry clicks.
class FileList : public Control {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent);
    QString path() const { return path_; }
    void setPath(const QString& p);
    QString pattern() const { return pattern_; }
    void setPattern(const QString& p);
    void refresh();
    int listCount() const;
    QString list(int i) const;
    int listIndex() const;
    void setListIndex(int i);
    QString fileName() const;  // the selected file's name, empty when none
    std::function<void()> onClick;

protected:
    void lookChanged() override;
    void applyGeometry() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QListWidget* list_;
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    bool quiet_ = false;
    int rowAtPress_ = -2;  // the chosen row when the left button went down on the list
};

// A push button: clicks on a left-button release inside, on Enter key-down and on Space key-up.
// Ours because a Qt button clicks on Space-up only after a Space-down, on Enter only as a default;
// a QAbstractButton inside paints the face and is the button accessibility sees.
class PushButton : public Control {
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

class TabStrip : public Control {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent);
    void addTab(const QString& key, const QString& caption);
    int count() const;
    QString key(int i) const;
    int selectedIndex() const;
    void select(int i);  // runs onClick
    QString selectedKey() const;
    std::function<void()> onClick;

protected:
    void lookChanged() override;
    void applyGeometry() override;

private:
    QTabBar* bar_;
    QStringList keys_;
    bool quiet_ = false;
};

// A QStatusBar with one label per panel, the panels of equal width.
class StatusBar : public Control {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent, int panels = 2);
    QString panelText(int i) const;  // panels count from 1
    void setPanelText(int i, const QString& t);
    int panelCount() const { return int(panels_.size()); }

protected:
    void lookChanged() override;
    void applyGeometry() override;

private:
    QStatusBar* bar_ = nullptr;
    std::vector<QLabel*> panels_;
};

// A picture from an image file, stretched to its box; only its tool tip is interactive. Ours, not
// QLabel: a scaled QLabel smooths the picture, this draws it as it is stretched.
class Picture : public Control {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);
    void load(const QString& file);
    const QPixmap& pixmap() const { return pix_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap pix_;
};

// Key code of a Qt key event in the numbers key handlers use.
int keyCodeOf(const QKeyEvent* e);
int shiftOf(Qt::KeyboardModifiers m);

}  // namespace platform
