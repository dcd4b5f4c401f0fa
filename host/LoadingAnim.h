#pragma once
// The host's loading animation: shown or hidden; every call is logged.

namespace zz {

class CallLog;

class LoadingAnim {
public:
    explicit LoadingAnim(CallLog& log) : log_(log) {}
    LoadingAnim(const LoadingAnim&) = delete;
    LoadingAnim& operator=(const LoadingAnim&) = delete;

    // Records "showCppLoadingAnim" / "hideCppLoadingAnim", also when the
    // animation is already in that state.
    void show();
    void hide();
    bool isShown() const { return shown_; }

private:
    CallLog& log_;
    bool shown_ = false;
};

}  // namespace zz
