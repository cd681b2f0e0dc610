// The sworn requests as a realm receives them over a loopback socket, pinned as literal payloads:
// the model's requests, the command's branches and the friendliness search's roles.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/sworn/SwornFixture.h"
#include "features/sworn/model/SwornCommand.h"
#include "host/mvc/Notification.h"
#include "world/RealmReports.h"

namespace sworn_test {
namespace {

using Bytes = realm::Bytes;

// Calls the model or executes a command, then compares the bytes that reached the realm with
// literal payloads. This filter keeps 6020, the friendliness search, and 6450 to 6460, the sworn
// requests, so other traffic cannot disturb a comparison. Payloads start with the id, low byte
// first: 0x39 0x19 is 6457. Requests made through the model take the group from its current
// record, while the older screens' commands carry the group in their body.
bool IsSworn(std::int32_t id) { return id == 6020 || (id >= 6450 && id <= 6460); }

class SwornRequestsTest : public SwornTest {
protected:
    // The realm connects with the base fixture's engine_, so the base is set up first. TearDown
    // goes the other way and disconnects while the base is still up.
    void SetUp() override {
        SwornTest::SetUp();
        realm.Connect(engine_);
    }
    void TearDown() override {
        realm.Disconnect();
        SwornTest::TearDown();
    }
    // Gathers the requests up to a marker, so an empty result means that nothing sworn was sent
    // before it, not that the wait was too short.
    std::vector<Bytes> Sent() { return realm.UntilMarker(&IsSworn); }
    void Command(const std::string& name, std::any body = {}) {
        SwornCommand command;
        command.Execute(host::Notification(name, std::move(body)));
    }

    RealmReports realm;
};

TEST_F(SwornRequestsTest, TheModelsRequestsCarryTheCurrentGroup) {
    // With no group yet, the vote carries group 0 in its last four bytes. A create has no group
    // field: an int16 count, the ids as int64 (7001 is 0x1B59), the name behind an int16 length,
    // and the state. The name 桃园|双|义 is 14 bytes, 0x0E: four characters of three bytes and two
    // bars.
    model().RequestSwornVote(1);
    model().RequestSwornCreate({7001, 7002}, "", 0);
    model().RequestSwornCreate({7001, 7002}, "桃园|双|义", 1);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{
                          {0x39, 0x19, 0x01, 0x00, 0x00, 0x00, 0x00},
                          {0x33, 0x19, 0x02, 0x00, 0x59, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                           0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                          {0x33, 0x19, 0x02, 0x00, 0x59, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x5A,
                           0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0xE6, 0xA1, 0x83, 0xE5,
                           0x9B, 0xAD, 0x7C, 0xE5, 0x8F, 0x8C, 0x7C, 0xE4, 0xB9, 0x89, 0x01},
                      }));
    // From here the model has group 12, and 0x0C appears in the requests below except the last,
    // RequestSwornShip, which is an id without a body.
    model().UpdateSworn(Group(12, {{kSelf, 1}}));
    model().RequestSwornExit();
    model().RequestShowSwornUI(10);
    model().RequestSwornUp({7001}, 0);
    model().RequestSwornRename("桃园|双|义", 1);
    model().RequestSwornTitleQuality();
    model().RequestSwornShip();
    EXPECT_EQ(Sent(),
              (std::vector<Bytes>{
                  {0x36, 0x19, 0x0C, 0x00, 0x00, 0x00},
                  {0x38, 0x19, 0x0A, 0x0C, 0x00, 0x00, 0x00},
                  {0x34, 0x19, 0x0C, 0x00, 0x00, 0x00, 0x01, 0x00, 0x59, 0x1B, 0, 0, 0, 0, 0, 0, 0x00},
                  {0x35, 0x19, 0x0C, 0x00, 0x00, 0x00, 0x0E, 0x00, 0xE6, 0xA1, 0x83, 0xE5,
                   0x9B, 0xAD, 0x7C, 0xE5, 0x8F, 0x8C, 0x7C, 0xE4, 0xB9, 0x89, 0x01},
                  {0x3B, 0x19, 0x0C, 0x00, 0x00, 0x00},
                  {0x32, 0x19},
              }));
}

TEST_F(SwornRequestsTest, TheGroupSearchAsksForEveryTeamMember) {
    // Leaves an old result in m_GroupSearch, so the check below shows that a new search clears it
    // even when there is no team to ask about.
    model().OnResponseGroupSearch(9, 9);
    model().RequestGroupSearch();
    EXPECT_TRUE(model().m_GroupSearch.empty());
    EXPECT_TRUE(Sent().empty()) << "no team";
    Team({kSelf, 7002});
    model().RequestGroupSearch();
    // One request for each member, the player included, in team order.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x3C, 0x19, 0x59, 0x1B, 0, 0, 0, 0, 0, 0},
                                          {0x3C, 0x19, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}}));
}

