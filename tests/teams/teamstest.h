/*
 * TeamsTest builds the console in SetUp and gives short names for its main window and for the
 * shared match state. playerList and manager each install a one-shot modal hook that receives the
 * opened window, checks its type and runs the test's act while the dialog is up. The hook is
 * cleared once the open call returns. The file helpers map a team name to config/<name>.ini and
 * convert between code-page bytes and text.
 */
#pragma once
// A started console with helpers that open the team dialogs the way the console's buttons do
// and act on them while they are open.
#include <QFileInfo>
#include <QLineEdit>
#include <functional>

#include "common/codepage.h"
#include "common/filewriter.h"
#include "console/consoletest.h"
#include "platform/testseam.h"
#include "teams/balladd.h"
#include "teams/userframe.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class TeamsTest : public ConsoleTest {
protected:
    // make() starts the console. SavedAndStarted writes its match file before calling this, so the
    // console starts from that file.
    void SetUp() override { make(); }
    console::Fr1& fr() { return *console; }
    console::matchstate& m() { return console::match(); }

    // side 0: A, 1: B. Sets the flags as "球员信息" (or "⑤换人") does, then opens the list.
    void playerList(int side, bool substitution, const std::function<void(teams::userframe&)>& act) {
        m().listA = side == 0;
        m().listB = side == 1;
        if (substitution) (side == 0 ? m().subA : m().subB) = true;
        // The hook captures act by reference, so it is cleared before returning. A failing
        // ASSERT_NE leaves only the lambda: act is skipped, but the test goes on.
        platform::TestSeam::modal = [&](platform::Window& w) {
            auto* d = dynamic_cast<teams::userframe*>(&w);
            ASSERT_NE(d, nullptr);
            act(*d);
        };
        fr().openUserframe();
        platform::TestSeam::modal = {};
    }

    // teamside 1 or 2 as "球队管理" sets it; the manager's first second has passed before act.
    void manager(int teamside, const std::function<void(teams::balladd&)>& act, bool pastFirstSecond = true) {
        m().teamside = qint16(teamside);
        platform::TestSeam::modal = [&](platform::Window& w) {
            auto* d = dynamic_cast<teams::balladd*>(&w);
            ASSERT_NE(d, nullptr);
            // One second of test time passes before act, so whatever the dialog does in its first
            // second has already happened.
            if (pastFirstSecond) env.advance(1000);
            act(*d);
        };
        fr().openBalladd();
        platform::TestSeam::modal = {};
    }

    // Slots of a side from parallel lists.
    void fillSlots(int side, const QStringList& no, const QStringList& name, const QList<int>& points = {},
                   const QList<int>& fouls = {}) {
        auto& n = side == 0 ? m().playnoA : m().playnoB;
        auto& p = side == 0 ? m().playnameA : m().playnameB;
        auto& pt = side == 0 ? m().playpointA : m().playpointB;
        auto& fl = side == 0 ? m().playfoulA : m().playfoulB;
        // All twelve slots are overwritten: past the end of a list, QList::value gives an empty
        // string or a zero count.
        for (int i = 0; i < 12; ++i) {
            n[i] = no.value(i);
            p[i] = name.value(i);
            pt[i] = qint16(points.value(i));
            fl[i] = qint16(fouls.value(i));
        }
    }

    QString teamFile(const QString& name) const { return env.path("config/" + name + ".ini"); }
    void putTeam(const QString& name, const QString& text) { writeFile(teamFile(name), common::toAnsi(text)); }
    QString readTeam(const QString& name) const { return common::fromAnsi(readFile(teamFile(name))); }
    bool hasTeam(const QString& name) const {
        // Waits for the file writer first, as library() does, so the check sees the files the
        // writer has finished.
        writerIdle();
        return QFileInfo::exists(teamFile(name));
    }

    QStringList texts() const {
        QStringList t;
        for (const auto& r : env.messages) t << r.text;
        return t;
    }
};

// Reads the texts of the first n boxes, in row order.
inline QStringList column(const std::array<platform::TextBox*, 12>& boxes, int n = 12) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << boxes[i]->text();
    return out;
}
inline QStringList asList(const std::array<QString, 12>& a, int n = 12) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << a[i];
    return out;
}
inline QList<int> asList(const std::array<qint16, 12>& a, int n = 12) {
    QList<int> out;
    for (int i = 0; i < n; ++i) out << a[i];
    return out;
}
