/*
 * Checks the facade that holds commands, mediators and proxies by name and passes notifications to
 * them. The test classes write what they hear into one shared journal, which shows the order as
 * well as the delivery. A facade is the current one from its construction on, so objects made
 * inside its InitializeView hook can already look others up; after its destruction there is no
 * current one. Typed lookups check the class as well as the name.
 */
#include "host/mvc/Facade.h"

#include <gtest/gtest.h>

#include "host/mvc/FacadeLookup.h"

#include <string>
#include <vector>

namespace facade_test {
namespace {

// Kept outside the objects because a command does not outlive its notification. Tests that read it
// clear it first.
std::vector<std::string> journal;

class TestFacade : public host::Facade {
public:
    // The set-up is started here and not in the base, whose constructor could not reach the
    // override below. By now view_ is set, which that override reads.
    explicit TestFacade(std::function<void(TestFacade&)> view = {}) : view_(std::move(view)) {
        InitializeFacade();
    }

protected:
    void InitializeView() override {
        if (view_) view_(*this);
    }

private:
    std::function<void(TestFacade&)> view_;
};

class RecordingCommand : public host::Command {
public:
    // Counts constructions, to show whether a command is reused. It is static, so the test sets it
    // back to zero.
    RecordingCommand() { ++made; }
    void Execute(const host::Notification& n) override { journal.push_back("command:" + n.Name()); }
    static inline int made = 0;
};

class RecordingMediator : public host::Mediator {
public:
    RecordingMediator(std::string name, std::vector<std::string> interests)
        : host::Mediator(std::move(name)), interests_(std::move(interests)) {}
    std::vector<std::string> ListNotificationInterests() const override { return interests_; }
    void HandleNotification(const host::Notification& n) override {
        journal.push_back(GetMediatorName() + ":" + n.Name());
    }

private:
    std::vector<std::string> interests_;
};

// Looks another proxy up from within its own constructor, before it is registered itself; found
// keeps what that lookup gave.
class LookingProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "LookingProxy";
    LookingProxy() : host::Proxy(NAME) { found = GetFacade().RetrieveProxy("FirstProxy"); }
    host::Proxy* found = nullptr;
};

TEST(Facade, DeliversToCommandThenMediatorsInRegistrationOrder) {
    journal.clear();
    RecordingCommand::made = 0;
    TestFacade facade;
    // A command is registered as a class, not an object: the facade makes one when the
    // notification comes.
    facade.RegisterCommand<RecordingCommand>("SEND_USER_ITEM");
    // B is registered before A so that the expected order cannot come from sorting the names.
    facade.RegisterMediator(
        std::make_unique<RecordingMediator>("B", std::vector<std::string>{"SEND_USER_ITEM"}));
    facade.RegisterMediator(
        std::make_unique<RecordingMediator>("A", std::vector<std::string>{"SEND_USER_ITEM"}));
    facade.SendNotification("SEND_USER_ITEM");
    facade.SendNotification("SEND_USER_ITEM");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"command:SEND_USER_ITEM", "B:SEND_USER_ITEM", "A:SEND_USER_ITEM",
                                        "command:SEND_USER_ITEM", "B:SEND_USER_ITEM", "A:SEND_USER_ITEM"}));
    EXPECT_EQ(RecordingCommand::made, 2) << "a fresh command per notification";
}

TEST(Facade, FirstRegistrationOfANameWins) {
    journal.clear();
    TestFacade facade;
    auto first = std::make_unique<RecordingMediator>("MakeViewMediator", std::vector<std::string>{"X"});
    // Taken before the move: the facade owns the mediator from then on, and this pointer is just
    // for comparing.
    host::Mediator* kept = first.get();
    EXPECT_TRUE(facade.RegisterMediator(std::move(first)));
    // The name is taken, so the newcomer is refused with false and never replaces the one in
    // place.
    EXPECT_FALSE(facade.RegisterMediator(
        std::make_unique<RecordingMediator>("MakeViewMediator", std::vector<std::string>{"X"})));
    EXPECT_EQ(facade.RetrieveMediator("MakeViewMediator"), kept);
    EXPECT_EQ(facade.Mediators().size(), 1u);
    facade.SendNotification("X");
    EXPECT_EQ(journal, std::vector<std::string>{"MakeViewMediator:X"}) << "the dropped one hears nothing";
}

