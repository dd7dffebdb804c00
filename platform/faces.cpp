#include "faces.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

#include "screen.h"

namespace platform {

namespace {
TextMeasure g_measure;

QString firstInstalled(std::initializer_list<const char*> names, const QString& fallback) {
    const QStringList fams = QFontDatabase::families();
    for (const char* n : names) {
        const QString s = QString::fromUtf8(n);
        if (fams.contains(s, Qt::CaseInsensitive)) return s;
    }
    return fallback;
}
}  // namespace

QString installedFamily(const QString& name) {
    static QHash<QString, QString> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return *it;
    QString fam = name;
    if (!QFontDatabase::families().contains(name)) {
        if (name == QStringLiteral("黑体"))
            fam = firstInstalled({"WenQuanYi Zen Hei", "Noto Sans CJK SC", "AR PL UMing CN"}, name);
        else if (name == QStringLiteral("宋体"))
            fam = firstInstalled({"AR PL UMing CN", "AR PL UMing TW", "WenQuanYi Zen Hei"}, name);
        else if (name == QStringLiteral("Tahoma"))
            fam = firstInstalled({"DejaVu Sans", "Liberation Sans", "Noto Sans"}, name);
        else if (name == QStringLiteral("DS-Digital"))
            fam = firstInstalled({"DSEG7 Classic"}, name);
    }
    cache.insert(name, fam);
    return fam;
}

QFont qtFont(const Font& f) {
    QFont q(installedFamily(f.name));
    q.setPointSizeF(f.size > 0.5f ? f.size : 0.5f);
    q.setBold(f.bold);
    q.setUnderline(f.underline);
    q.setStyleStrategy(QFont::PreferAntialias);
    q.setHintingPreference(QFont::PreferNoHinting);  // drawn as measured: extents scale with the size
    return q;
}

QSizeF measureText(const QString& text, const Font& font) {
    if (g_measure) return g_measure(text, font);
    // Outline faces without hinting scale linearly: measure once at a reference size and
    // scale, so fitting a label point by point opens no face at each new size.
    constexpr float kRef = 200.0f;
    static QHash<QString, QSizeF> cache;
    const QString key = font.name + QChar(1) + QChar(font.bold ? 'b' : '-') + QChar(font.underline ? 'u' : '-') +
                        QChar(1) + text;
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 4096) cache.clear();  // captions that change every second
        Font ref = font;
        ref.size = kRef;
        QFontMetricsF fm(qtFont(ref));
        it = cache.insert(key, QSizeF(fm.horizontalAdvance(text), fm.height()));
    }
    const double scale = font.size / kRef;
    // Points are converted at the logical dpi of the screen, so pixels times twips per pixel is twips.
    return QSizeF(it->width() * scale * twipsPerPixelX(), it->height() * scale * twipsPerPixelY());
}

void setTextMeasure(TextMeasure m) { g_measure = std::move(m); }

}  // namespace platform
