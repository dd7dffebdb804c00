#include "bars.h"

#include <QLabel>
#include <QStatusBar>
#include <QTabBar>

namespace platform {

TabStrip::TabStrip(QWidget* parent) : ControlOf(parent), bar_(new QTabBar(this)) {
    // Every click on the strip gives it the focus, on the chosen tab too: its got-focus runs.
    bar_->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(bar_);
    bar_->setDrawBase(true);
    adopt(bar_);
    QObject::connect(bar_, &QTabBar::currentChanged, [this](int) {
        if (!quiet_ && onClick) onClick();
    });
    lookChanged();
    applyGeometry();
}
void TabStrip::addTab(const QString& key, const QString& caption) {
    quiet_ = true;
    keys_ << key;
    bar_->addTab(caption);
    quiet_ = false;
}
int TabStrip::count() const { return bar_->count(); }
QString TabStrip::key(int i) const { return keys_.value(i); }
int TabStrip::selectedIndex() const { return bar_->currentIndex(); }
QString TabStrip::selectedKey() const { return key(selectedIndex()); }
void TabStrip::select(int i) {
    if (i < 0 || i >= bar_->count()) return;
    quiet_ = true;
    bar_->setCurrentIndex(i);
    quiet_ = false;
    if (onClick) onClick();
}
void TabStrip::lookChanged() {
    ControlOf::lookChanged();
    bar_->setFont(qtFont(font_));
}
void TabStrip::applyGeometry() {
    ControlOf::applyGeometry();
    if (bar_) bar_->setGeometry(0, 0, QWidget::width(), std::min(QWidget::height(), bar_->sizeHint().height()));
}

// ---- StatusBar ----

StatusBar::StatusBar(QWidget* parent, int panels) : ControlOf(parent), bar_(new QStatusBar(this)) {
    back_ = QColor(0xF0, 0xF0, 0xF0);
    bar_->setSizeGripEnabled(false);
    // The presses reach the control's own mouse handlers (the console is dragged by its bar).
    bar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar_->setStyleSheet(QStringLiteral("QStatusBar::item { border: 1px solid #A0A0A0; }"));
    // The bar's own spacing would put the frames off the right edge (and a pixel low: see below).
    bar_->setContentsMargins(1, 0, 3, 0);
    for (int i = 0; i < std::max(1, panels); ++i) {
        auto* l = new QLabel(bar_);
        l->setTextFormat(Qt::PlainText);
        l->setIndent(2);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // equal panels whatever they say
        bar_->addWidget(l, 1);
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
void StatusBar::lookChanged() {
    ControlOf::lookChanged();
    if (!bar_) return;
    applyLook(bar_);
    bar_->setAutoFillBackground(!transparent_);
    for (QLabel* l : panels_) {
        applyLook(l);
    }
}
void StatusBar::applyGeometry() {
    ControlOf::applyGeometry();
    if (bar_) bar_->setGeometry(rect().adjusted(0, -1, 0, 0));  // a pixel up: the frames' tops on row 1
}

}  // namespace platform
