#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>

#include "control.h"

class QButtonGroup;

namespace platform {

class CheckBox : public ControlOf<QCheckBox> {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent, const QString& caption = {});
    int value() const { return value_; }
    void setValue(int v);  // a change runs onClick, as the operator's click does
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    std::function<void()> onClick;

protected:
    void lookChanged() override;

private:
    int value_ = 0;
};

// Option buttons of one container exclude each other: the container's button group holds them.
// Tab reaches every option and the arrow keys move the focus along the tab order, choosing
// nothing (in a group Tab would reach only the chosen option and an arrow key would choose the
// neighbouring one).
class OptionButton : public ControlOf<QRadioButton> {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent, const QString& caption = {});
    bool value() const { return value_; }
    void setValue(bool v);  // setting it on clears its siblings and runs onClick
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    std::function<void()> onClick;

protected:
    void lookChanged() override;
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QButtonGroup* containerGroup() const;  // the container's group, made by its first option button
    bool value_ = false;
};

// A drop-down list whose text is one of its items.
class ComboBox : public ControlOf<QComboBox> {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);
    void addItem(const QString& s);
    void clear();
    int listCount() const { return count(); }
    QString list(int i) const { return itemText(i); }
    int listIndex() const { return currentIndex(); }
    void setListIndex(int i);  // selects the item and runs onClick
    QString text() const;
    void setText(const QString& t);  // an item's text selects it and runs onClick
    std::function<void()> onClick;

protected:
    void lookChanged() override;

private:
    bool quiet_ = false;
};

// The files of a folder whose names match a pattern such as "*.ini", letter case included (the
// name the pattern gives is the name a file is opened by). Every click on an entry clicks.
class FileList : public ControlOf<QListWidget> {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent);
    QString path() const { return path_; }
    void setPath(const QString& p);
    QString pattern() const { return pattern_; }
    void setPattern(const QString& p);
    void refresh();
    int listCount() const { return count(); }
    QString list(int i) const;
    int listIndex() const { return currentRow(); }
    void setListIndex(int i);
    QString fileName() const;  // the selected file's name, empty when none
    std::function<void()> onClick;

protected:
    void lookChanged() override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    bool quiet_ = false;
    int rowAtPress_ = -2;  // the chosen row when the left button went down on the list
};

}  // namespace platform
