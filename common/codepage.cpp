#include "common/codepage.h"

#include <iconv.h>

#include <cerrno>

namespace common {
namespace {

constexpr const char* kAnsi = "GB18030";

// One descriptor per direction and thread; opening iconv on every autosave
// would be wasteful, and a descriptor is not safe to share across threads.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `in`. On a bad input sequence, `onBad` appends its
    // substitute to `out` and returns how many input bytes to skip.
    template <typename OnBad>
    QByteArray run(const QByteArray& in, OnBad onBad) {
        QByteArray out;
        out.reserve(in.size() * 2 + 8);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // fresh shift state

        char* src = const_cast<char*>(in.constData());
        size_t srcLeft = static_cast<size_t>(in.size());
        char buf[1024];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, dst - buf);
            if (r != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            // EILSEQ, or EINVAL for a sequence cut off at the end.
            size_t skip = onBad(out, src, srcLeft, errno == EINVAL);
            if (skip > srcLeft) skip = srcLeft;
            src += skip;
            srcLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buf, dst - buf);
        return out;
    }

private:
    iconv_t cd_;
};

Converter& encoder() {
    thread_local Converter c(kAnsi, "UTF-8");
    return c;
}

Converter& decoder() {
    thread_local Converter c("UTF-8", kAnsi);
    return c;
}

// Length of the UTF-8 sequence starting with `lead` (1 for a stray byte).
size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

QByteArray toAnsi(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    Converter& c = encoder();
    if (!c.ok()) {
        // No GB18030 tables installed: keep ASCII, mark the rest.
        QByteArray out;
        for (QChar ch : text) out.append(ch.unicode() < 0x80 ? char(ch.unicode()) : '?');
        return out;
    }
    return c.run(utf8, [](QByteArray& out, const char* at, size_t, bool) {
        out.append('?');
        return utf8Length(static_cast<unsigned char>(*at));
    });
}

QString fromAnsi(const QByteArray& bytes) {
    Converter& c = decoder();
    if (!c.ok()) {
        QString out;
        for (char b : bytes) out.append(static_cast<unsigned char>(b) < 0x80 ? QChar(b) : QChar::ReplacementCharacter);
        return out;
    }
    const QByteArray utf8 = c.run(bytes, [](QByteArray& out, const char*, size_t left, bool cutOff) {
        out.append("\xEF\xBF\xBD");  // U+FFFD
        return cutOff ? left : size_t{1};
    });
    return QString::fromUtf8(utf8);
}

int ansiLength(const QString& text) { return static_cast<int>(toAnsi(text).size()); }

}  // namespace common
