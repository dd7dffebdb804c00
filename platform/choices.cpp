#include "choices.h"

#include <QButtonGroup>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

// ---- CheckBox ----

CheckBox::CheckBox(QWidget* parent, const QString& caption) : ControlOf(parent, Sight::First) {
    setText(caption);
    QObject::connect(this, &QCheckBox::clicked, this, [this](bool on) {
        value_ = on ? 1 : 0;
        if (onClick) onClick();
    });
    lookChanged();
    applyGeometry();
}

void CheckBox::setValue(int v) {
    v = v ? 1 : 0;
    if (v == value_) return;
    value_ = v;
    setChecked(v == 1);
    if (onClick) onClick();
}
void CheckBox::lookChanged() {
    ControlOf::lookChanged();
    applyLook(this);
    setAutoFillBackground(!transparent_);
}

// ---- OptionButton ----

OptionButton::OptionButton(QWidget* parent, const QString& caption) : ControlOf(parent, Sight::First) {
    setText(caption);
    setAutoExclusive(false);  // the options of a container are siblings of other controls: the group excludes
    if (QButtonGroup* g = containerGroup()) g->addButton(this);
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) value_ = false;  // another option of the group was chosen
    });
    QObject::connect(this, &QRadioButton::clicked, this, [this] {
        if (!value_) {
            setValue(true);
            return;
        }
        if (onClick) {  // a click on the chosen option keeps it chosen and clicks once
            const auto click = onClick;
            click();
        }
    });
    lookChanged();
    applyGeometry();
}

QButtonGroup* OptionButton::containerGroup() const {
    QWidget* box = parentWidget();
    if (!box) return nullptr;
    static const QString name = QStringLiteral("platform::OptionButton group");
    auto* g = box->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (!g) {
        g = new QButtonGroup(box);
        g->setObjectName(name);
    }
    return g;
}

void OptionButton::focusInEvent(QFocusEvent* e) {
    ControlOf::focusInEvent(e);  // takes the tab stop from the other options of the group
    if (group())
        for (QAbstractButton* b : group()->buttons())
            b->setFocusPolicy(Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus));
}
void OptionButton::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: focusNextPrevChild(false); return;
        case Qt::Key_Right:
        case Qt::Key_Down: focusNextPrevChild(true); return;
        default: ControlOf::keyPressEvent(e);
    }
}

void OptionButton::setValue(bool v) {
    const bool change = v != value_;
    value_ = v;
    if (v) {
        setChecked(true);  // the group clears the option chosen before
    } else if (isChecked()) {
        // An exclusive group keeps its chosen button checked: no option is chosen now.
        QButtonGroup* g = group();
        if (g) g->setExclusive(false);
        setChecked(false);
        if (g) g->setExclusive(true);
    }
    if (change && v && onClick) onClick();
}
void OptionButton::lookChanged() {
    ControlOf::lookChanged();
    applyLook(this);
    setAutoFillBackground(!transparent_);
}

// ---- ComboBox ----

ComboBox::ComboBox(QWidget* parent) : ControlOf(parent, Sight::First) {
    back_ = Qt::white;
    QObject::connect(this, &QComboBox::activated, this, [this](int) {
        if (!quiet_ && onClick) onClick();
    });
    lookChanged();
    applyGeometry();
}

void ComboBox::addItem(const QString& s) {
    quiet_ = true;
    const bool none = currentIndex() < 0;
    QComboBox::addItem(s);
    if (none) setCurrentIndex(-1);  // adding an item selects nothing
    quiet_ = false;
}
void ComboBox::clear() {
    quiet_ = true;
    QComboBox::clear();
    quiet_ = false;
}
void ComboBox::setListIndex(int i) {
    if (i < -1 || i >= count()) return;
    quiet_ = true;
    setCurrentIndex(i);
    quiet_ = false;
    if (onClick) onClick();
}
QString ComboBox::text() const { return currentIndex() < 0 ? QString() : currentText(); }
void ComboBox::setText(const QString& t) {
    const int i = findText(t, Qt::MatchExactly);
    if (i >= 0) setListIndex(i);  // a text that is no item is refused
}
void ComboBox::lookChanged() {
    ControlOf::lookChanged();
    applyLook(this);
}

// ---- FileList ----

FileList::FileList(QWidget* parent) : ControlOf(parent, Sight::First) {
    back_ = Qt::white;
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!quiet_ && onClick) onClick();
    });
    // A click on the entry that is chosen already changes no row, and is a click all the same.
    QObject::connect(this, &QListWidget::clicked, this, [this](const QModelIndex& i) {
        if (i.row() == rowAtPress_ && !quiet_ && onClick) onClick();
    });
    lookChanged();
    applyGeometry();
}
void FileList::mousePressEvent(QMouseEvent* e) {
    // Only the presses on the entries come here (the list's viewport passes them on).
    rowAtPress_ = e->button() == Qt::LeftButton ? currentRow() : -2;
    ControlOf::mousePressEvent(e);
}
void FileList::setPath(const QString& p) {
    path_ = p;
    refresh();
}
void FileList::setPattern(const QString& p) {
    pattern_ = p;
    refresh();
}
void FileList::refresh() {
    quiet_ = true;
    QListWidget::clear();
    const QStringList names = QDir(path_).entryList(pattern_.split(';', Qt::SkipEmptyParts),
                                                    QDir::Files | QDir::CaseSensitive, QDir::Name | QDir::IgnoreCase);
    addItems(names);
    setCurrentRow(-1);
    quiet_ = false;
}
QString FileList::list(int i) const {
    auto* it = item(i);
    return it ? it->text() : QString();
}
void FileList::setListIndex(int i) {
    if (i < -1 || i >= count()) return;
    setCurrentRow(i);
}
QString FileList::fileName() const { return list(listIndex()); }
void FileList::lookChanged() {
    ControlOf::lookChanged();
    applyLook(this);
}

}  // namespace platform
