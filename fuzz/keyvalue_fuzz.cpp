// The key=value reader under all three stored files: any bytes are read without fault, the
// keys take each item at most once, and every item a writer can hold reads back as written
// (so the code-page round trip loses no character).

#include "common/keyvalue.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "key=value reader: %s\n", what);
        std::abort();
    }
}

// The keys of the match-state file, the settings file and the team roster file, each file's
// in the order its reader tries them.
const QStringList& allKeys() {
    static const QStringList keys{
        "allname=", "delalltime=", "alltime=", "ballname1=", "ballname2=", "ballxao1=",
        "ballxao2=", "ballzai1=", "ballzai2=", "allfan1=", "allfan2=", "puasea=", "puaseb=",
        "numa1=", "numb1=", "sun=", "A=", "B=",
        "left=", "top=", "width=", "height=", "chst1=", "chst2=", "chst3=", "chst4=",
        "nomove=", "haomach0=", "haomach1=", "ch24=",
        "ballname12=", "ballxao12=", "AB="};
    return keys;
}

// One line of a writer reads back as one item unless it holds a comma or a line end, or
// starts with what the reader skips or unquotes.
bool writable(const QString& item) {
    if (item.contains(u',') || item.contains(u'\r') || item.contains(u'\n'))
        return false;
    return item.isEmpty() || (item[0] != u' ' && item[0] != u'\t' && item[0] != u'"');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const common::KeyValueReader reader(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    std::size_t taken = 0;
    for (const QStringList& values : reader.match(allKeys()))
        taken += static_cast<std::size_t>(values.size());
    check(taken <= static_cast<std::size_t>(reader.items().size()), "an item taken twice");

    common::KeyValueWriter writer;
    QStringList written;
    for (const QString& item : reader.items()) {
        if (writable(item)) {
            writer.add(QString(), item);
            written.append(item);
        }
    }
    check(common::KeyValueReader(writer.bytes()).items() == written,
          "written items do not read back");
    return 0;
}
