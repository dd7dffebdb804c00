/*
 * Converts between pixels and twips using the primary screen's logical DPI, and falls back to 96
 * DPI when there is no screen. It also prepares the environment Qt reads at start-up and reports
 * monitor changes through a callback. It gives the program's directory, which a setter can
 * override, and the user's font directory.
 */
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

// Must run before the QGuiApplication is created, because Qt reads these variables when it starts.
// It turns off high-DPI scaling so that a pixel is a device pixel.
void prepareDesktop() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    for (const char* v : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                          "QT_DEVICE_PIXEL_RATIO", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(v);
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty() || qgetenv("XDG_SESSION_TYPE") == "wayland";
    // In a Wayland session that also has an X display, this selects xcb unless some non-Wayland
    // platform was already chosen.
    if (wayland && !qgetenv("DISPLAY").isEmpty() && (chosen.isEmpty() || chosen.startsWith("wayland")))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// A twip is 1/1440 inch, so 96 DPI gives 15 twips per pixel.
float twipsPerPixelX() { return 1440.0f / dpiX(); }
float twipsPerPixelY() { return 1440.0f / dpiY(); }

float screenWidthTwips() {
    auto* s = QGuiApplication::primaryScreen();
    // Without a screen the size is taken as 1024 by 768 pixels.
    return (s ? s->geometry().width() : 1024) * twipsPerPixelX();
}
float screenHeightTwips() {
    auto* s = QGuiApplication::primaryScreen();
    return (s ? s->geometry().height() : 768) * twipsPerPixelY();
}

QPoint desktopOrigin() {
    auto* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().topLeft() : QPoint();
}

void whenMonitorsChange(QObject* context, std::function<void()> changed) {
    auto* app = qGuiApp;
    if (!app) return;
    // Each connection uses context as its receiver, so it ends when context is destroyed.
    auto watch = [context, changed](QScreen* s) {
        QObject::connect(s, &QScreen::geometryChanged, context, [changed] { changed(); });
    };
    for (QScreen* s : QGuiApplication::screens()) watch(s);
    QObject::connect(app, &QGuiApplication::screenAdded, context, [watch, changed](QScreen* s) {
        watch(s);
        changed();
    });
    // Qt sends the removal while the screen is still listed: the new list counts once it is gone.
    QObject::connect(app, &QGuiApplication::screenRemoved, context, [context, changed] {
        QMetaObject::invokeMethod(context, changed, Qt::QueuedConnection);
    });
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, context, [changed] { changed(); });
}

QString programDir() {
    // An empty override means the executable's own directory.
    if (!g_programDir.isEmpty()) return g_programDir;
    return QCoreApplication::applicationDirPath();
}
void setProgramDir(const QString& dir) { g_programDir = dir; }

QString userFontDir() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // When XDG_DATA_HOME is unset, this follows the XDG default of ~/.local/share.
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/fonts");
}

}  // namespace platform
