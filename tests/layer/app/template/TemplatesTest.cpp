// The feature templates: nothing loads or registers them, and their lookups
// fail on the key that no registry holds.

#include <gtest/gtest.h>

#include "app/controller/template/TemplateController.h"
#include "app/managers/ComponentClass.h"
#include "app/mediator/template/TemplateMediator.h"
#include "app/proxy/template/TemplateProxy.h"
#include "runtime/Error.h"
#include "support/SamplesTest.h"

namespace {

class TemplatesTest : public testing_support::SamplesTest {
protected:
    void SetUp() override { boot(); }

    // Builds a component from its module: `require` gives the value, the cast takes the class
    // object for `Base` from it, and `create` makes the instance, which is then narrowed to `T`.
    // `T` must be the type that the module creates, since `init` is called through the narrowed
    // pointer. Requiring the module also loads it.
    template <class T, class Base>
    std::shared_ptr<T> make(const char* module)
    {
        auto cls = rt.require(module).as<layer::ComponentClass<Base>>();
        EXPECT_NE(cls, nullptr);
        auto instance = std::dynamic_pointer_cast<T>(cls->create(rt));
        instance->init();
        return instance;
    }
    // Turns an expected assertion into its message, so that a test can compare the text. An
    // exception of another type is not caught here and fails the test.
    template <class F>
    static std::string failure(F&& f)
    {
        try {
            f();
        } catch (const rt::AssertionError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(TemplatesTest, NothingLoadsThemAndTheirLookupsFailOnTheName)
{
    // Checked before the first `make`, because `make` requires these modules and they would count
    // as loaded from then on.
    for (const char* module : {"app.event.template.TemplateEvent", "app.controller.template.TemplateController",
                               "app.mediator.template.TemplateMediator", "app.proxy.template.TemplateProxy"})
        EXPECT_FALSE(rt.isLoaded(module)) << module;

    auto controller = make<layer::TemplateController, layer::Controller>("app.controller.template.TemplateController");
    auto mediator = make<layer::TemplateMediator, layer::Mediator>("app.mediator.template.TemplateMediator");
    auto proxy = make<layer::TemplateProxy, layer::Proxy>("app.proxy.template.TemplateProxy");
    EXPECT_EQ(failure([&] { controller->getSomeProxy(); }), "<Controller | getProxy - name must be text, got nil");
    EXPECT_EQ(failure([&] { controller->getSomeMediator(); }),
              "<Controller | getMediator - name must be text, got nil");
    EXPECT_EQ(failure([&] { mediator->getSomeProxy(); }), "<Mediator | getProxy - name must be text, got nil");
    EXPECT_EQ(failure([&] { proxy->getSomeProxy(); }), "<Proxy | getProxy - name must be text, got nil");

    // The event table the templates load.
    const rt::Table* events = rt.global("TEMPLATE_EVENTS").table();
    // Stops on null, since the rows below are read through this pointer.
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->get("ENTRY"), rt::Value("TEMPLATE_EVENT_Entry"));
    EXPECT_EQ(events->get("SOME_EVENT"), rt::Value("TEMPLATE_EVENT_SomeEvent"));
    EXPECT_EQ(events->fields.size(), 2u);
}

TEST_F(TemplatesTest, ACopyWithAKeyOfItsOwnFindsItsProxy)
{
    // The template's lookup, once the key exists, reaches the manager's instance.
    rt.global("ProxyRegistry").table()->set("SOME", "app.proxy.Toolkits.TimerProxy");
    auto controller = make<layer::TemplateController, layer::Controller>("app.controller.template.TemplateController");
    // With the registry row in place, `SOME` leads to a module name, and the manager has an
    // instance under that name.
    EXPECT_NE(controller->getSomeProxy(), nullptr);
    // Same key, new row: the controller made earlier must see it, so the registry row has to be
    // read again at the call and not kept from `init`.
    rt.global("ProxyRegistry").table()->set("SOME", "app.proxy.template.TemplateProxy");
    EXPECT_EQ(controller->getSomeProxy(), nullptr) << "a row the manager did not create";
    EXPECT_TRUE(printed("<Controller | getProxy - proxy(app.proxy.template.TemplateProxy) unfound."));
}

}  // namespace
