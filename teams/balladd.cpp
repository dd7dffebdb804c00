// The team manager.
#include "teams/balladd.h"

#include <QFile>
#include <QFileInfo>

#include "common/blanks.h"
#include "console/Fr1.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "teams/boxes.h"
#include "teams/rosterfile.h"

namespace teams {

namespace {
const QString kTitle = QStringLiteral("提示");

bool filled(const platform::TextBox* no, const platform::TextBox* name) {
    return common::isFilledSlot(no->text(), name->text());
}

void info(QWidget* owner, const QString& text) {
    platform::messageBox(owner, text, platform::Buttons::Ok, platform::Icon::Information, kTitle);
}
bool ask(QWidget* owner, const QString& text, const QString& title = kTitle) {
    return platform::messageBox(owner, text, platform::Buttons::YesNo, platform::Icon::None, title) ==
           platform::Answer::Yes;
}
}  // namespace

balladd::balladd(console::Fr1& console) : platform::Window(&console), console_(console) {
    setCaption(QStringLiteral("球队管理"));
    setBorder(platform::Border::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);

    const platform::Font song105{QStringLiteral("宋体"), 10.5f, false, false};
    auto label = [](QWidget* parent, const QString& caption, float l, float t) {
        auto* lab = new platform::Label(parent, caption);
        lab->moveTwips(l, t);
        return lab;
    };
    lab1[0] = label(this, QStringLiteral("球队名称:"), 15, 60);
    T1 = new platform::TextBox(this);
    T1->setGeometryTwips(870, 30, 2655, 285);
    T1->setAlignment(platform::Align::Center);
    T1->setFontSpec(song105);
    lab1[1] = label(this, QStringLiteral("主教练:"), 2460, 390);
    T2 = new platform::TextBox(this);
    T2->setGeometryTwips(2430, 630, 1095, 285);
    T2->setFontSpec(song105);

    F1 = new platform::Frame(this);
    F1->setGeometryTwips(0, 330, 2385, 3555);
    F1->setBackColor(backColor());
    Label3 = label(F1, QStringLiteral("号码  姓名      得分 犯规"), 90, 120);
    for (int i = 0; i < 12; ++i) {
        const float top = i == 11 ? 3240 : 300 + 268 * i;
        const float countTop = i == 11 ? 3240 : 330 + 265 * i;
        auto box = [&](float left, float t, float width) {
            auto* b = new platform::TextBox(F1);
            b->setGeometryTwips(left, t, width, 270);
            b->setAlignment(platform::Align::Center);
            return b;
        };
        ntxt1[i] = box(60, top, 315);
        ntxt1[i]->setMaxLength(2);
        digitFilter(ntxt1[i]);
        Tex[i] = box(420, top, 735);
        dropBar(Tex[i]);
        ntxt2[i] = box(1500, countTop, 315);
        ntxt3[i] = box(1980, countTop, 315);
        for (auto* t : {ntxt2[i], ntxt3[i]}) {
            t->setMaxLength(2);
            digitFilter(t);
            zeroWhenLeftEmpty(t);
        }
    }

    adbutton = platform::button(this, QStringLiteral("新增球队"), 2430, 1050, 1095, 435);
    savebutton = platform::button(this, QStringLiteral("保存球队"), 2430, 1524, 1095, 435);
    setbutton = platform::button(this, QStringLiteral("编辑球队"), 2430, 1998, 1095, 435);
    delbutton = platform::button(this, QStringLiteral("删除球队"), 2430, 2472, 1095, 465);
    allclecommd = platform::button(this, QStringLiteral("全部清空"), 2430, 2976, 1095, 435);
    cleanumcommd = platform::button(this, QStringLiteral("清空数值"), 2430, 3450, 1095, 435);

    lab1[2] = label(this, QStringLiteral("当前球队:"), 3780, 90);
    lab1[2]->setFontSpec(platform::Font{QStringLiteral("宋体"), 9.0f, true, false});
    lab1[2]->setForeColor(QColor(192, 0, 0));
    Com1 = new platform::ComboBox(this);
    Com1->setGeometryTwips(4650, 30, 2535, 300);
    lab1[3] = label(this, QStringLiteral("球队列表: "), 3615, 510);
    lab1[4] = label(this, QString(), 5715, 510);
    lab1[4]->setAlignment(platform::Align::Center);
    countCentre_ = lab1[4]->left() + lab1[4]->width() / 2;
    updata = platform::button(this, QStringLiteral("刷新"), 6570, 420, 645, 345);
    updata->setBackColor(Qt::black);
    updata->setForeColor(Qt::white);
    File1 = new platform::FileList(this);
    File1->setGeometryTwips(3630, 780, 3615, 3090);
    File1->setPattern(QStringLiteral("*.ini"));
    Label2 = label(this, QStringLiteral("（注意）比赛前请选择好球员名单，保存后所有数据将会被复位"), 30, 3960);
    Label2->setForeColor(QColor(255, 0, 0));
    Label1 = label(this, QStringLiteral("文件所在目录\\config\\"), 5400, 3960);
    asavecommd = platform::button(this, QStringLiteral("保存并清空数据"), 0, 4320, 2265, 375);
    savelist = platform::button(this, QStringLiteral("保存，但不清空数据"), 2520, 4350, 2265, 375);
    cancelcommd = platform::button(this, QStringLiteral("取消"), 5010, 4350, 2265, 375);

    File1->onClick = [this] { File1_Click(); };
    Com1->onClick = [this] { Com1_Click(); };
    adbutton->onClick = [this] { adbutton_Click(); };
    savebutton->onClick = [this] { savebutton_Click(); };
    setbutton->onClick = [this] { setbutton_Click(); };
    delbutton->onClick = [this] { delbutton_Click(); };
    allclecommd->onClick = [this] { allclecommd_Click(); };
    cleanumcommd->onClick = [this] { cleanumcommd_Click(); };
    updata->onClick = [this] { updata_Click(); };
    asavecommd->onClick = [this] { asavecommd_Click(); };
    savelist->onClick = [this] { savelist_Click(); };
    cancelcommd->onClick = [this] { cancelcommd_Click(); };
    onClosed = [this] { closed(); };  // the close box

    Timer1.setInterval(1000);
    Timer2.setInterval(500);
    Timer1.onTick = [this] { Timer1_Timer(); };
    Timer2.onTick = [this] { Timer2_Timer(); };

    // Opening: the autosave rests while the library and the match are edited here.
    console_.Timer5.setEnabled(false);
    moveTwips(console.left() + 2400, console.top() + 150, 7290, 4875);
    File1->setPath(rosterFolder());
    addmode = false;
    keepdata = false;
    editcurrent = false;
    oldname.clear();
    enno();
    for (int i = 0; i < 12; ++i)
        for (auto* t : {ntxt1[i], Tex[i], ntxt2[i], ntxt3[i]}) t->setText(QString());

    // Browse mode, without a chosen team.
    savebutton->setEnabled(false);
    setbutton->setEnabled(false);
    delbutton->setEnabled(false);
    asavecommd->setEnabled(false);
    savelist->setEnabled(false);
    // No control takes input until the first second has passed.
    QWidget::setEnabled(false);
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
}

void balladd::closeForm() {
    closed();
    hide();
}

void balladd::closed() {
    if (closed_) return;
    closed_ = true;
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    // However the dialog closes, the autosave runs again.
    console_.Timer5.setEnabled(true);
}

// ---- the team roster file ----

bool balladd::datasave() {
    std::vector<RosterPlayer> players;
    for (int i = 0; i < 12; ++i)
        if (filled(ntxt1[i], Tex[i]))
            players.push_back({ntxt1[i]->text(), Tex[i]->text(), countFloor(ntxt2[i]->text()),
                               countFloor(ntxt3[i]->text())});
    const bool ok = writeRosterFile(T1->text(), rosterFileBytes(T1->text(), T2->text(), players));
    File1->refresh();
    return ok;
}

void balladd::readInto(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const RosterFileData d = readRosterFile(f.readAll());
    if (d.name) T1->setText(*d.name);
    if (d.coach) T2->setText(*d.coach);
    for (int r = 0; r < int(d.rows.size()) && r < 12; ++r) {
        const QStringList& fields = d.rows[size_t(r)];
        platform::TextBox* boxes[4] = {ntxt1[r], Tex[r], ntxt2[r], ntxt3[r]};
        for (int k = 0; k < 4 && k < fields.size(); ++k) boxes[k]->setText(fields[k]);
    }
}

void balladd::showdata() {
    const QString file = File1->fileName();
    if (file.isEmpty()) return;
    readInto(rosterFolder() + u'/' + file);
}

void balladd::clearlist() {
    for (int i = 0; i < 12; ++i) {
        ntxt1[i]->setText(QString());
        Tex[i]->setText(QString());
        ntxt2[i]->setText(QStringLiteral("0"));
        ntxt3[i]->setText(QStringLiteral("0"));
    }
}

void balladd::Com1_Click() {
    if (quietPick_) return;
    clearlist();
    // An empty team box names no file.
    if (!Com1->text().isEmpty()) readInto(rosterFolder() + u'/' + Com1->text() + QStringLiteral(".ini"));
    noballset();
}

// ---- public operations ----

void balladd::setlist() {
    combotext = Com1->text();
    Com1->clear();
    for (int i = 0; i < File1->listCount(); ++i) Com1->addItem(File1->list(i).chopped(4));
    if (editing()) {
        // The team being entered stays in the form: choose the name without the pick.
        quietPick_ = true;
        Com1->setText(combotext);
        quietPick_ = false;
    } else {
        Com1->setText(combotext);
    }
    if (Com1->listIndex() < 0) noballset();
}

void balladd::enoff() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{T1, T2, F1, allclecommd, cleanumcommd})
        c->setEnabled(true);
}

