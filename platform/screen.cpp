#include "screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
QString g_programDir;

float dpiX() {
    auto* s = QGuiApplication::primaryScreen();
    return s ? float(s->logicalDotsPerInchX()) : 96.0f;
}
float dpiY() {
    auto* s = QGuiApplication::primaryScreen();
    return s ? float(s->logicalDotsPerInchY()) : 96.0f;
}
}  // namespace

float twipsPerPixelX() { return 1440.0f / dpiX(); }
float twipsPerPixelY() { return 1440.0f / dpiY(); }

float screenWidthTwips() {
    auto* s = QGuiApplication::primaryScreen();
    return (s ? s->geometry().width() : 1024) * twipsPerPixelX();
}
float screenHeightTwips() {
    auto* s = QGuiApplication::primaryScreen();
    return (s ? s->geometry().height() : 768) * twipsPerPixelY();
}

QString programDir() {
    if (!g_programDir.isEmpty()) return g_programDir;
    return QCoreApplication::applicationDirPath();
}
void setProgramDir(const QString& dir) { g_programDir = dir; }

QString userFontDir() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/fonts");
}

}  // namespace platform
