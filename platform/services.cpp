#include "services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QPushButton>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "testseam.h"

namespace platform {

Answer messageBox(QWidget* owner, const QString& text, Buttons buttons, Icon icon, const QString& title) {
    if (TestSeam::message) return TestSeam::message(MessageRecord{title, text, buttons, icon});
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Error: box.setIcon(QMessageBox::Critical); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::None: break;
    }
    if (buttons == Buttons::YesNo) {
        // Qt's translation says "是(Y)" and "否(N)": the program's boxes say "是" and "否".
        QAbstractButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);  // "确定" from Qt's translation
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    return Answer::Ok;
}

void info(QWidget* owner, const QString& text, const QString& title) {
    messageBox(owner, text, Buttons::Ok, Icon::Information, title);
}

bool ask(QWidget* owner, const QString& text, const QString& title) {
    return messageBox(owner, text, Buttons::YesNo, Icon::None, title) == Answer::Yes;
}

bool installChineseTranslation(QCoreApplication& app) {
    static QTranslator* translator = nullptr;
    if (translator) return true;
    auto* t = new QTranslator(&app);
    if (!t->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    app.installTranslator(t);
    translator = t;
    return true;
}

void playSound(const QString& path) {
    if (TestSeam::sound) {
        TestSeam::sound(path);
        return;
    }
    static QSoundEffect* effect = nullptr;
    if (!effect) {
        // A hall PC without a sound device plays nothing and reports nothing.
        static QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
                const QLatin1StringView cat(ctx.category ? ctx.category : "");
                if (cat.startsWith(QLatin1String("qt.multimedia")) || msg.contains(QLatin1String("audio device")) ||
                    msg.startsWith(QLatin1String("PulseAudioService")))
                    return;
                if (previous) previous(type, ctx, msg);
            });
        effect = new QSoundEffect;  // one channel: a new cue cuts the old
    }
    effect->stop();
    if (!QFileInfo(path).isFile()) return;
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}

void shellOpen(const QString& path) {
    if (TestSeam::shell) {
        TestSeam::shell(path);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void makeTopmost(QWidget* w) {
    if (!w) return;
    if (!(w->windowFlags() & Qt::WindowStaysOnTopHint)) {
        const bool shown = w->isVisible();
        w->setWindowFlag(Qt::WindowStaysOnTopHint, true);  // hides a shown window
        if (shown) w->show();
    }
    if (w->isVisible()) w->raise();
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

namespace {
// A private folder under the temporary folder, made as Qt makes its own without XDG_RUNTIME_DIR
// (the user's alone, mode 0700); empty when a folder of that name is not ours.
QString privateRuntimeFolder() {
    const QString own = QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(::getuid());
    const QByteArray path = QFile::encodeName(own);
    ::mkdir(path.constData(), 0700);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return {};
    if ((st.st_mode & 0777) != 0700) ::chmod(path.constData(), 0700);
    return own;
}
}  // namespace

void prepareRuntimeFolder() {
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!dir.isEmpty() && QFileInfo(dir).isDir()) return;
    const QString own = privateRuntimeFolder();
    if (!own.isEmpty()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own));
}

bool InstanceLock::acquire(const QString& folder) {
    if (fd_ >= 0) return true;
    // Every name of the folder (a link, "..") opens the same directory, and the lock is the
    // directory's. Close-on-exec: a viewer the program starts must not hold it after the end.
    const QByteArray path = QFile::encodeName(folder);
    const int f = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (f < 0) return true;  // a folder that cannot be opened does not stop the program
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(f);
        return !held;  // a file system without locks does not stop the program either
    }
    fd_ = f;
    return true;
}

}  // namespace platform
