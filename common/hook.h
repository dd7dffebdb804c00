#pragma once
// A test's stand-in for a part of the disk: a function that another thread may be calling while
// it is replaced. A caller keeps the function it took until its call returns.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace common {

template <typename Signature>
class Hook {
public:
    using Function = std::function<Signature>;
    void set(Function f) {
        std::lock_guard lock(mutex_);
        f_ = f ? std::make_shared<const Function>(std::move(f)) : nullptr;
    }
    // The function, null when there is none.
    std::shared_ptr<const Function> get() const {
        std::lock_guard lock(mutex_);
        return f_;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Function> f_;
};

}  // namespace common
