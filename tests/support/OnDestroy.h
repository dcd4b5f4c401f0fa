#pragma once
// Runs `then` when destroyed, as an object held only by a callback may.

#include <functional>
#include <utility>

namespace testing_support {

class OnDestroy {
public:
    explicit OnDestroy(std::function<void()> then) : then_(std::move(then)) {}
    OnDestroy(const OnDestroy&) = delete;
    OnDestroy& operator=(const OnDestroy&) = delete;
    ~OnDestroy() { then_(); }

private:
    std::function<void()> then_;
};

}  // namespace testing_support