void balladd::enno() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{T1, T2, F1, allclecommd, cleanumcommd})
        c->setEnabled(false);
}

void balladd::noballset() {
    const bool team = !Com1->text().isEmpty();
    asavecommd->setEnabled(team);
    savelist->setEnabled(team);
}

// ---- timers ----

void balladd::Timer1_Timer() {
    QWidget::setEnabled(true);
    updata_Click();
    const auto& m = console::match();
    if (m.teamside == 1) {
        Com1->setText(m.ballname1);
        setCaption(QStringLiteral("球队管理>>左边球队设置"));
    } else if (m.teamside == 2) {
        Com1->setText(m.ballname2);
        setCaption(QStringLiteral("球队管理>>右边球队设置"));
    }
    Timer1.setEnabled(false);
}

void balladd::Timer2_Timer() {
    lab1[4]->setCaption(QStringLiteral("      共：") + QString::number(File1->listCount()) + QStringLiteral(" 队"));
    // A centred label grows about its centre, which keeps the count clear of "刷新".
    lab1[4]->moveTwips(countCentre_ - lab1[4]->width() / 2, lab1[4]->top());
}

// ---- browse, add, edit, delete ----

void balladd::File1_Click() {
    delbutton->setEnabled(File1->listCount() >= 1);
    clearlist();
    if (!adbutton->enabled()) return;
    showdata();
    savebutton->setEnabled(false);
    setbutton->setEnabled(true);
    delbutton->setEnabled(true);
}

