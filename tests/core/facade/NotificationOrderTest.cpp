/*
 * Sends notifications through a built facade and reads the journal to see who received them and in
 * what order. A command is made for each notification, runs before the mediators interested in
 * that name, and is then destroyed; the mediators follow in table order. Probes replace one
 * command and two mediators in the catalog before the facade is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FacadeFixture.h"

namespace {

struct ItemCommandCount {
    static inline int alive = 0;
    static inline int made = 0;
};

class ProbeItemCommand : public host::Command {
public:
    ProbeItemCommand() {
        ++ItemCommandCount::made;
        ++ItemCommandCount::alive;
    }
    ~ProbeItemCommand() override { --ItemCommandCount::alive; }
    void Execute(const host::Notification& n) override {
        // A notification sent without a body gives a null pointer here and is journalled as -1.
        const int* body = n.BodyAs<int>();
        Journal().push_back("ItemCommand:" + n.Name() + ":" + std::to_string(body ? *body : -1) +
                            ":alive=" + std::to_string(ItemCommandCount::alive));
    }
};

class NotificationOrderTest : public FacadeTest {
protected:
    void SetUp() override {
        // Must come first: it clears the singletons and files the classes, and a class can only be
        // replaced once it is filed.
        FacadeTest::SetUp();
        Journal().clear();
        // Journal and counters are static and carry over from test to test.
        ItemCommandCount::alive = ItemCommandCount::made = 0;
        Catalog().ReplaceCommand("ItemCommand", [] { return std::make_unique<ProbeItemCommand>(); });
        // Registered at 73 and 74; listing the name in the other order must not change delivery.
        Catalog().ReplaceMediator("ParcelMediator", [] {
            return std::make_unique<ProbeMediator>("ParcelMediator",
                                                   std::vector<std::string>{"SEND_USER_ITEM"});
        });
        Catalog().ReplaceMediator("BagPackMediator", [] {
            return std::make_unique<ProbeMediator>("BagPackMediator",
                                                   std::vector<std::string>{"SEND_USER_ITEM"});
        });
    }
};

TEST_F(NotificationOrderTest, ACommandRunsAsAFreshObjectBeforeTheMediatorsOfItsName) {
    GameFacade& facade = GameFacade::Instance();
    EXPECT_EQ(ItemCommandCount::made, 0) << "registering a command constructs nothing";

    facade.SendNotification("SEND_USER_ITEM", 7);
    facade.SendNotification("SEND_USER_ITEM", 8);

    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "ItemCommand:SEND_USER_ITEM:7:alive=1",
                             "BagPackMediator:SEND_USER_ITEM",
                             "ParcelMediator:SEND_USER_ITEM",
                             "ItemCommand:SEND_USER_ITEM:8:alive=1",
                             "BagPackMediator:SEND_USER_ITEM",
                             "ParcelMediator:SEND_USER_ITEM",
                         }));
    EXPECT_EQ(ItemCommandCount::made, 2);
    EXPECT_EQ(ItemCommandCount::alive, 0) << "each command is dropped once it has run";
}

TEST_F(NotificationOrderTest, EveryNameOfAClassRunsThatClassAndUnheardNamesReachNobody) {
    GameFacade& facade = GameFacade::Instance();
    // This name leads to the same command class but is not among the probes' interests, so only
    // the command writes a line, with -1 for the absent body.
    facade.SendNotification("SEND_BAGPACK_GETALL");
    facade.SendNotification("NO_ONE_LISTENS");
    // The knight-island command has no execute of its own: its names run and do nothing.
    facade.SendNotification("CMD_KNIGHT_ISLAND_DRAW_IN");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"ItemCommand:SEND_BAGPACK_GETALL:-1:alive=1"}));
}

TEST_F(FacadeTest, ACommandFactoryThatMakesNothingFailsTheNotificationByName) {
    // The facade still builds, because a command's factory is first called when its notification
    // is sent.
    Catalog().ReplaceCommand("RankCommand", [] { return std::unique_ptr<host::Command>(); });
    GameFacade& facade = GameFacade::Instance();
    try {
        facade.SendNotification("FILTER_RANK");
        FAIL() << "ran a command that does not exist";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "the factory of RankCommand made no object");
    }
}

}  // namespace
