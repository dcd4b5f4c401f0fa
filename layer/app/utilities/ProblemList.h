#pragma once
// The problems that one read of a document or message finds: the first
// kShown lines are kept and the rest only counted, so that an input with
// thousands of bad elements still reports a few lines.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace layer {

class ProblemList {
public:
    static constexpr std::size_t kShown = 10;

    void add(std::string line);
    bool empty() const { return count_ == 0; }
    // The kept lines, the first kShown problems.
    const std::vector<std::string>& shown() const { return shown_; }
    std::size_t count() const { return count_; }

    // Reports the read of `source`: "SOURCE: LINE" for each kept line, then,
    // when some were only counted, "… and 99,990 more problems in SOURCE".
    void report(std::string_view source, const std::function<void(const std::string&)>& line) const;

private:
    std::vector<std::string> shown_;
    std::size_t count_ = 0;
};

}  // namespace layer
