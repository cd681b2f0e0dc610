/*
 * Sets up the screens, proxies, tables and message decoders that the activity event tests share,
 * so a test can feed raw message bytes and look at the proxies, the notifications and the popups
 * that result. Bytes go through Feed into a command table owned by the fixture, whose decoders
 * update the proxies and send notifications, and the mediators answer those by opening or
 * refilling their views. Cat and Str build the bytes. The facade must exist before anything is
 * fed, and the log sink must be removed before the fixture goes away.
 */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/events/AssistMessage.h"
#include "features/activity/events/AssistProxy.h"
#include "features/activity/events/AssistRequestViewMediator.h"
#include "features/activity/events/RondomBoxMediator.h"
#include "features/activity/events/TreasureBoxMessage.h"
#include "features/activity/events/TreasureBoxProxy.h"
#include "features/activity/race/ParkourFinishViewMediator.h"
#include "features/activity/race/ParkourMessage.h"
#include "features/activity/race/ParkourProxy.h"
#include "host/log/UserLines.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"

namespace activity_test {

using Bytes = std::vector<std::uint8_t>;
using N = NotificationConstant;

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
// A wire text: its byte count as two bytes, least significant first, then UTF-8.
inline Bytes Str(const std::string& text) {
    // The size counts UTF-8 bytes, not characters: "<b>侠</b>" is 3 + 3 + 4 = 10 bytes and starts
    // with 0x0A, 0x00. Two bytes of length hold texts up to 65535 bytes.
    Bytes out{static_cast<std::uint8_t>(text.size() & 0xFF), static_cast<std::uint8_t>(text.size() >> 8)};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// The race, the treasure boxes, the assist popup and the random event box on the screen manager,
// with their decoders in a table of the test's own and the tables they read.
class ActivityEventsTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Several rows exist for their edge cases. Event 2 gives six rewards for its first answer,
        // one more than the layout places, and a malformed entry for its second. Assist row 3 has
        // a type that belongs to neither summed list.
        WriteTables({
            {"SystemParam", R"(<R id="131" name="普通赛" param="9001|9002"/>)"
                            R"(<R id="307" name="大师赛资格" param="600"/>)"},
            {"NewMonster", R"(<R id="9001" name="石碑" sceneId="1001" function="19"/>)"
                           R"(<R id="9002" name="终点" sceneId="1001" function="18"/>)"},
            {"NewLvConfig", R"(<R id="30" exp="100" lvExpParam="1000"/>)"},
            {"RandomEvant",
             R"(<R id="1" question="扶不扶" answer1="扶" answer2="不扶" notify1="谢谢" notify2="走了" )"
             R"(taskAward1="200011|3,200010|1,200099|2" taskAward2=""/>)"
             R"(<R id="2" question="五件" answer1="要" answer2="不要" notify1="给" notify2="无" )"
             R"(taskAward1="1|1,2|1,3|1,4|1,5|1,6|1" taskAward2="7|1,bad,8|1"/>)"},
            {"Assist", R"(<R id="1" type="1" name="历练" description="历练协助" awardNum="20"/>)"
                       R"(<R id="2" type="2" name="侠义" description="侠义协助" awardNum="5"/>)"
                       R"(<R id="3" type="3" name="其他" description="其他" awardNum="0"/>)"},
        });
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ParkourProxy>());
                f.RegisterProxy(std::make_unique<TreasureBoxProxy>());
                f.RegisterProxy(std::make_unique<AssistProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<ParkourFinishViewMediator>());
                f.RegisterMediator(std::make_unique<RondomBoxMediator>());
                f.RegisterMediator(std::make_unique<AssistRequestViewMediator>());
            },
            {N::PARKOUR_REFRESH_INFO, N::PARKOUR_MOVE_TO_NPC, N::PARKOUR_OPEN_OR_CLOSE,
             N::PARKOUR_FINISH_VIEW_OPEN, N::OPEN_ASSIST_REQUEST, N::OPEN_RANKBYID_TITLE});
        // A plain pointer to a proxy the facade owns, valid only while the facade lives.
        race = ParkourProxy::Current();
        // Level 30 matches the id of the single NewLvConfig row written above.
        RoleInfoProxy::Current()->roleBaseInfo().level = 30;
        Message::ParkourMessage::RegisterDecoders(table);
        Message::TreasureBoxMessage::RegisterDecoders(table);
        Message::AssistMessage::RegisterDecoders(table);
        host::UserLines::SetSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this and appends to lines, so it must go before the fixture is
        // destroyed.
        host::UserLines::ResetForTests();
        RoleScreensTest::TearDown();
    }
    // The bytes start with the command number, low byte first, so 0xF0, 0x23 is 9200. A failed
    // ASSERT here ends Feed only, not the calling test.
    void Feed(Bytes bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }
    // Returns the names in the order they were heard and empties the record, so the next call
    // reports only what came after.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const auto& heard : facade->heard) names.push_back(heard.name);
        facade->heard.clear();
        return names;
    }
    template <class M>
    M& Mediator() {
        return *facade->RetrieveMediator<M>(M::NAME);
    }

    CommandManager table;
    ParkourProxy* race = nullptr;
    std::vector<std::string> lines;
};

}  // namespace activity_test
