#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace common {

// Replaces the file at `path` with `data` so that a crash or power loss
// leaves either the old or the new file, never a torn one: the data goes to
// a temporary file in the same folder, is synced to disk and then renamed
// over the target. True only when every byte reached the temporary file and
// its sync succeeded; on any failure the old file is untouched and no
// temporary file is left behind. A replaced file keeps its permissions, a new
// one gets those of any new file; a link is followed to the file it names.
// The folder must exist.
bool writeFileAtomic(const QString& path, const QByteArray& data);

// The name of the file that a temporary file of writeFileAtomic stands for, from the
// temporary's file name (no folder); empty for any other name.
QString temporaryTarget(const QString& fileName);

// For tests and benchmarks, a stand-in for a slow disk: runs on the writing
// thread once the data is written, right before it is synced and renamed into
// place, with the target path. An empty hook removes it.
void setSyncHook(std::function<void(const QString& path)> hook);

}  // namespace common
