/*
 * Pairs dotted module names with their loader functions, and can join those pairs to the layer's
 * own list. Building a list runs no loader: rt::Runtime takes a finished catalogue, and its
 * require calls the matching loader when the name is not in the cache. Runtime searches the
 * catalogue from the front by exact name, so the order of entries matters only where two share a
 * name; the earlier one is then found.
 */
#include "layer/sampleCatalogue.h"

#include <algorithm>
#include <iterator>

#include "app/controller/TestCase/ExampleController.h"
#include "app/controller/TestCase/NetTestController.h"
#include "app/controller/template/TemplateController.h"
#include "app/event/TestCase/ExampleEvent.h"
#include "app/event/TestCase/TesterEvent.h"
#include "app/event/template/TemplateEvent.h"
#include "app/mediator/TestCase/ExampleMediator.h"
#include "app/mediator/TestCase/SceneTestMediator.h"
#include "app/mediator/TestCase/SoundTestMediator.h"
#include "app/mediator/TestCase/TimerTestMediator.h"
#include "app/mediator/TestCase/ZZAudioComponentTestMediator.h"
#include "app/mediator/TestCase/ZZTimerComponentTestMediator.h"
#include "app/mediator/TestCase/views/GameSceneView.h"
#include "app/mediator/TestCase/views/GameView.h"
#include "app/mediator/TestCase/views/MainScene.h"
#include "app/mediator/template/TemplateMediator.h"
#include "app/models/BugAnt.h"
#include "app/models/BugBase.h"
#include "app/models/BugSpider.h"
#include "app/netMsgBean/testnetModel.h"
#include "app/proxy/TestCase/ExampleProxy.h"
#include "app/proxy/TestCase/NetTestProxy.h"
#include "app/proxy/template/TemplateProxy.h"
#include "app/utilities/ToolJni.h"
#include "layer/catalogue.h"

namespace layer {

// A name here must equal, letter for letter, the text given to require; otherwise the lookup ends
// in a "not found" assertion.
rt::Catalogue sampleCatalogue()
{
    // Each call builds a new vector, so a caller may change it or move from it without touching
    // another's.
    return {
        {"app.event.TestCase.TesterEvent", loadTesterEvent},
        {"app.netMsgBean.testnetModel", loadtestnetModel},
        {"app.proxy.TestCase.NetTestProxy", loadNetTestProxy},
        {"app.controller.TestCase.NetTestController", loadNetTestController},
        {"app.event.TestCase.ExampleEvent", loadExampleEvent},
        {"app.controller.TestCase.ExampleController", loadExampleController},
        {"app.mediator.TestCase.ExampleMediator", loadExampleMediator},
        {"app.proxy.TestCase.ExampleProxy", loadExampleProxy},
        {"app.mediator.TestCase.views.MainScene", loadMainScene},
        {"app.mediator.TestCase.views.GameSceneView", loadGameSceneView},
        {"app.mediator.TestCase.views.GameView", loadGameView},
        {"app.models.BugBase", loadBugBase},
        {"app.models.BugAnt", loadBugAnt},
        {"app.models.BugSpider", loadBugSpider},
        {"app.mediator.TestCase.SceneTestMediator", loadSceneTestMediator},
        {"app.mediator.TestCase.SoundTestMediator", loadSoundTestMediator},
        {"app.mediator.TestCase.TimerTestMediator", loadTimerTestMediator},
        {"app.mediator.TestCase.ZZAudioComponentTestMediator", loadZZAudioComponentTestMediator},
        {"app.mediator.TestCase.ZZTimerComponentTestMediator", loadZZTimerComponentTestMediator},
        {"app.utilities.ToolJni", loadToolJni},
        {"app.event.template.TemplateEvent", loadTemplateEvent},
        {"app.controller.template.TemplateController", loadTemplateController},
        {"app.mediator.template.TemplateMediator", loadTemplateMediator},
        {"app.proxy.template.TemplateProxy", loadTemplateProxy},
    };
}

rt::Catalogue catalogueWithSamples()
{
    // The layer's modules go in first, so a sample under a name already taken there would not be
    // reached.
    rt::Catalogue all = catalogue();
    // The temporary vector lives until this statement ends, long enough to move its entries out;
    // back_inserter grows the target as they arrive.
    std::ranges::move(sampleCatalogue(), std::back_inserter(all));
    return all;
}

}  // namespace layer
