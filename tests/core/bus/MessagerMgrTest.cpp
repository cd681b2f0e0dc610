/*
 * These tests drive a string-keyed message bus through Receiver, a listener that writes a line to
 * a shared journal for each call it gets. A test subscribes receivers with handler values, sends
 * under a key and compares the journal with the expected text, so both the content and the order
 * of delivery are checked. The fixture resets the single bus instance around each test and clears
 * the journal before it. The exit test works without the fixture, because its subscription has to
 * outlive the test body.
 */
#include "core/bus/MessagerMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace messager_mgr_test {
namespace {

// Shared by all receivers and appended to in call order, so comparing the whole vector also checks
// the order of delivery.
std::vector<std::string> journal;

class Receiver {
public:
    explicit Receiver(std::string name) : name_(std::move(name)) {}

    // The sender is named only when the any holds a const char*, which is what std::any("npc")
    // stores. A null e is the form without arguments. Each parameter must hold an int, otherwise
    // any_cast throws. With sender "chat" and parameters 1 and 2, a receiver named "first" records
    // "first from chat 1 2".
    void OnMessage(const std::any& sender, const MsgArgs* e) {
        std::string line = name_;
        if (const auto* from = std::any_cast<const char*>(&sender)) line += std::string(" from ") + *from;
        if (e == nullptr) {
            line += " no-args";
        } else {
            for (const std::any& value : e->paramList)
                line += " " + std::to_string(std::any_cast<int>(value));
        }
        journal.push_back(line);
        // Called after the journal entry is stored, so a callback that changes the subscriptions
        // cannot alter the record of the call that triggered it.
        if (onMessage) onMessage();
    }
    void OnOther(const std::any&, const MsgArgs*) { journal.push_back(name_ + " other"); }

    // Builds a new value on each call. Handlers compare by target and method, so one made here
    // later can remove a subscription that was added with an earlier one.
    MsgHandler handler() { return MsgHandler::Of<&Receiver::OnMessage>(this); }

    std::function<void()> onMessage;

private:
    std::string name_;
};

// Unsubscribes in its destructor, as the facade's mediators do.
class ExitReceiver : public Receiver {
public:
    ExitReceiver() : Receiver("exit") {
        MessagerMgr::getInstance().addMessageLister(this, "STORY_SKIP", handler());
    }
    // The base Receiver is still intact while this body runs, so handler() yields a value equal to
    // the one subscribed in the constructor.
    ~ExitReceiver() { MessagerMgr::getInstance().delMessageLister(this, "STORY_SKIP", handler()); }
};

// Destroyed during exit, after every function-local static.
std::unique_ptr<ExitReceiver> leftForExit;

class MessagerMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessagerMgr::resetInstance();
        journal.clear();
    }
    // Plain receivers are locals of the test body and do not unsubscribe themselves. They are gone
    // by the time this runs, so the bus is reset before anything can be sent to them again.
    void TearDown() override { MessagerMgr::resetInstance(); }
    MessagerMgr& bus() { return MessagerMgr::getInstance(); }
};

TEST_F(MessagerMgrTest, HandlersAreEqualByTargetAndMethod) {
    Receiver a("a"), b("b");
    EXPECT_EQ(a.handler(), a.handler());
    EXPECT_FALSE(a.handler() == b.handler());
    EXPECT_FALSE(a.handler() == MsgHandler::Of<&Receiver::OnOther>(&a));
    EXPECT_FALSE(static_cast<bool>(MsgHandler()));
    // A handler with a method but no target counts as missing, just like a default-made one.
    EXPECT_FALSE(static_cast<bool>(MsgHandler::Of<&Receiver::OnMessage>(static_cast<Receiver*>(nullptr))));
}

TEST_F(MessagerMgrTest, DeliversInSubscriptionOrderWithEachSendForm) {
    Receiver first("first"), second("second");
    bus().addMessageLister(&first, "RECEIVE_CHAT", first.handler());
    bus().addMessageLister(&second, "RECEIVE_CHAT", second.handler());
    // This third subscription joins the chain that the bus already keeps for first. It therefore
    // runs directly after first's other handler and before second, although second subscribed
    // earlier.
    bus().addMessageLister(&first, "RECEIVE_CHAT", MsgHandler::Of<&Receiver::OnOther>(&first));

    bus().sendMessage("RECEIVE_CHAT");
    bus().sendMessage(std::any("npc"), "RECEIVE_CHAT");
    MsgArgs args;
    args.paramList = {std::any(7)};
    bus().sendMessage(std::any("chat"), "RECEIVE_CHAT", args);
    bus().sendMessage(std::any("chat"), "RECEIVE_CHAT", std::vector<std::any>{1, 2});
    // A key without subscribers is no error and adds nothing to the journal.
    bus().sendMessage("NOBODY_LISTENS");

    EXPECT_EQ(journal, (std::vector<std::string>{
                           "first no-args", "first other", "second no-args",                    //
                           "first from npc no-args", "first other", "second from npc no-args",  //
                           "first from chat 7", "first other", "second from chat 7",            //
                           "first from chat 1 2", "first other", "second from chat 1 2"}));
}

// Subscriptions are not merged: the same handler added twice gives two calls for one send, and
// each removal takes away a single copy.
TEST_F(MessagerMgrTest, SameHandlerTwiceRunsTwiceAndOneRemoveLeavesOne) {
    Receiver r("r");
    bus().addMessageLister(&r, "STORY_NEXT", r.handler());
    bus().addMessageLister(&r, "STORY_NEXT", r.handler());
    bus().sendMessage("STORY_NEXT");
    EXPECT_EQ(journal.size(), 2u);

    journal.clear();
    bus().delMessageLister(&r, "STORY_NEXT", r.handler());
    bus().sendMessage("STORY_NEXT");
    EXPECT_EQ(journal.size(), 1u);
}

