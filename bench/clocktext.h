#pragma once
// Reading a shown clock text back as the time it stands for.
#include <QRegularExpression>
#include <QString>

// Time left that a clock text ("12:00" or "9.5") stands for, in ms; negative for any other text.
inline double leftMs(const QString& text) {
    static const QRegularExpression minutes(QStringLiteral("^(\\d+):(\\d\\d)$"));
    static const QRegularExpression tenths(QStringLiteral("^(\\d+)\\.(\\d)$"));
    if (auto m = minutes.match(text); m.hasMatch())
        return (m.captured(1).toInt() * 60 + m.captured(2).toInt()) * 1000.0;
    if (auto m = tenths.match(text); m.hasMatch())
        return m.captured(1).toInt() * 1000.0 + m.captured(2).toInt() * 100.0;
    return -1;
}
