#include "common/codepage.h"

#include <gtest/gtest.h>

namespace {

using common::ansiLength;
using common::fromAnsi;
using common::toAnsi;

TEST(Codepage, ChineseHasItsGbkBytes) {
    // 篮 C0 BA, 球 C7 F2, 社 C9 E7, 团 CD C5, 队 B6 D3 in GBK.
    EXPECT_EQ(toAnsi(QStringLiteral(u"篮球社团A队")), QByteArray("\xC0\xBA\xC7\xF2\xC9\xE7\xCD\xC5"
                                                                 "A"
                                                                 "\xB6\xD3"));
}

TEST(Codepage, RoundTripKeepsEveryCharacter) {
    const QString texts[] = {
        QStringLiteral(u"篮球社团A队"),
        QStringLiteral(u"主裁判:ab, 12|x"),
        QStringLiteral(u"€·—“”"),
        QString::fromUtf8("\xF0\x9F\x8F\x80"),  // basketball emoji, beyond GBK and the BMP
        QString(),
    };
    for (const QString& t : texts) EXPECT_EQ(fromAnsi(toAnsi(t)), t) << t.toStdString();
}

TEST(Codepage, AnsiLength) {
    const struct {
        const char16_t* text;
        int bytes;
    } cases[] = {
        {u"", 0}, {u"abc", 3}, {u"主裁判:ab", 9}, {u"篮球社团A队", 11}, {u"\U0001F3C0", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ansiLength(QString::fromUtf16(c.text)), c.bytes) << QString::fromUtf16(c.text).toStdString();
}

TEST(Codepage, InvalidBytesBecomeReplacementCharacters) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("a\xFF"
                    "b"),
         QStringLiteral(u"a\uFFFDb")},
        {QByteArray("\x80\x80"), QStringLiteral(u"\uFFFD\uFFFD")},
        // A lead byte cut off at the end.
        {QByteArray("ok\xC0"), QStringLiteral(u"ok\uFFFD")},
        // A bad byte in the middle does not swallow the Chinese after it.
        {QByteArray("\xFF\xC0\xBA"), QStringLiteral(u"\uFFFD篮")},
    };
    for (const auto& c : cases) EXPECT_EQ(fromAnsi(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

}  // namespace
