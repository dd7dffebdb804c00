#include "bars.h"

#include <QLabel>

namespace platform {

// ---- TabStrip ----

TabStrip::TabStrip(QWidget* parent) : ControlOf(parent, Sight::First) {
    // Every click on the strip gives it the focus, on the chosen tab too: its got-focus runs.
    setFocusPolicy(Qt::ClickFocus);
    setDrawBase(true);
    QObject::connect(this, &QTabBar::currentChanged, this, [this](int) {
        if (!quiet_ && onClick) onClick();
    });
    lookChanged();
    applyGeometry();
}
void TabStrip::addTab(const QString& key, const QString& caption) {
    quiet_ = true;
    keys_ << key;
    QTabBar::addTab(caption);
    quiet_ = false;
}
QString TabStrip::key(int i) const { return keys_.value(i); }
QString TabStrip::selectedKey() const { return key(selectedIndex()); }
void TabStrip::select(int i) {
    if (i < 0 || i >= count()) return;
    quiet_ = true;
    setCurrentIndex(i);
    quiet_ = false;
    if (onClick) onClick();
}

// ---- StatusBar ----

StatusBar::StatusBar(QWidget* parent, int panels) : ControlOf(parent) {
    back_ = QColor(0xF0, 0xF0, 0xF0);
    setSizeGripEnabled(false);
    setStyleSheet(QStringLiteral("QStatusBar::item { border: 1px solid #A0A0A0; }"));
    // The bar's own spacing would put the frames off the right edge (and a pixel low: see below).
    setContentsMargins(1, 0, 3, 0);
    for (int i = 0; i < std::max(1, panels); ++i) {
        auto* l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setIndent(2);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // equal panels whatever they say
        // The presses reach the bar's own mouse handlers (the console is dragged by its bar).
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        addWidget(l, 1);
        panels_.push_back(l);
    }
    lookChanged();
    applyGeometry();
}
QString StatusBar::panelText(int i) const {
    if (i < 1 || i > panelCount()) return {};
    return panels_[i - 1]->text();
}
void StatusBar::setPanelText(int i, const QString& t) {
    if (i < 1 || i > panelCount()) return;
    panels_[i - 1]->setText(t);
}
bool StatusBar::event(QEvent* e) {
    const bool done = ControlOf::event(e);
    // The style sheet's polish when the bar is first shown sets the palette anew.
    if (e->type() == QEvent::Polish) lookChanged();
    return done;
}
void StatusBar::applyGeometry() {
    // A pixel up, that row hidden: the frames' tops on row 1.
    const QRect r = pixelEdges();
    const int w = std::max(0, r.width()), h = std::max(0, r.height());
    setGeometry(r.x(), r.y() - 1, w, h + 1);
    setMask(QRegion(0, 1, w, h));
}
void StatusBar::lookChanged() {
    ControlOf::lookChanged();
    applyLook(this);
    setAutoFillBackground(!transparent_);
    for (QLabel* l : panels_) applyLook(l);
}

}  // namespace platform