// Separates two results of itemsOf: null for a key that was never added, and an empty list for a
// key whose last handler was removed. The three removals that match nothing must pass without an
// error and leave the one item in place.
TEST_F(MessagerMgrTest, RemovingTheLastHandlerDropsTheItemButKeepsTheKey) {
    Receiver r("r"), other("other");
    bus().addMessageLister(&r, "STORY_RESUME", r.handler());
    bus().delMessageLister(&other, "STORY_RESUME", other.handler());                     // unknown receiver
    bus().delMessageLister(&r, "NEVER_ADDED", r.handler());                              // unknown key
    bus().delMessageLister(&r, "STORY_RESUME", MsgHandler::Of<&Receiver::OnOther>(&r));  // not in chain
    ASSERT_EQ(bus().itemsOf("STORY_RESUME")->size(), 1u);

    bus().delMessageLister(&r, "STORY_RESUME", r.handler());
    bus().sendMessage("STORY_RESUME");

    EXPECT_TRUE(journal.empty());
    // Stops the test here if the key is gone, because the next line dereferences the result.
    ASSERT_NE(bus().itemsOf("STORY_RESUME"), nullptr);
    EXPECT_TRUE(bus().itemsOf("STORY_RESUME")->empty());
    EXPECT_EQ(bus().itemsOf("NEVER_ADDED"), nullptr);
}

TEST_F(MessagerMgrTest, MissingArgumentsFailAndChangeNothing) {
    Receiver r("r");
    const std::vector<std::pair<const void*, std::string>> receiverAndKey = {{nullptr, "STORY_SKIP"},
                                                                             {&r, ""}};
    for (const auto& [receiver, key] : receiverAndKey) {
        EXPECT_THROW(bus().addMessageLister(receiver, key, r.handler()), std::invalid_argument);
        EXPECT_THROW(bus().delMessageLister(receiver, key, r.handler()), std::invalid_argument);
    }
    try {
        bus().addMessageLister(&r, "STORY_SKIP", MsgHandler());
        FAIL() << "a missing handler was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "传入的参数含有null值");
    }
    // Null, not an empty list: the rejected calls must fail before the key is created.
    EXPECT_EQ(bus().itemsOf("STORY_SKIP"), nullptr);
}

// No fixture: the bus must still hold the subscription when the receiver goes at exit.
TEST(MessagerMgrExit, AReceiverDestroyedDuringExitStillFindsTheBus) {
    // The body only proves that the subscription is live. The other half happens after the tests,
    // when leftForExit is destroyed and ~ExitReceiver calls the bus once more.
    journal.clear();
    leftForExit = std::make_unique<ExitReceiver>();
    MessagerMgr::getInstance().sendMessage("STORY_SKIP");
    EXPECT_EQ(journal, std::vector<std::string>{"exit no-args"});
}

// The only item disappears while the bus is walking the list, so the walk must notice the shorter
// list and stop. The second send then finds nobody, which leaves one journal entry for two sends.
TEST_F(MessagerMgrTest, AHandlerRemovingItselfEndsTheWalk) {
    Receiver talk("talk");
    talk.onMessage = [&] { bus().delMessageLister(&talk, "STORY_TALK_FINISHED", talk.handler()); };
    bus().addMessageLister(&talk, "STORY_TALK_FINISHED", talk.handler());

    bus().sendMessage("STORY_TALK_FINISHED");
    bus().sendMessage("STORY_TALK_FINISHED");

    EXPECT_EQ(journal, std::vector<std::string>{"talk no-args"});
}

TEST_F(MessagerMgrTest, ChangesDuringAWalkFollowTheListAsItStands) {
    // a removes itself: b moves into a's place and is skipped in this walk; c is still reached; d,
    // appended during the walk, is reached too.
    Receiver a("a"), b("b"), c("c"), d("d");
    a.onMessage = [&] {
        bus().delMessageLister(&a, "SHOW_ICON_BY_NAME", a.handler());
        bus().addMessageLister(&d, "SHOW_ICON_BY_NAME", d.handler());
        bus().addMessageLister(&d, "ANOTHER_KEY", d.handler());  // a new key while walking
    };
    // Traced by position: the list starts as a, b, c. After a's callback it is b, c, d, and the
    // walk goes on at index 1, so it calls c and then d. Code that depends on each receiver being
    // reached must not remove items during a send.
    for (Receiver* r : {&a, &b, &c}) bus().addMessageLister(r, "SHOW_ICON_BY_NAME", r->handler());

    bus().sendMessage("SHOW_ICON_BY_NAME");

    EXPECT_EQ(journal, (std::vector<std::string>{"a no-args", "c no-args", "d no-args"}));
}

// A new receiver appended during a walk is reached in that walk, but a handler added to the chain
// that is being called is not. The first send gives "r no-args" alone, the second gives "r
// no-args" and "r other".
TEST_F(MessagerMgrTest, AHandlerAddedToItsOwnChainDuringTheCallRunsFromTheNextSend) {
    Receiver r("r");
    r.onMessage = [&] {
        r.onMessage = nullptr;
        bus().addMessageLister(&r, "NPC_FOLLOW_PLAYER", MsgHandler::Of<&Receiver::OnOther>(&r));
    };
    bus().addMessageLister(&r, "NPC_FOLLOW_PLAYER", r.handler());

    bus().sendMessage("NPC_FOLLOW_PLAYER");
    bus().sendMessage("NPC_FOLLOW_PLAYER");

    EXPECT_EQ(journal, (std::vector<std::string>{"r no-args", "r no-args", "r other"}));
}

}  // namespace
}  // namespace messager_mgr_test
