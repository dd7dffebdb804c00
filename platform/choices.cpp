#include "choices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>

namespace platform {

CheckBox::CheckBox(QWidget* parent, const QString& caption) : ControlOf(parent), box_(new QCheckBox(caption, this)) {
    setFocusProxy(box_);
    adopt(box_);
    QObject::connect(box_, &QCheckBox::clicked, [this](bool on) {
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
    box_->setChecked(v == 1);
    if (onClick) onClick();
}
QString CheckBox::caption() const { return box_->text(); }
void CheckBox::setCaption(const QString& c) { box_->setText(c); }
void CheckBox::lookChanged() {
    ControlOf::lookChanged();
    applyLook(box_);
    box_->setAutoFillBackground(!transparent_);
}
void CheckBox::applyGeometry() {
    ControlOf::applyGeometry();
    if (box_) box_->setGeometry(rect());
}

// ---- OptionButton ----

namespace {
// An option of a group that keeps the keys of an option alone: Tab reaches every option and the
// arrow keys move the focus along the tab order, choosing nothing (in a group Tab would reach
// only the chosen option and an arrow key would choose the neighbouring one).
class OptionRadio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent* e) override {
        QRadioButton::focusInEvent(e);  // takes the tab stop from the other options of the group
        if (group())
            for (QAbstractButton* b : group()->buttons()) b->setFocusPolicy(Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus));
    }
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up: focusNextPrevChild(false); return;
            case Qt::Key_Right:
            case Qt::Key_Down: focusNextPrevChild(true); return;
            default: QRadioButton::keyPressEvent(e);
        }
    }
};
}  // namespace

OptionButton::OptionButton(QWidget* parent, const QString& caption)
    : ControlOf(parent), radio_(new OptionRadio(caption, this)) {
    radio_->setAutoExclusive(false);  // the radio buttons sit in controls of their own: the group excludes
    if (QButtonGroup* g = group()) g->addButton(radio_);
    setFocusProxy(radio_);
    adopt(radio_);
    QObject::connect(radio_, &QRadioButton::toggled, [this](bool on) {
        if (!on) value_ = false;  // another option of the group was chosen
    });
    QObject::connect(radio_, &QRadioButton::clicked, [this] {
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

QButtonGroup* OptionButton::group() const {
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

void OptionButton::setValue(bool v) {
    const bool change = v != value_;
    value_ = v;
    if (v) {
        radio_->setChecked(true);  // the group clears the option chosen before
    } else if (radio_->isChecked()) {
        // An exclusive group keeps its chosen button checked: no option is chosen now.
        QButtonGroup* g = radio_->group();
        if (g) g->setExclusive(false);
        radio_->setChecked(false);
        if (g) g->setExclusive(true);
    }
    if (change && v && onClick) onClick();
}
QString OptionButton::caption() const { return radio_->text(); }
void OptionButton::setCaption(const QString& c) { radio_->setText(c); }
void OptionButton::lookChanged() {
    ControlOf::lookChanged();
    applyLook(radio_);
    radio_->setAutoFillBackground(!transparent_);
}
void OptionButton::applyGeometry() {
    ControlOf::applyGeometry();
    if (radio_) radio_->setGeometry(rect());
}

// ---- ComboBox ----

ComboBox::ComboBox(QWidget* parent) : ControlOf(parent), combo_(new QComboBox(this)) {
    back_ = Qt::white;
    setFocusProxy(combo_);
    adopt(combo_);
    QObject::connect(combo_, &QComboBox::activated, [this](int) {
        if (!quiet_ && onClick) onClick();
    });
    lookChanged();
    applyGeometry();
}

void ComboBox::addItem(const QString& s) {
    quiet_ = true;
    const bool none = combo_->currentIndex() < 0;
    combo_->addItem(s);
    if (none) combo_->setCurrentIndex(-1);  // adding an item selects nothing
    quiet_ = false;
}
void ComboBox::clear() {
    quiet_ = true;
    combo_->clear();
    quiet_ = false;
}
int ComboBox::listCount() const { return combo_->count(); }
QString ComboBox::list(int i) const { return combo_->itemText(i); }
int ComboBox::listIndex() const { return combo_->currentIndex(); }
void ComboBox::setListIndex(int i) {
    if (i < -1 || i >= combo_->count()) return;
    quiet_ = true;
    combo_->setCurrentIndex(i);
    quiet_ = false;
    if (onClick) onClick();
}
QString ComboBox::text() const { return combo_->currentIndex() < 0 ? QString() : combo_->currentText(); }
void ComboBox::setText(const QString& t) {
    const int i = combo_->findText(t, Qt::MatchExactly);
    if (i >= 0) setListIndex(i);  // a text that is no item is refused
}
void ComboBox::lookChanged() {
    ControlOf::lookChanged();
    applyLook(combo_);
}
void ComboBox::applyGeometry() {
    ControlOf::applyGeometry();
    if (combo_) combo_->setGeometry(rect());
}

FileList::FileList(QWidget* parent) : ControlOf(parent), list_(new QListWidget(this)) {
    back_ = Qt::white;
    setFocusProxy(list_);
    adopt(list_);
    QObject::connect(list_, &QListWidget::currentRowChanged, [this](int) {
        if (!quiet_ && onClick) onClick();
    });
    // A click on the entry that is chosen already changes no row, and is a click all the same.
    list_->viewport()->installEventFilter(this);
    QObject::connect(list_, &QListWidget::clicked, [this](const QModelIndex& i) {
        if (i.row() == rowAtPress_ && !quiet_ && onClick) onClick();
    });
    lookChanged();
    applyGeometry();
}
bool FileList::eventFilter(QObject* o, QEvent* e) {
    if (o == list_->viewport()) {
        if (e->type() == QEvent::MouseButtonPress)
            rowAtPress_ = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton ? list_->currentRow() : -2;
        return false;
    }
    return ControlOf::eventFilter(o, e);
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
    list_->clear();
    const QStringList names =
        QDir(path_).entryList(pattern_.split(';', Qt::SkipEmptyParts), QDir::Files | QDir::CaseSensitive,
                              QDir::Name | QDir::IgnoreCase);
    list_->addItems(names);
    list_->setCurrentRow(-1);
    quiet_ = false;
}
int FileList::listCount() const { return list_->count(); }
QString FileList::list(int i) const {
    auto* it = list_->item(i);
    return it ? it->text() : QString();
}
int FileList::listIndex() const { return list_->currentRow(); }
void FileList::setListIndex(int i) {
    if (i < -1 || i >= list_->count()) return;
    list_->setCurrentRow(i);
}
QString FileList::fileName() const { return list(listIndex()); }
void FileList::lookChanged() {
    ControlOf::lookChanged();
    applyLook(list_);
}
void FileList::applyGeometry() {
    ControlOf::applyGeometry();
    if (list_) list_->setGeometry(rect());
}

}  // namespace platform
