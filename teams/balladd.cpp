// The team manager.
#include "teams/balladd.h"

#include <QFile>
#include <QFileInfo>

#include "common/blanks.h"
#include "common/filewriter.h"
#include "common/storedfile.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "teams/boxes.h"
#include "teams/rosterfile.h"

namespace teams {

namespace {
const QString kTitle = QStringLiteral("提示");

// The last row's four boxes stand in one line; above it the count boxes run on a pitch of their own.
RosterForm::Layout grid() {
    // Fills the placement of the roster grid that RosterForm builds, in twips relative to the
    // dialog: a 2385 by 3555 block starting 330 below the dialog's top, with a header line drawn
    // inside it.
    RosterForm::Layout l;
    l.left = 0;
    l.top = 330;
    l.width = 2385;
    l.height = 3555;
    l.header = QStringLiteral("号码  姓名      得分 犯规");
    l.headerLeft = 90;
    l.headerTop = 120;
    for (int i = 0; i < 12; ++i) {
        // The first eleven rows climb on two different pitches that meet at row 10: rows 300 + 268
        // × 10 = 2980 and counts 330 + 265 × 10 = 2980. Row 11 is pinned at 3240, 260 lower, for
        // both.
        l.rowTop[i] = i == 11 ? 3240 : 300 + 268 * i;
        l.countTop[i] = i == 11 ? 3240 : 330 + 265 * i;
    }
    l.boxHeight = 270;
    l.no = {60, 315};
    l.name = {420, 735};
    l.points = {1500, 315};
    l.fouls = {1980, 315};
    return l;
}
}  // namespace

// Builds the team dialog from its twips layout and wires every click to its handler. It turns off
// the console's autosave, which closed() turns back on, and places itself against the console. It
// then starts in browse mode with the whole window disabled. Timer1 enables the window one second
// later.
balladd::balladd(ConsoleLink& console) : platform::Window(console.dialogOwner()), console_(console) {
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

    // The dialog keeps RosterForm's box arrays under its own names. readInto and datasave handle
    // each row's boxes in the order ntxt1, Tex, ntxt2, ntxt3.
    F1 = new RosterForm(*this, grid());
    Label3 = F1->Label3;
    ntxt1 = F1->ntxt1;
    Tex = F1->Tex;
    ntxt2 = F1->ntxt2;
    ntxt3 = F1->ntxt3;

    // The six side buttons stand on a pitch of 474 twips (1050, 1524, 1998, 2472). The delete
    // button is 30 taller, so the next one starts 504 lower, at 2976.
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
    // Fixed once, from the label's first geometry: 5715 plus half its width. Timer2 re-centres the
    // growing count label on this point.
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

    // Timer1 fires once, because its handler disables it. Timer2 keeps refreshing the team count
    // every half second while the dialog is open.
    Timer1.setInterval(1000);
    Timer2.setInterval(500);
    Timer1.onTick = [this] { Timer1_Timer(); };
    Timer2.onTick = [this] { Timer2_Timer(); };

    // Opening: the autosave rests while the library and the match are edited here.
    console_.setAutosave(false);
    const QRectF c = console.consoleGeometry();
    // The dialog opens 2400 twips right of and 150 below the console's top left corner, at 7290 by
    // 4875 twips.
    moveTwips(c.left() + 2400, c.top() + 150, 7290, 4875);
    // The library is listed as the autosave's last team files leave it, as far as the disk
    // answers; one that does not leaves the list as the disk has it.
    common::fileWriter().flush(common::kWriterPatience);
    File1->setPath(rosterFolder());
    addmode = false;
    keepdata = false;
    editcurrent = false;
    oldname.clear();
    // The roster and name boxes stay locked until Add or Edit unlocks them through enoff.
    enno();
    F1->empty();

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

// A plain hide does not run onClosed, so this path calls closed() itself. The closed_ flag keeps
// the close box from doing the work a second time.
void balladd::closeForm() {
    closed();
    hide();
}

// Runs at most once per dialog, whether it comes from the close box, Cancel or apply.
void balladd::closed() {
    if (closed_) return;
    closed_ = true;
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    // However the dialog closes, the autosave runs again.
    console_.setAutosave(true);
}

// ---- the team roster file ----

bool balladd::datasave() {
    // Only filled rows are saved, packed in order, so blank rows between players leave no gap in
    // the file. The list is refreshed whether or not the write succeeded, and the result goes back
    // to savebutton_Click.
    std::vector<RosterPlayer> players;
    for (int i = 0; i < 12; ++i)
        if (F1->filled(i))
            players.push_back(
                {ntxt1[i]->text(), Tex[i]->text(), countFloor(ntxt2[i]->text()), countFloor(ntxt3[i]->text())});
    const bool ok = writeRosterFile(T1->text(), rosterFileBytes(T1->text(), T2->text(), players));
    File1->refresh();
    return ok;
}

// Rows past the twelfth and fields past the fourth are ignored. A short row, or a missing name or
// coach, leaves those boxes as they were. Every caller therefore clears the form first.
void balladd::readInto(const QString& path) {
    // A missing file reads empty; one that cannot be read as well, and it is never saved over unread.
    const RosterFileData d = readRosterFile(common::readStoredFile(path, common::kWriterPatience).bytes);
    if (d.name) T1->setText(*d.name);
    if (d.coach) T2->setText(*d.coach);
    for (int r = 0; r < int(d.rows.size()) && r < 12; ++r) {
        const QStringList& fields = d.rows[size_t(r)];
        platform::TextBox* boxes[4] = {ntxt1[r], Tex[r], ntxt2[r], ntxt3[r]};
        for (int k = 0; k < 4 && k < fields.size(); ++k) boxes[k]->setText(fields[k]);
    }
}

void balladd::showdata() {
    // This is the entry selected in the file list. With nothing selected, nothing is read and the
    // cleared form stays empty.
    const QString file = File1->fileName();
    if (file.isEmpty()) return;
    readInto(rosterFolder() + u'/' + file);
}

void balladd::clearlist() { F1->clearAll(); }

void balladd::Com1_Click() {
    // Set while setlist restores the name during an add or edit, so that the pick does not
    // overwrite the team being entered.
    if (quietPick_) return;
    clearlist();
    // An empty team box names no file.
    if (!Com1->text().isEmpty()) readInto(rosterFolder() + u'/' + Com1->text() + QStringLiteral(".ini"));
    // The apply buttons follow whether a team is named, not whether its file was found.
    noballset();
}

// ---- public operations ----

void balladd::setlist() {
    // Rebuilds the team box from the file list, dropping the last four characters of each entry
    // (for example "Lions.ini" gives "Lions"). It then puts back the name that was shown, which
    // outside editing runs the pick and reloads that team.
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
    // A name no longer in the list, such as a deleted team, still counts as chosen while the box
    // shows text.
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

// Both apply buttons are enabled exactly when the team box is not empty.
void balladd::noballset() {
    const bool team = !Com1->text().isEmpty();
    asavecommd->setEnabled(team);
    savelist->setEnabled(team);
}

// ---- timers ----

void balladd::Timer1_Timer() {
    // The window and the list come alive together once the first second has passed.
    QWidget::setEnabled(true);
    updata_Click();
    const qint16 teamside = console_.sideFlags().teamside;
    // A teamside of 1 or 2 selects that console side's team, which loads its roster through the
    // pick. Any other value leaves the box and the caption as they are.
    if (teamside == 1) {
        Com1->setText(console_.side(1).team);
        setCaption(QStringLiteral("球队管理>>左边球队设置"));
    } else if (teamside == 2) {
        Com1->setText(console_.side(2).team);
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
    // Delete follows whether the list has entries. The form is cleared on every click, but while
    // Add is disabled (adding or editing) nothing is loaded.
    delbutton->setEnabled(File1->listCount() >= 1);
    clearlist();
    if (!adbutton->enabled()) return;
    showdata();
    savebutton->setEnabled(false);
    setbutton->setEnabled(true);
    delbutton->setEnabled(true);
}

// Enters add mode: the Edit button turns into Cancel. The list and team box are locked, so no pick
// can replace the form while the new team is typed.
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
    // The same button serves as Edit or as Cancel, chosen by its caption. Edit remembers the
    // trimmed name for a rename. It also notes whether the edited team is the one shown in the
    // team box, so that after saving the box follows the new name.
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
    // Cancel asks only when a name has been typed; declining keeps the add or edit going.
    // Otherwise the form goes back to browse mode, empty and locked.
    if (!name.isEmpty() &&
        !platform::ask(this, QStringLiteral("是否要对 ") + name + QStringLiteral(" 球队放弃保存呢？"), kTitle))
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
    // The checks run in order: an empty name, then unsafe characters, then the write. Each failure
    // keeps the mode and puts the cursor back in the name box.
    const QString name = common::trimBlanks(T1->text());
    if (name.isEmpty()) {
        platform::info(this, QStringLiteral("球队名称不能为空！"), kTitle);
        T1->focus();
        return;
    }
    if (!isFileSafeTeamName(name)) {
        platform::info(this, QStringLiteral("球队名称不能包含 \\ / : * ? \" < > | 等字符！"), kTitle);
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
        // A file that could not be read and stays in place keeps its bytes.
        if (!oldPath.isEmpty() && QFileInfo::exists(oldPath) && !common::fileWriter().leftAlone(oldPath) &&
            QFileInfo(oldPath).canonicalFilePath() != QFileInfo(newPath).canonicalFilePath()) {
            QFile::remove(oldPath);
            File1->refresh();
        }
    }
    if (addmode) {
        platform::info(this, QStringLiteral("添加球队 ") + name + QStringLiteral(" 成功！"), kTitle);
        clearlist();
        T1->setText(QString());
        T2->setText(QString());
        addmode = false;
    }
    setlist();
    File1->setEnabled(true);
    Com1->setEnabled(true);
    platform::info(this, QStringLiteral("球队信息保存成功！"), kTitle);
    // Setting the new name runs the pick, which reloads the renamed team's file into the form.
    if (editcurrent) {
        Com1->setText(name);
        editcurrent = false;
    }
}

void balladd::delbutton_Click() {
    const QString file = File1->fileName();
    const QString path = rosterFolder() + u'/' + file;
    // A stale entry, whose file is already gone, only re-evaluates the apply buttons.
    if (file.isEmpty() || !QFileInfo::exists(path)) {
        noballset();
        return;
    }
    if (!platform::ask(this, QStringLiteral("是否要删除 ") + file + QStringLiteral(" 球队？"), kTitle)) {
        noballset();
        return;
    }
    QFile::remove(path);
    File1->refresh();
    platform::info(this, QStringLiteral("删除成功!"), kTitle);
    T1->setText(QString());
    // The deleted team drops out of the team box's items. Its name may remain as text until the
    // box is changed.
    setlist();
    clearlist();
    delbutton->setEnabled(false);
    noballset();
}

void balladd::allclecommd_Click() { F1->askClearAll(); }

void balladd::cleanumcommd_Click() { F1->askClearCounts(); }

// Re-reads the folder and then rebuilds the team box, in that order, so that the box lists what is
// on disk.
void balladd::updata_Click() {
    File1->refresh();
    setlist();
}

// ---- apply and close ----

bool balladd::editMessage() {
    // Applying is refused while a team is being added or edited, so unsaved typing never reaches
    // the console.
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
    // keepdata makes apply skip the zeroing of the side's fouls and points.
    keepdata = true;
    apply();
}

void balladd::apply() {
    // Reloads the chosen team's file into the form first, so the console receives what is saved
    // rather than what is on screen.
    Com1_Click();
    const SideFlags f = console_.sideFlags();
    if (f.teamside == 1) {
        f.listA = true;
        f.listB = false;
    } else if (f.teamside == 2) {
        f.listB = true;
        f.listA = false;
    }
    if (f.teamside == 1 || f.teamside == 2) {
        const SideFields side = console_.side(f.teamside);
        side.no.fill(QString());
        side.name.fill(QString());
        if (!keepdata) {
            side.fouls.fill(0);
            side.points.fill(0);
        }
        side.team = common::trimBlanks(T1->text());
        side.coach = common::trimBlanks(T2->text());
        int j = 0;
        // Filled rows go to the side's slots from 0 upward. For example, filled rows 0, 2 and 5
        // become slots 0, 1 and 2.
        for (int i = 0; i < 12; ++i) {
            if (!F1->filled(i)) continue;
            side.no[j] = F1->slotNo(i);
            side.name[j] = F1->slotName(i);
            ++j;
        }
    }
    // The console is refreshed and told to take the focus back, and only then does the dialog
    // close, which turns the autosave on again.
    console_.showballset();
    console_.armFocusReturn();
    closeForm();
}

// Leaves the console's sides untouched; only the closing work runs.
void balladd::cancelcommd_Click() { closeForm(); }

}  // namespace teams
