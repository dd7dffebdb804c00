#pragma once
#include <QStringList>

#include "control.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;

namespace platform {

class CheckBox : public ControlOf<QWidget> {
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
class OptionButton : public ControlOf<QWidget> {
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
class ComboBox : public ControlOf<QWidget> {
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

// The files of a folder whose names match a pattern such as "*.ini", letter case included (the
// name the pattern gives is the name a file is opened by). Every click on an entry clicks.
class FileList : public ControlOf<QWidget> {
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

}  // namespace platform
