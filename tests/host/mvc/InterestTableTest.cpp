/*
 * Checks a mediator base that takes both its interests and its dispatch from one static table of
 * names and handlers. A notification runs the rows of its name in table order, and the handler's
 * parameter decides what it is given: the body, the whole notification, a pointer that may be
 * null, or nothing. A body that does not fit is logged as an error and the handler is skipped. The
 * fixture collects those errors, and the mediator's journal shows which handlers ran.
 */
#include "host/mvc/InterestTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/log/Log.h"
#include "host/mvc/Facade.h"

namespace interest_table_test {
namespace {

struct Invite {
    int roleId = 0;
};

class TeamMediator : public host::TableMediator<TeamMediator> {
public:
    static constexpr const char* NAME = "TeamMediator";
    TeamMediator() : TableMediator(NAME) {}

    // TEAM_INVITE stands in two rows with another name between them, so that both the merging of
    // names and the order of handlers are put to the test.
    static host::InterestTable<TeamMediator> Interests() {
        return {
            {"TEAM_INVITE", &TeamMediator::OnInvite},
            {"TEAM_LEAVE", &TeamMediator::OnLeave},
            {"TEAM_INVITE", &TeamMediator::OnInviteAgain},
            {"TEAM_NAME", &TeamMediator::OnName},
            {"TEAM_ANY", &TeamMediator::OnAny},
            {"TEAM_MAYBE", &TeamMediator::OnMaybe},
        };
    }

    std::vector<std::string> journal;

private:
    // A reference to a body type makes the body required: a missing or different one keeps the
    // handler from running.
    void OnInvite(const Invite& invite) { journal.push_back("invite " + std::to_string(invite.roleId)); }
    void OnInviteAgain(const Invite& invite) { journal.push_back("again " + std::to_string(invite.roleId)); }
    // Without a parameter the handler runs whatever the body is.
    void OnLeave() { journal.push_back("leave"); }
    void OnName(std::string name) { journal.push_back("name " + name); }
    // Gets the notification itself, so no body can be refused. The type is optional and is tested
    // before it is read.
    void OnAny(const host::Notification& n) {
        journal.push_back("any " + n.Name() + (n.Type() ? " " + *n.Type() : std::string()));
    }
    // A pointer makes the body optional: no body gives null, but a body of another type is still
    // refused.
    void OnMaybe(const Invite* invite) {
        journal.push_back(invite ? "maybe " + std::to_string(invite->roleId) : std::string("maybe none"));
    }
};

class TestFacade : public host::Facade {
public:
    TestFacade() { InitializeFacade(); }
};

class InterestTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Log::ResetForTests();
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType type) {
            // Other kinds are passed over, so the error counts below hold whatever else is logged.
            if (type == host::LogType::Error) errors.push_back(message);
        });
        facade.RegisterMediator(std::make_unique<TeamMediator>());
        // The facade owns the mediator, which therefore lives as long as the fixture's facade
        // member.
        mediator = facade.RetrieveMediator<TeamMediator>(TeamMediator::NAME);
    }
    // The subscriber writes into this fixture's errors, so it has to be gone before the fixture
    // is.
    void TearDown() override { host::Log::ResetForTests(); }

    TestFacade facade;
    TeamMediator* mediator = nullptr;
    std::vector<std::string> errors;
};

TEST_F(InterestTableTest, InterestsAreTheTableNamesInTableOrderEachOnce) {
    // Six rows give five names; the repeated one keeps the place of its first row.
    EXPECT_EQ(mediator->ListNotificationInterests(),
              (std::vector<std::string>{"TEAM_INVITE", "TEAM_LEAVE", "TEAM_NAME", "TEAM_ANY", "TEAM_MAYBE"}));
}

TEST_F(InterestTableTest, TwoHandlersOfOneNameRunInTableOrderOncePerNotification) {
    facade.SendNotification("TEAM_INVITE", Invite{42});
    EXPECT_EQ(mediator->journal, (std::vector<std::string>{"invite 42", "again 42"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(InterestTableTest, TheHandlerParameterFixesWhatItIsGiven) {
    // The 7 is ignored, as OnLeave takes nothing, and no error is logged for it.
    facade.SendNotification("TEAM_LEAVE", 7);
    facade.SendNotification("TEAM_NAME", std::string("天下"));
    facade.SendNotification("TEAM_ANY", {}, "kick");
    facade.SendNotification("TEAM_MAYBE", Invite{3});
    facade.SendNotification("TEAM_MAYBE");
    EXPECT_EQ(mediator->journal,
              (std::vector<std::string>{"leave", "name 天下", "any TEAM_ANY kick", "maybe 3", "maybe none"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(InterestTableTest, ABodyOfAnotherTypeIsLoggedAndTheHandlerNotCalled) {
    // Text is not converted into an Invite. Both rows of this name refuse it, which makes two of
    // the three errors; the int sent to TEAM_MAYBE makes the third.
    facade.SendNotification("TEAM_INVITE", std::string("42"));
    facade.SendNotification("TEAM_MAYBE", 3);
    EXPECT_TRUE(mediator->journal.empty());
    ASSERT_EQ(errors.size(), 3u) << "one line per refused row";
    EXPECT_NE(errors[0].find("TeamMediator"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("TEAM_INVITE"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Invite"), std::string::npos) << errors[0];
    EXPECT_NE(errors[2].find("TEAM_MAYBE"), std::string::npos) << errors[2];
}

TEST_F(InterestTableTest, AnEmptyBodyReachesNoHandlerThatNeedsOne) {
    facade.SendNotification("TEAM_INVITE");
    facade.SendNotification("TEAM_NAME");
    EXPECT_TRUE(mediator->journal.empty());
    // Two rows for TEAM_INVITE and one for TEAM_NAME, each refused by itself.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("no body"), std::string::npos) << errors[0];
}

TEST_F(InterestTableTest, NamesOutsideTheTableAreNotObserved) {
    facade.SendNotification("TEAM_DISBAND", Invite{1});
    // Called directly, past the facade's choice of observers, the table itself must pass over a
    // name it does not hold.
    mediator->HandleNotification(host::Notification("TEAM_DISBAND", Invite{1}));
    EXPECT_TRUE(mediator->journal.empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace interest_table_test
