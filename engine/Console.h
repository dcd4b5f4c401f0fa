#pragma once
// The console: every printed line goes to one sink (standard output by default).

#include <functional>
#include <string_view>

namespace engine {

class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    Console();
    void print(std::string_view line) const { sink_(line); }
    void setSink(Sink sink);

private:
    Sink sink_;
};

}  // namespace engine
