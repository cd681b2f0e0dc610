#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClientScript.h"
#include "base/singleton/TestReset.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

// A facade whose one mediator hears the notifications a script raises.
class EarFacade : public host::Facade {
public:
    struct Heard {
        std::string name;
        std::optional<int> value;
    };
    std::vector<Heard> heard;
    EarFacade() { InitializeFacade(); }

protected:
    void InitializeView() override { RegisterMediator(std::make_unique<Ear>(*this)); }

private:
    class Ear : public host::Mediator {
    public:
        explicit Ear(EarFacade& owner) : host::Mediator("Ear"), owner_(owner) {}
        std::vector<std::string> ListNotificationInterests() const override {
            return {"ROLE_ATTRIBUTE_TAB_SHOW", "ROLE_TITLE_OPEN"};
        }
        void HandleNotification(const host::Notification& n) override {
            const int* value = std::any_cast<int>(&n.Body());
            owner_.heard.push_back({n.Name(), value ? std::optional<int>(*value) : std::nullopt});
        }

    private:
        EarFacade& owner_;
    };
};

TEST(ClientScriptTest, NotifyStepsTakeANameAndAnOptionalInteger) {
    struct Case {
        const char* line;
        bool parses;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"notify ROLE_ATTRIBUTE_TAB_SHOW 0", true, 0},
        {"notify ROLE_TITLE_OPEN", true, std::nullopt},
        {"notify ROLE_ATTRIBUTE_TAB_SHOW -3", true, -3},
        {"notify", false, std::nullopt},
        {"notify ROLE_ATTRIBUTE_TAB_SHOW two", false, std::nullopt},
        {"notify ROLE_ATTRIBUTE_TAB_SHOW 1 2", false, std::nullopt},
        {"notify ROLE_ATTRIBUTE_TAB_SHOW 99999999999", false, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto script = ClientScript::Parse(std::string("sleep 0\n") + c.line + "\n", error);
        ASSERT_EQ(script.has_value(), c.parses) << c.line << ": " << error;
        if (!script) {
            EXPECT_EQ(error.rfind("script line 2: ", 0), 0u) << error;
            continue;
        }
        ASSERT_EQ(script->steps.size(), 2u);
        EXPECT_EQ(script->steps[1].kind, ScriptStep::Kind::Notify);
        EXPECT_EQ(script->steps[1].value, c.value) << c.line;
    }
}

TEST(ClientScriptTest, ANotifyStepRaisesTheNotificationAndAnUnknownNameFails) {
    TestReset::All();
    {
        host::ManualClock clock;
        host::Engine engine(clock);
        EarFacade facade;
        std::string error;
        auto script = ClientScript::Parse(
            "notify ROLE_ATTRIBUTE_TAB_SHOW 0\nnotify ROLE_TITLE_OPEN\nnotify NO_SUCH_NOTE 1\nnotify "
            "ROLE_TITLE_OPEN\n",
            error);
        ASSERT_TRUE(script) << error;
        ScriptRunner runner(std::move(*script));
        runner.Start();
        for (int i = 0; i < 20 && !runner.Failed() && !runner.Finished(); ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
        EXPECT_TRUE(runner.Failed());
        ASSERT_EQ(facade.heard.size(), 2u) << "the steps after the failing one do not run";
        EXPECT_EQ(facade.heard[0].name, "ROLE_ATTRIBUTE_TAB_SHOW");
        EXPECT_EQ(facade.heard[0].value, 0);
        EXPECT_EQ(facade.heard[1].name, "ROLE_TITLE_OPEN");
        EXPECT_FALSE(facade.heard[1].value);
    }
    TestReset::All();
}

}  // namespace
