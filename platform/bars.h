#pragma once
#include <QStringList>
#include <vector>

#include "control.h"

class QLabel;
class QStatusBar;
class QTabBar;

namespace platform {

class TabStrip : public ControlOf<QWidget> {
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
class StatusBar : public ControlOf<QWidget> {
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

}  // namespace platform
