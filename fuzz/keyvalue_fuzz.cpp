// The key=value reader under all three stored files: any bytes are read without fault, the
// keys take each item at most once, and every text written as a line reads back as written,
// commas, quotes, line ends and leading blanks included (so the code-page round trip loses no
// character either).

#include "common/codepage.h"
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
        "allname=",  "delalltime=", "alltime=",    "ballname1=", "ballname2=", "ballxao1=", "ballxao2=",
        "ballzai1=", "ballzai2=",   "allfan1=",    "allfan2=",   "puasea=",    "puaseb=",   "numa1=",
        "numb1=",    "sun=",        "A=",          "B=",         "left=",      "top=",      "width=",
        "height=",   "chst1=",      "chst2=",      "chst3=",     "chst4=",     "nomove=",   "haomach0=",
        "haomach1=", "ch24=",       "ballname12=", "ballxao12=", "AB="};
    return keys;
}

// Every text, whatever it holds, written as a line reads back as one item: the line with
// and without a key.
void checkRoundTrip(const QString& text) {
    common::KeyValueWriter writer;
    writer.add(QStringLiteral("x="), QStringLiteral("1"));
    writer.add(QStringLiteral("allname="), text);
    writer.add(QString(), text);
    writer.add(QStringLiteral("y="), QStringLiteral("2"));
    const QStringList expected{QStringLiteral("x=1"), QStringLiteral("allname=") + text, text, QStringLiteral("y=2")};
    check(common::KeyValueReader(writer.bytes()).items() == expected, "a written text does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const common::KeyValueReader reader(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    std::size_t taken = 0;
    for (const QStringList& values : reader.match(allKeys())) taken += static_cast<std::size_t>(values.size());
    check(taken <= static_cast<std::size_t>(reader.items().size()), "an item taken twice");

    // The items read, and the input itself taken as one text.
    common::KeyValueWriter writer;
    for (const QString& item : reader.items()) writer.add(QString(), item);
    check(common::KeyValueReader(writer.bytes()).items() == reader.items(), "written items do not read back");
    checkRoundTrip(common::fromAnsi(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    return 0;
}
