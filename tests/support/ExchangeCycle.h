#pragma once
// The exchange center claimed over and over, as the host and the player do it,
// to show that nothing grows from one claim to the next. One cycle: the host
// hands over a goods prize and runs scene type 11; the player fills the address
// form, submits and confirms; the server's common result arrives and the
// player dismisses the success notice; the host, hearing that, removes the
// empty overlay; the exchange list is asked for and its reply received; the
// frames run on until toasts and sounds are over; the layer reloads.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "host/Host.h"
#include "runtime/Runtime.h"

namespace testing_support {

class ExchangeCycle {
public:
    explicit ExchangeCycle(const std::filesystem::path& writableDir);
    ExchangeCycle(const ExchangeCycle&) = delete;
    ExchangeCycle& operator=(const ExchangeCycle&) = delete;

    // One cycle; what went otherwise than the player sees it, or "".
    std::string run();

private:
    std::string step(const std::string& what, const std::string& error);

    engine::Engine engine_;
    zz::Host host_;
    rt::Runtime rt_;
    std::shared_ptr<engine::Scene> hall_;
    bool consoleError_ = false;
};

}  // namespace testing_support