void balladd::adbutton_Click() {
    savebutton->setEnabled(true);
    adbutton->setEnabled(false);
    setbutton->setEnabled(true);
    setbutton->setCaption(QStringLiteral("取消保存"));
    delbutton->setEnabled(false);
    clearlist();
    T1->setText(QString());
    T2->setText(QString());
    addmode = true;
    File1->setEnabled(false);
    Com1->setEnabled(false);
    enoff();
    T1->focus();
}

void balladd::setbutton_Click() {
    if (setbutton->caption() == QStringLiteral("编辑球队")) {
        oldname = common::trimBlanks(T1->text());
        editcurrent = Com1->text() == common::trimBlanks(T1->text());
        savebutton->setEnabled(true);
        setbutton->setEnabled(true);
        adbutton->setEnabled(false);
        delbutton->setEnabled(false);
        File1->setEnabled(false);
        Com1->setEnabled(false);
        setbutton->setCaption(QStringLiteral("取消保存"));
        enoff();
        return;
    }
    const QString name = common::trimBlanks(T1->text());
    if (!name.isEmpty() && !ask(this, QStringLiteral("是否要对 ") + name + QStringLiteral(" 球队放弃保存呢？")))
        return;
    addmode = false;
    editcurrent = false;
    enno();
    setbutton->setCaption(QStringLiteral("编辑球队"));
    savebutton->setEnabled(false);
    setbutton->setEnabled(false);
    adbutton->setEnabled(true);
    File1->setEnabled(true);
    Com1->setEnabled(true);
    T1->setText(QString());
    T2->setText(QString());
    clearlist();
}

