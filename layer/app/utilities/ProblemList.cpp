#include "app/utilities/ProblemList.h"

namespace layer {
namespace {

// 99990 as "99,990".
std::string grouped(std::size_t n)
{
    std::string digits = std::to_string(n);
    for (auto at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

}  // namespace

void ProblemList::add(std::string line)
{
    if (shown_.size() < kShown)
        shown_.push_back(std::move(line));
    ++count_;
}

void ProblemList::report(std::string_view source, const std::function<void(const std::string&)>& line) const
{
    for (const std::string& problem : shown_)
        line(std::string(source) + ": " + problem);
    if (const std::size_t more = count_ - shown_.size())
        line("… and " + grouped(more) + (more == 1 ? " more problem in " : " more problems in ") + std::string(source));
}

}  // namespace layer