TEST(Facade, UnknownNamesYieldNothing) {
    TestFacade facade;
    EXPECT_EQ(facade.RetrieveProxy("Nobody"), nullptr);
    EXPECT_EQ(facade.RetrieveMediator("Nobody"), nullptr);
    facade.SendNotification("NOBODY_LISTENS");  // delivered to nobody, not reported
    // A proxy made without a name goes by "Proxy".
    facade.RegisterProxy(std::make_unique<host::Proxy>());
    EXPECT_NE(facade.RetrieveProxy("Proxy"), nullptr);
    // The name is found, but the object is a plain host::Proxy, so the typed lookup gives null
    // where an unchecked cast would give a wrong pointer.
    EXPECT_EQ(facade.RetrieveProxy<LookingProxy>("Proxy"), nullptr) << "another class reads as nothing";
}

TEST(Facade, LookupsDuringConstructionReachTheFacadeBeingBuilt) {
    LookingProxy* looking = nullptr;
    host::Proxy* first = nullptr;
    // This runs inside the facade's constructor. Order matters: FirstProxy must be registered
    // before LookingProxy is made, since the latter looks for it while being constructed.
    TestFacade facade([&](TestFacade& f) {
        auto p = std::make_unique<host::Proxy>("FirstProxy");
        first = p.get();
        f.RegisterProxy(std::move(p));
        auto l = std::make_unique<LookingProxy>();
        looking = l.get();
        f.RegisterProxy(std::move(l));
    });
    ASSERT_NE(looking, nullptr);
    EXPECT_EQ(looking->found, first);
    EXPECT_EQ(host::Facade::Current(), &facade);
    // The list keeps the order of registration.
    EXPECT_EQ(facade.Proxies(), (std::vector<host::Proxy*>{first, looking}));
    EXPECT_EQ(facade.RetrieveProxy<LookingProxy>(), looking) << "lookup by type uses the class's name";
}

class NamedMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "NamedMediator";
    NamedMediator() : host::Mediator(NAME) {}
};

TEST(Facade, RegisteredFindsTheClassByItsNameInTheCurrentFacadeOnly) {
    {
        TestFacade facade;
        EXPECT_EQ(host::Registered<LookingProxy>(), nullptr) << "not made yet";
        facade.RegisterProxy(std::make_unique<host::Proxy>("FirstProxy"));
        // The constructor asks for the current facade, so the proxy has to be made while one
        // exists.
        auto proxy = std::make_unique<LookingProxy>();
        LookingProxy* looking = proxy.get();
        facade.RegisterProxy(std::move(proxy));
        auto mediator = std::make_unique<NamedMediator>();
        NamedMediator* named = mediator.get();
        facade.RegisterMediator(std::move(mediator));
        EXPECT_EQ(host::Registered<LookingProxy>(), looking);
        EXPECT_EQ(host::Registered<NamedMediator>(), named);
    }
    {
        // Another class under the name reads as nothing.
        TestFacade facade;
        // The name alone is right here; the class behind it is not.
        facade.RegisterProxy(std::make_unique<host::Proxy>(LookingProxy::NAME));
        facade.RegisterMediator(
            std::make_unique<RecordingMediator>(NamedMediator::NAME, std::vector<std::string>{}));
        EXPECT_EQ(host::Registered<LookingProxy>(), nullptr);
        EXPECT_EQ(host::Registered<NamedMediator>(), nullptr);
    }
    // Both facades have left their blocks, and the destructor of the last one cleared the current
    // pointer.
    EXPECT_EQ(host::Facade::Current(), nullptr);
    EXPECT_EQ(host::Registered<LookingProxy>(), nullptr) << "no facade";
    EXPECT_EQ(host::Registered<NamedMediator>(), nullptr) << "no facade";
}

}  // namespace
}  // namespace facade_test
