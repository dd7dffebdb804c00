// Match report: built from the match state, written under data/, offered for opening.
#include "console/report.h"

#include <QRegularExpression>

#include <cstdlib>

#include "Fr1.h"
#include "common/filewriter.h"
#include "common/codepage.h"
#include "common/filename.h"
#include "common/numbers.h"
#include "console/matchpage.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "platform/testseam.h"

namespace console {

namespace report {

namespace {

constexpr int kWidth = 66;

// One report being built: the current line and its length in code-page bytes, which is
// what its columns count.
class Writer {
public:
    void text(const QString& t) {
        line_ += t;
        length_ += common::ansiLength(t);
    }
    // A sign place, the digits and one trailing blank.
    void number(qint16 v) {
        const int n = v;
        text((n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(n)) + QLatin1Char(' '));
    }
    // Blanks up to column n; past it the line ends and the next starts at column n.
    void moveTo(int column) {
        const int before = std::max(column, 1) - 1;
        if (length_ > before) end();
        if (length_ < before) text(QString(before - length_, QLatin1Char(' ')));
    }
    void end() {
        out_ += line_.toUtf8();
        out_ += "\r\n";
        line_.clear();
        length_ = 0;
    }
    QByteArray result() const { return out_; }

private:
    QString line_;
    int length_ = 0;
    QByteArray out_;
};

const QString& rosterHeader() {
    static const QString h = QStringLiteral("号 码   姓   名      犯规   得分 号 码    姓   名       犯规 得分 ");
    return h;
}

}  // namespace

QString fileName(const matchstate& m, const QDate& day) {
    return QStringLiteral("/data/%1 VS %2-(%3-%4-%5).txt")
        .arg(m.ballname1, m.ballname2, QString::number(day.year()), QString::number(day.month()),
             QString::number(day.day()));
}

bool isFileName(const QString& name) {
    static const QRegularExpression form(QStringLiteral(R"(^.* VS .*-\(\d+-\d+-\d+\)\.txt$)"));
    return form.match(name).hasMatch();
}

QByteArray text(const matchstate& m) {
    const QString dashes(kWidth, QLatin1Char('-'));
    const int title = common::ansiLength(m.allname);
    const int left = common::ansiLength(m.ballname1);
    const int right = common::ansiLength(m.ballname2);
    const int b = common::ansiLength(QStringLiteral("教练=") + m.ballxao1);

    Writer w;
    w.moveTo(int(common::roundHalfEven((kWidth - title) / 2.0)));
    w.text(m.allname);
    w.end();
    w.text(dashes);
    w.end();

    w.moveTo(6);
    w.text(m.ballname1);
    w.moveTo(60 - left - right);
    w.text(m.ballname2);
    w.end();

    w.text(QStringLiteral("     教练=") + m.ballxao1);
    w.moveTo(b + 19);
    w.number(m.numa1);
    w.text(QStringLiteral(": ") + QString::number(m.numb1));
    w.text(QStringLiteral("               教练=") + m.ballxao2);
    w.end();

    w.text(dashes);
    w.end();
    w.text(rosterHeader());
    w.end();
    w.text(dashes);
    w.end();

    for (int i = 0; i < 12; ++i) {
        w.text(QStringLiteral(" ") + m.playnoA[i]);
        w.moveTo(9);
        w.text(m.playnameA[i]);
        w.moveTo(20);
        w.number(m.playfoulA[i]);
        w.moveTo(27);
        w.number(m.playpointA[i]);
        w.moveTo(33);
        w.text(m.playnoB[i]);
        w.moveTo(41);
        w.text(m.playnameB[i]);
        w.moveTo(52);
        w.number(m.playfoulB[i]);
        w.moveTo(58);
        w.number(m.playpointB[i]);
        w.end();
    }

    w.text(dashes);
    w.end();
    w.text(QStringLiteral("主裁判=") + m.ballzai1);
    w.moveTo(56 - b);
    w.text(QStringLiteral("副裁判=") + m.ballzai2);
    w.end();
    w.text(dashes);
    w.end();
    return w.result();
}

}  // namespace report

namespace {

// The export's answer, once the writer has written the report (or could not).
void exportAnswer(Fr1& f, const QString& name, bool written) {
    if (!written) {
        // Not offered for opening: there is nothing to open.
        platform::messageBox(&f, QStringLiteral("数据导出失败！"), platform::Buttons::Ok, platform::Icon::Error,
                             QStringLiteral("提示"));
        page::focusTo(f.OK);
        return;
    }
    f.openfile = name;
    page::putCaption(f.labtxt, QStringLiteral("是否要打开文件呢？"));
    page::focusTo(f.OK);
    f.fer6show();
}

}  // namespace

void Fr1::outdatacommd_Click() {
    const matchstate& m = match();
    const QDate day = platform::TestSeam::today ? platform::TestSeam::today() : QDate::currentDate();
    // A team name that cannot be part of a file name never reaches the file system.
    if (!common::fileNameAllowed(m.ballname1) || !common::fileNameAllowed(m.ballname2)) {
        exportAnswer(*this, {}, false);
        return;
    }
    const QString name = report::fileName(m, day);
    // The clocks and keys go on meanwhile: the answer comes when the writer has finished.
    common::fileWriter().write(platform::programDir() + name, report::text(m), this,
                               [this, name](bool written) { exportAnswer(*this, name, written); });
}

}  // namespace console
