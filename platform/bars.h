#pragma once
#include <QStatusBar>
#include <QStringList>
#include <QTabBar>
#include <vector>

#include "control.h"

class QLabel;

namespace platform {

// A tab bar whose tabs have keys.
class TabStrip : public ControlOf<QTabBar> {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent);
    void addTab(const QString& key, const QString& caption);
    QString key(int i) const;
    int selectedIndex() const { return currentIndex(); }
    void select(int i);  // runs onClick
    QString selectedKey() const;
    std::function<void()> onClick;

private:
    QStringList keys_;
    bool quiet_ = false;
};

// A QStatusBar with one label per panel, the panels of equal width.
class StatusBar : public ControlOf<QStatusBar> {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent, int panels = 2);
    QString panelText(int i) const;  // panels count from 1
    void setPanelText(int i, const QString& t);
    int panelCount() const { return int(panels_.size()); }

protected:
    void lookChanged() override;
    bool event(QEvent* e) override;
    void applyGeometry() override;
    QPoint widgetOffset() const override { return QPoint(0, -1); }

private:
    std::vector<QLabel*> panels_;
};

}  // namespace platform
