#include "testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/filewriter.h"
#include "platform/faces.h"
#include "platform/screen.h"
#include "platform/testseam.h"
#include "platform/window.h"

TestEnv::TestEnv() {
    platform::setTimerEngine(&clock);
    platform::setProgramDir(folder.path());
    platform::TestSeam::message = [this](const platform::MessageRecord& r) {
        messages.push_back(r);
        if (answer) return answer(r);
        return r.buttons == platform::Buttons::YesNo ? platform::Answer::Yes : platform::Answer::Ok;
    };
    platform::TestSeam::sound = [this](const QString& p) { sounds << p; };
    platform::TestSeam::shell = [this](const QString& p) { opened << p; };
}

TestEnv::~TestEnv() {
    writerIdle();  // nothing is written into the folder once it is gone
    platform::TestSeam::reset();
    platform::setProgramDir({});
    platform::setTimerEngine(nullptr);
}

bool writerIdle() { return common::fileWriter().flush(kTestWriterWait); }

bool settle() {
    const bool idle = writerIdle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return idle;
}

// Both wait for the program's writer, as the program's own readers do: a test sees the files
// the windows handed over, and its own file is not overwritten by an older snapshot.
void writeFile(const QString& path, const QByteArray& bytes) {
    writerIdle();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray readFile(const QString& path) {
    writerIdle();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
