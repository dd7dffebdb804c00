// Stored state: the match-state file, the team roster files the autosave creates, and the
// settings file. A step that fails is skipped quietly, but a file that could not be read is
// never replaced unread. Every file is replaced atomically, so a crash at any moment leaves the
// old or the new file. The files are built here and written by the writer thread, so a slow
// disk never holds up the clock.
#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "Fr1.h"
#include "teams/rosterfile.h"
#include "common/filewriter.h"
#include "common/storedfile.h"
#include "console/matchfile.h"
#include "console/report.h"
#include "console/settingsfile.h"
#include "platform/screen.h"

namespace console {

namespace {

void makeFolder(const QString& name) {
    const QDir dir(platform::programDir());
    if (!QFileInfo(dir.filePath(name)).isDir()) dir.mkdir(name);
}

}  // namespace

QString Fr1::dataPath(const QString& name) const { return platform::programDir() + u'/' + name; }

void Fr1::alldataload() {
    auto& m = match();
    common::FileWriter& writer = common::fileWriter();
    // The files are read as the last writes handed over left them, as far as the disk answers.
    writer.flush(common::kWriterPatience);
    for (const char* folder : {"sound", "config", "data"}) makeFolder(QString::fromLatin1(folder));
    // Before the first save of this run, and after the instance lock: no running copy's save
    // is cut short.
    removeLeftovers();

    const QString config = dataPath(QStringLiteral("data/config.db"));
    // A file that could not be read is not replaced by the defaults: nothing of it is applied.
    common::StoredFile stored = common::readStoredFile(config, std::chrono::milliseconds::zero());  // flushed above
    if (stored.state == common::StoredFile::State::missing) {
        const QByteArray defaults = matchfile::defaultMatchFileBytes(QDate::currentDate().year(), m.delalltime);
        writer.put(config, defaults);
        // A disk that does not answer in time: the defaults are read as they are being stored.
        // A write that failed in time leaves nothing to read, as before.
        stored.bytes = writer.waitFor(config, common::kWriterPatience)
                           ? common::readStoredFile(config, std::chrono::milliseconds::zero()).bytes
                           : defaults;
    }

    for (const matchfile::Value& v : matchfile::readMatchFile(stored.bytes)) {
        matchfile::apply(v, m, sun);
        if (v.key != matchfile::Key::sun) continue;
        const QString period = periodText(sun);
        if (period.isEmpty()) continue;  // another value stays in sun and selects nothing
        if (Co1) Co1->setText(period);
        if (numlab) numlab->setText(period);
    }

    loadSettings();
}

void Fr1::removeLeftovers() {
    common::removeLeftoverTemporaries(dataPath(QStringLiteral("data")), [](const QString& name) {
        return name == QStringLiteral("config.db") || name == QStringLiteral("system.db") || report::isFileName(name);
    });
    common::removeLeftoverTemporaries(teams::rosterFolder(), teams::isRosterFileName);
}

void Fr1::alldatasave() {
    const auto& m = match();
    makeFolder(QStringLiteral("config"));
    // A team entered only on the console gets its roster file, so the team manager lists it;
    // a name that is no file name of the config folder gets none.
    teams::createRosterFileIfMissing(m.ballname1, m.ballxao1, m.playnoA, m.playnameA, m.playpointA, m.playfoulA);
    teams::createRosterFileIfMissing(m.ballname2, m.ballxao2, m.playnoB, m.playnameB, m.playpointB, m.playfoulB);
    common::fileWriter().put(dataPath(QStringLiteral("data/config.db")), matchfile::matchFileBytes(m, sun));
}

void Fr1::systemset() {
    if (settingsReading) return;  // dropped, not kept for later
    const auto& b = board();
    auto value = [](const platform::CheckBox* c) { return c && c->value() == 1 ? 1 : 0; };
    // The window stands on whole pixels; its place is stored as the twips of those pixels.
    const float tx = platform::twipsPerPixelX(), ty = platform::twipsPerPixelY();
    settingsfile::Settings s;
    s.left = platform::toPx(b.left(), tx) * double(tx);
    s.top = platform::toPx(b.top(), ty) * double(ty);
    s.width = platform::toPx(b.width(), tx) * double(tx);
    s.height = platform::toPx(b.height(), ty) * double(ty);
    s.chst1 = value(chst1);
    s.chst2 = value(chst2);
    s.chst3 = value(chst3);
    s.chst4 = value(chst4);
    s.haomach0 = value(haomach1[0]);
    s.haomach1 = value(haomach1[1]);
    s.nomove = value(movecheck);
    s.ch24 = value(Ch24);
    common::fileWriter().put(dataPath(QStringLiteral("data/system.db")), settingsfile::settingsFileBytes(s));
}

void Fr1::loadSettings() {
    const QString path = dataPath(QStringLiteral("data/system.db"));
    const common::StoredFile stored = common::readStoredFile(path, std::chrono::milliseconds::zero());
    // An empty file and no file read alike: the disk is not waited for.
    if (stored.state == common::StoredFile::State::missing) common::fileWriter().put(path, QByteArray());

    settingsReading = true;
    using settingsfile::Key;
    for (const settingsfile::Value& v : settingsfile::readSettingsFile(stored.bytes)) {
        platform::CheckBox* box = nullptr;
        switch (v.key) {
            case Key::left: board().setLeft(float(v.number)); continue;
            case Key::top: board().setTop(float(v.number)); continue;
            case Key::width: board().setWidth(float(v.number)); continue;
            case Key::height: board().setHeight(float(v.number)); continue;
            case Key::chst1: box = chst1; break;
            case Key::chst2: box = chst2; break;
            case Key::chst3: box = chst3; break;
            case Key::chst4: box = chst4; break;
            case Key::nomove: box = movecheck; break;
            case Key::haomach0: box = haomach1[0]; break;
            case Key::haomach1: box = haomach1[1]; break;
            case Key::ch24: box = Ch24; break;
        }
        if (box) box->setValue(v.box);  // a change acts as the operator's click
    }
    settingsReading = false;

    setSizeText(board().sizeText());
}

}  // namespace console
