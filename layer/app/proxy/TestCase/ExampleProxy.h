#pragma once
// The example feature's proxy: a small record of data with checked setters,
// the bug models of the game, and the simulated login on the timer toolkit.

#include <memory>
#include <string>
#include <string_view>

#include "app/managers/ComponentClass.h"
#include "app/models/BugBase.h"
#include "app/proxy/Proxy.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class TimerProxy;

class ExampleProxy : public Proxy {
public:
    static constexpr std::string_view kLoginTimerTag = "ExampleProxy:login_timer";
    static constexpr double kLoginSeconds = 3.0;

    using ModelClass = std::shared_ptr<const ComponentClass<BugBase>>;

    using Proxy::Proxy;
    std::string_view className() const override { return "ExampleProxy"; }

    // Empty name, empty addr, age 0.
    void init() override;
    // Name "Test_name", addr "a.b.c.d", age 20.
    void loadFromLocal();

    // A name or addr that is not a non-empty text, or an age that is not a
    // number above 0, changes nothing and logs the refusal.
    void setName(const rt::Value& newname);
    const std::string& getName() const { return name_; }
    void setAddr(const rt::Value& newaddr);
    const std::string& getAddr() const { return addr_; }
    void setAge(const rt::Value& newage);
    const rt::Value& getAge() const { return age_; }

    ModelClass getBugBaseModel() const;
    ModelClass getBugAntModel() const;
    ModelClass getBugSpiderModel() const;

    // A one-shot timer of 3.0 seconds that raises LOGIN_RESULT; while it runs
    // a second login adds nothing (the toolkit refuses the tag). The argument
    // is not read.
    void login(const rt::Value& = {});

    // The timer toolkit under the proxy registry key TIMER, or null.
    std::shared_ptr<TimerProxy> getTimerProxy() const;

private:
    ModelClass model(std::string_view module) const;

    std::string name_;
    std::string addr_;
    rt::Value age_ = 0;
};

// Module "app.proxy.TestCase.ExampleProxy": loads the example's events and the
// bug models; gives the class definition.
rt::Value loadExampleProxy(rt::Runtime& rt);

}  // namespace layer
