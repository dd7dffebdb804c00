#include "common/atomicfile.h"

#include <QSaveFile>

#include <memory>
#include <mutex>

namespace common {

namespace {

std::mutex g_hookMutex;
std::shared_ptr<const std::function<void(const QString&)>> g_hook;

void beforeSync(const QString& path) {
    std::shared_ptr<const std::function<void(const QString&)>> hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook) (*hook)(path);
}

}  // namespace

void setSyncHook(std::function<void(const QString& path)> hook) {
    std::lock_guard lock(g_hookMutex);
    g_hook = hook ? std::make_shared<const std::function<void(const QString&)>>(std::move(hook)) : nullptr;
}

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
    beforeSync(path);
    return file.commit();
}

} // namespace common