TEST_F(SwornRequestsTest, TheFriendlinessSearchAddsTheFormedGroupsOtherMembers) {
    Command(N::CMD_FRIENDLY_SEARCH);
    EXPECT_TRUE(Sent().empty()) << "no team";
    Team({kSelf, 7002});
    // The group names 7002 again and puts 7003 before it. The request still counts four roles: the
    // team's 7001 and 7002 first, then 7003 and 7004, so a role found in both is sent once.
    model().UpdateSworn(Group(12, {{kSelf, 1}, {7003, 2}, {7002, 3}, {7004, 4}}));
    Command(N::CMD_FRIENDLY_SEARCH);
    EXPECT_EQ(Sent(),
              (std::vector<Bytes>{{0x84, 0x17, 0x04, 0x00, 0x00, 0x00, 0x59, 0x1B, 0, 0,    0,    0, 0,
                                   0,    0x5A, 0x1B, 0,    0,    0,    0,    0,    0, 0x5B, 0x1B, 0, 0,
                                   0,    0,    0,    0,    0x5C, 0x1B, 0,    0,    0, 0,    0,    0}}));
    // A group still being formed adds nobody.
    model().UpdateSworn(Group(12, {{kSelf, 1}, {7003, 2}}, false));
    Command(N::CMD_FRIENDLY_SEARCH);
    const std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The first byte after the id is the low byte of the count: just the two team members.
    EXPECT_EQ(sent[0][2], 0x02);
}

TEST_F(SwornRequestsTest, TheOlderScreensBoxedValuesBecomeRequests) {
    using Values = std::vector<std::any>;
    // An empty id list stops both the create and the up, so the first payload expected below
    // belongs to the third command.
    Command(N::CMD_SWORN_CREATE, Values{std::vector<std::int64_t>{}, std::string("x"), std::int32_t{0}});
    Command(N::CMD_SWORN_UP, Values{std::vector<std::int64_t>{}, std::int32_t{0}, std::int32_t{3}});
    // A number in the name's place is sent as its text: 7 becomes one byte, 0x37.
    Command(N::CMD_SWORN_CREATE, Values{std::vector<std::int64_t>{7001}, std::int32_t{7}, std::int32_t{1}});
    Command(N::CMD_SWORN_UP, Values{std::vector<std::int64_t>{7001}, std::int32_t{1}, std::int32_t{3}});
    Command(N::CMD_SWORN_RENAME, Values{std::int32_t{3}, std::string("a"), std::int32_t{1}});
    Command(N::CMD_SWORN_EXIT, std::int32_t{3});
    // The body's order is type then group, and the payload keeps it: 0x0A, then 3 as an int32. No
    // group was given to the model here, so the 3 can come from the body alone.
    Command(N::CMD_SWORN_UI_IN, std::vector<std::int32_t>{10, 3});
    Command(N::CMD_SWORN_VOTE_IN, Values{std::int32_t{0}, std::int32_t{3}});
    Command(N::CMD_SWORN_IMG_IN, Values{std::int32_t{3}, std::string("k")});
    Command(N::CMD_SWORNSHIP_IN);
    // Bodies of the wrong shape send nothing.
    Command(N::CMD_SWORN_EXIT, std::string("3"));
    // The vote and the screen request need both of their values; one alone is dropped, not filled
    // up with a default group.
    Command(N::CMD_SWORN_VOTE_IN, Values{std::int32_t{0}});
    Command(N::CMD_SWORN_UI_IN, std::vector<std::int32_t>{10});
    Command(N::OPEN_NEWSWORNUI, std::int32_t{1});
    EXPECT_EQ(Sent(), (std::vector<Bytes>{
                          {0x33, 0x19, 0x01, 0x00, 0x59, 0x1B, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x37, 0x01},
                          {0x34, 0x19, 0x03, 0, 0, 0, 0x01, 0x00, 0x59, 0x1B, 0, 0, 0, 0, 0, 0, 0x01},
                          {0x35, 0x19, 0x03, 0, 0, 0, 0x01, 0x00, 0x61, 0x01},
                          {0x36, 0x19, 0x03, 0, 0, 0},
                          {0x38, 0x19, 0x0A, 0x03, 0, 0, 0},
                          {0x39, 0x19, 0x00, 0x03, 0, 0, 0},
                          {0x3A, 0x19, 0x03, 0, 0, 0, 0x01, 0x00, 0x6B},
                          {0x32, 0x19},
                      }));
}

}  // namespace
}  // namespace sworn_test
