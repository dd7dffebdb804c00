#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace common {

// Replaces the file at `path` with `data` so that a crash or power loss
// leaves either the old or the new file, never a torn one: the data goes to
// a temporary file in the same folder, is synced to disk and then renamed
// over the target. Returns false on any failure; the old file is then
// untouched and no temporary file is left behind. The folder must exist.
bool writeFileAtomic(const QString& path, const QByteArray& data);

// For tests and benchmarks, a stand-in for a slow disk: runs on the writing
// thread once the data is written, right before it is synced and renamed into
// place, with the target path. An empty hook removes it.
void setSyncHook(std::function<void(const QString& path)> hook);

} // namespace common
