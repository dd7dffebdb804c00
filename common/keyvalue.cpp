/*
 * Splits decoded text (via fromAnsi) into items once, at construction, and matches caller-given
 * key prefixes against those stored items on every call. Writing goes the other way, one line per
 * key and value, quoted only when the line would otherwise split or lose its leading character on
 * reading back. splitItems and addKeyValueLine must agree on the quoting rules for a written value
 * to read back as it was.
 */
#include "common/keyvalue.h"

#include "common/blanks.h"
#include "common/codepage.h"

namespace common {
namespace {

bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// Steps over the comma or line end at `i`; CR LF counts as one.
qsizetype skipDelimiter(const QString& text, qsizetype i) {
    // At the end of the text there is no delimiter to step over, as after a last item with no line
    // end.
    if (i >= text.size()) return i;
    // Without this, CR LF would end two items and leave an empty one between them.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') return i + 2;
    return i + 1;
}

QStringList splitItems(const QString& text) {
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && isBlank(text[i])) ++i;
        if (i < n && text[i] == u'"') {
            // Up to the closing quote; a doubled quote inside stands for one.
            QString item;
            qsizetype from = i + 1;
            // Example: the text "a""b",c gives the item a"b (the doubled quote at 2..3 becomes
            // one, and the quote at 5 closes), then i stops at the comma and the next item is c.
            for (;;) {
                const qsizetype quote = text.indexOf(u'"', from);
                if (quote < 0) {
                    item += QStringView(text).mid(from);
                    i = n;
                    break;
                }
                item += QStringView(text).mid(from, quote - from);
                if (quote + 1 < n && text[quote + 1] == u'"') {
                    item += u'"';
                    from = quote + 2;
                    continue;
                }
                i = quote + 1;
                break;
            }
            items.append(item);
            while (i < n && text[i] != u',' && !isLineEnd(text[i])) ++i;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && !isLineEnd(text[i])) ++i;
            items.append(text.mid(start, i - start));
        }
        // A delimiter that ends the text leaves i at n, so "a," gives one item; an empty line in
        // the middle gives an empty item, because the else branch appends an empty item before
        // stepping over it.
        i = skipDelimiter(text, i);
    }
    return items;
}

}  // namespace

KeyValueReader::KeyValueReader(const QByteArray& bytes) : items_(splitItems(fromAnsi(bytes))) {}

std::vector<KeyValueEntry> KeyValueReader::entries(const QStringList& keys) const {
    std::vector<KeyValueEntry> result;
    for (const QString& item : items_) {
        if (item.isEmpty()) continue;  // matches no key; a file of commas is full of them
        for (int k = 0; k < keys.size(); ++k) {
            // Only the first key in the caller's order is tried, so a key that is a prefix of a
            // later one takes its items.
            if (item.startsWith(keys[k], Qt::CaseSensitive)) {
                result.push_back({k, item.mid(keys[k].size())});
                break;
            }
        }
    }
    return result;
}

std::vector<QStringList> KeyValueReader::match(const QStringList& keys) const {
    std::vector<QStringList> grouped(static_cast<size_t>(keys.size()));
    // A key that no item matches keeps an empty list at its index.
    for (KeyValueEntry& e : entries(keys)) grouped[static_cast<size_t>(e.key)].append(std::move(e.value));
    return grouped;
}

void addKeyValueLine(QByteArray& out, const QString& key, const QString& value) {
    QString line = key + value;
    // The whole line is tested and quoted, key included, and the reader strips the quotes before
    // keys are matched. For example, key "name=" with value "a,b" is written as "name=a,b" in
    // quotes.
    const bool quote = line.contains(u',') || line.contains(u'\r') || line.contains(u'\n') ||
                       (!line.isEmpty() && (isBlank(line[0]) || line[0] == u'"'));
    if (quote) {
        line.replace(u'"', QStringLiteral("\"\""));
        line = u'"' + line + u'"';
    }
    out += toAnsi(line);
    out += "\r\n";
}

void KeyValueWriter::add(const QString& key, const QString& value) { addKeyValueLine(bytes_, key, value); }

void KeyValueWriter::addInt(const QString& key, qint64 value) { add(key, QString::number(value)); }

}  // namespace common
