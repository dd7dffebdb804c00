#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    platform::TestSeam::reset();
    platform::setProgramDir({});
    platform::setTimerEngine(nullptr);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
