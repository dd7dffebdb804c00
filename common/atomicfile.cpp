#include "common/atomicfile.h"

#include <QSaveFile>

namespace common {

bool writeFileAtomic(const QString& path, const QByteArray& data) {
    // QSaveFile writes a temporary file beside the target, syncs it in
    // commit() and renames it over the target; on error it discards it.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace common
