#pragma once
// A callback held by the object that runs it, which may be set anew or
// cleared while it runs (a one-shot that clears itself): the one running
// stays alive, where it is, until its call returns, and the new one takes
// its place then; calls made meanwhile already run the new one. A call
// copies nothing; only a change made during a call allocates.
//
// The owner keeps the slot alive until its calls return.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rt {

template <class Signature>
class CallbackSlot;

template <class R, class... Args>
class CallbackSlot<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    CallbackSlot() = default;
    CallbackSlot(Function function) : function_(std::move(function)) {}
    CallbackSlot(const CallbackSlot&) = delete;
    CallbackSlot& operator=(const CallbackSlot&) = delete;

    CallbackSlot& operator=(Function function)
    {
        if (running_ == 0) {
            function_ = std::move(function);
            return *this;
        }
        auto next = std::make_unique<Function>(std::move(function));
        if (replacement_)
            retired_.push_back(std::move(replacement_));  // it may be running too
        replacement_ = std::move(next);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(current()); }

    // Throws std::bad_function_call when empty, as std::function does.
    R operator()(Args... args) const
    {
        const Function& function = current();
        const Call call(*this);
        return function(std::forward<Args>(args)...);
    }

    // The callback's target, as std::function::target gives it.
    template <class T>
    const T* target() const
    {
        return current().template target<T>();
    }

private:
    // Counts the calls under way; the last to return puts the replacement in place.
    class Call {
    public:
        explicit Call(const CallbackSlot& slot) : slot_(slot) { ++slot_.running_; }
        ~Call()
        {
            if (--slot_.running_ == 0 && slot_.replacement_)
                slot_.settle();
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        const CallbackSlot& slot_;
    };

    const Function& current() const { return replacement_ ? *replacement_ : function_; }

    void settle() const
    {
        // Destroyed last: a capture's destructor may set the callback again.
        const Function old = std::exchange(function_, std::move(*replacement_));
        const std::unique_ptr<Function> replacement = std::move(replacement_);
        const std::vector<std::unique_ptr<Function>> retired = std::move(retired_);
        retired_.clear();
    }

    // Changed by calls, which are const as std::function's are.
    mutable Function function_;
    mutable std::unique_ptr<Function> replacement_;  // set during a call
    mutable std::vector<std::unique_ptr<Function>> retired_;  // replaced during a call
    mutable int running_ = 0;
};

}  // namespace rt