void balladd::savebutton_Click() {
    const QString name = common::trimBlanks(T1->text());
    if (name.isEmpty()) {
        info(this, QStringLiteral("球队名称不能为空！"));
        T1->focus();
        return;
    }
    if (!isFileSafeTeamName(name)) {
        info(this, QStringLiteral("球队名称不能包含 \\ / : * ? \" < > | 等字符！"));
        T1->focus();
        return;
    }
    // The new file first: a team whose file could not be written keeps its old one and the
    // operator stays in the mode to try again.
    if (!datasave()) {
        platform::messageBox(this, QStringLiteral("球队信息保存失败！"), platform::Buttons::Ok, platform::Icon::Error,
                             kTitle);
        return;
    }
    setbutton->setCaption(QStringLiteral("编辑球队"));
    setbutton->setEnabled(false);
    savebutton->setEnabled(false);
    adbutton->setEnabled(true);
    enno();
    if (!addmode && oldname != name) {
        // A rename leaves no file under the old name; never one outside the library.
        const QString oldPath = rosterFilePath(oldname);
        const QString newPath = rosterFilePath(name);
        if (!oldPath.isEmpty() && QFileInfo::exists(oldPath) &&
            QFileInfo(oldPath).canonicalFilePath() != QFileInfo(newPath).canonicalFilePath()) {
            QFile::remove(oldPath);
            File1->refresh();
        }
    }
    if (addmode) {
        info(this, QStringLiteral("添加球队 ") + name + QStringLiteral(" 成功！"));
        clearlist();
        T1->setText(QString());
        T2->setText(QString());
        addmode = false;
    }
    setlist();
    File1->setEnabled(true);
    Com1->setEnabled(true);
    info(this, QStringLiteral("球队信息保存成功！"));
    if (editcurrent) {
        Com1->setText(name);
        editcurrent = false;
    }
}

void balladd::delbutton_Click() {
    const QString file = File1->fileName();
    const QString path = rosterFolder() + u'/' + file;
    if (file.isEmpty() || !QFileInfo::exists(path)) {
        noballset();
        return;
    }
    if (!ask(this, QStringLiteral("是否要删除 ") + file + QStringLiteral(" 球队？"))) {
        noballset();
        return;
    }
    QFile::remove(path);
    File1->refresh();
    info(this, QStringLiteral("删除成功!"));
    T1->setText(QString());
    setlist();
    clearlist();
    delbutton->setEnabled(false);
    noballset();
}

void balladd::allclecommd_Click() {
    if (ask(this, QStringLiteral("是否清空所有数据（含队员号码、队员姓名、 得分 与 犯规次数）"), QStringLiteral("温馨提示")))
        clearlist();
}

void balladd::cleanumcommd_Click() {
    if (!ask(this, QStringLiteral("是否清空数据（含 得分 与 犯规次数）"), QStringLiteral("温馨提示"))) return;
    for (int i = 0; i < 12; ++i) {
        ntxt2[i]->setText(QStringLiteral("0"));
        ntxt3[i]->setText(QStringLiteral("0"));
    }
}

void balladd::updata_Click() {
    File1->refresh();
    setlist();
}

// ---- apply and close ----

bool balladd::editMessage() {
    if (!editing()) return false;
    platform::messageBox(this, QStringLiteral("球队正在编辑中,请保存好后再重试！"), platform::Buttons::Ok,
                         platform::Icon::Error, kTitle);
    return true;
}

void balladd::asavecommd_Click() {
    if (editMessage()) return;
    apply();
}

void balladd::savelist_Click() {
    if (editMessage()) return;
    keepdata = true;
    apply();
}

void balladd::apply() {
    Com1_Click();
    auto& m = console::match();
    if (m.teamside == 1) {
        m.listA = true;
        m.listB = false;
    } else if (m.teamside == 2) {
        m.listB = true;
        m.listA = false;
    }
    auto serve = [this](QString& team, QString& coach, std::array<QString, 12>& no, std::array<QString, 12>& name,
                        std::array<qint16, 12>& fouls, std::array<qint16, 12>& points) {
        no.fill(QString());
        name.fill(QString());
        if (!keepdata) {
            fouls.fill(0);
            points.fill(0);
        }
        team = common::trimBlanks(T1->text());
        coach = common::trimBlanks(T2->text());
        int j = 0;
        for (int i = 0; i < 12; ++i) {
            if (!filled(ntxt1[i], Tex[i])) continue;
            no[j] = storedNumber(ntxt1[i]->text());
            name[j] = common::trimBlanks(Tex[i]->text());
            ++j;
        }
    };
    if (m.teamside == 1) serve(m.ballname1, m.ballxao1, m.playnoA, m.playnameA, m.playfoulA, m.playpointA);
    if (m.teamside == 2) serve(m.ballname2, m.ballxao2, m.playnoB, m.playnameB, m.playfoulB, m.playpointB);
    console_.showballset();
    console_.Timer9.setEnabled(true);
    closeForm();
}

void balladd::cancelcommd_Click() { closeForm(); }

}  // namespace teams
