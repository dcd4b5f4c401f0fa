#pragma once
// The scene test: three toasts, the third taking the place of the second.

#include "app/mediator/TestCase/TestCaseMediator.h"

namespace layer {

class SceneTestMediator : public TestCaseMediator {
public:
    static constexpr std::string_view kDelayToastTag = "scene_test_mediator:delayToast";
    static constexpr std::string_view kRaceToastTag = "scene_test_mediator:raceToast";

    explicit SceneTestMediator(rt::Runtime& rt);
    std::string_view className() const override { return "SceneTestMediator"; }

protected:
    // "Hello World" for 3 seconds at once; "Delay_Toast" at 4 and "Race_Toast"
    // at 6 seconds, each for the toolkit's 5 seconds.
    void onEntry() override;
};

// Module "app.mediator.TestCase.SceneTestMediator": the class definition.
rt::Value loadSceneTestMediator(rt::Runtime& rt);

}  // namespace layer
