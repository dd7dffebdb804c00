#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace common {

// One item of a key=value file taken by a key: which key (its index in the
// caller's list) and the text after the key.
struct KeyValueEntry {
    int key = -1;
    QString value;
};

// Reads a key=value text file (GB18030) as a sequence of items, the way the
// files have always been read value by value:
//  - a comma or a line end (CR LF, LF or CR) ends an item;
//  - blanks at the start of an item are skipped, blanks at its end are kept;
//  - an item that begins with a double quote runs to the closing quote, so
//    commas and line ends inside are part of it; the quotes are not, two
//    double quotes in a row inside stand for one, and anything after the
//    closing quote up to the next comma or line end is dropped. Without a
//    closing quote the item runs to the end of the text.
// Our writers quote only a line that would not read back otherwise, so files
// without quotes read as they always have.
// Empty items (an empty line, ",,") are kept; they match no key.
class KeyValueReader {
public:
    KeyValueReader() = default;
    explicit KeyValueReader(const QByteArray& bytes);

    const QStringList& items() const { return items_; }

    // Matches every item against `keys` (each including its "=", e.g.
    // "numa1=") as case-sensitive prefixes, in the caller's order; the first
    // key that matches takes the item, an item matching none is dropped.
    // Result in file order, for files whose items apply one by one.
    std::vector<KeyValueEntry> entries(const QStringList& keys) const;

    // The same grouped by key: element i holds the values of keys[i] in file
    // order. A scalar field takes the last value, a list walks them all.
    std::vector<QStringList> match(const QStringList& keys) const;

private:
    QStringList items_;
};

// One line "key" + "value" ending CR LF, in GB18030. A line holding a comma
// or a line end, or beginning with a blank or a double quote, is written as
// one quoted item with each double quote in it doubled, so that every text
// reads back as it was.
void addKeyValueLine(QByteArray& out, const QString& key, const QString& value);

// Builds a key=value file line by line with addKeyValueLine. The key
// includes its "=" as the reader's keys do.
class KeyValueWriter {
public:
    void add(const QString& key, const QString& value);
    // Integer text: plain decimal, a minus sign when negative.
    void addInt(const QString& key, qint64 value);

    QByteArray bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

}  // namespace common
