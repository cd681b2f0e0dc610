/*
 * Sets up a client without a network for the event tests: static tables, a server clock, the
 * models behind a notification capture and a decoder table. A test builds reply bytes with
 * Events() or Put(), Var() and Str() and passes them to Feed(), which runs the decoder that
 * updates the model behind `events`. The effects are then read from that model, from Heard() for
 * notifications and from Tips() for messages to the player. The capture holds notifications until
 * Heard() clears them, so a test calls it between steps to look at one reply alone.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "features/welfare/NewAreaMessage.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "host/mvc/Notification.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"

namespace newarea_test {

using N = NotificationConstant;
using Bytes = std::vector<std::uint8_t>;

// The event table's kinds 1, 5, 8, 9, 10 and 12 with a hidden kind-1 row, the two draw prices and
// the reward items; a facade with the event, role and currency models hearing the events'
// notifications; the server clock at 1 000 000 s.
class NewAreaTest : public RoleTestBase {
protected:
    // Serves both as the server clock at decoding and as the start time of the records from
    // Events(), so an end of kNow + 10 leaves 10 seconds.
    static constexpr std::int64_t kNow = 1000000;
    static constexpr std::int64_t kOwnRole = 7001;

    void SetUp() override {
        RoleTestBase::SetUp();
        // In row 3 commas part the thresholds' reward groups and bars part the items within a
        // group: threshold 100 gives 200 of 100003 and 2 of 200011, 500 gives 100 of 100005, and
        // 1000 has no group. Row 13 shares kind 1 with row 3 but is not shown.
        WriteTables(
            {{"StartSLabel",
              Records(
                  R"(<R id="3" name="累计充值" tagSort="3" activityId="1" par1="100|500|1000" par2="" par3="" reward="100003|200011,100005" rewardNum="200|2,100" des="累计充值领取|0" singleDes="累计充值{0}元宝" isShow="1"/>)"
                  R"(<R id="5" name="充值返利" tagSort="1" activityId="5" par1="1|11" des="0|每档一次" isShow="1"/>)"
                  R"(<R id="8" name="投资计划" tagSort="2" activityId="8" par1="101|102|103|104" isShow="1"/>)"
                  R"(<R id="9" name="消费有礼" tagSort="5" activityId="9" par1="100|500|1000" isShow="1"/>)"
                  R"(<R id="10" name="功能奖励" tagSort="4" activityId="10" par1="1|1" par2="201|202" isShow="1"/>)"
                  R"(<R id="12" name="幸运抽奖" tagSort="6" activityId="12" par1="" isShow="1"/>)"
                  R"(<R id="13" name="旧活动" tagSort="0" activityId="1" par1="100" isShow="0"/>)")},
             {"LuckDraw", Records(R"(<R id="1" price="100"/><R id="2" price="200"/>)")},
             {"NewItem", Records(R"(<R id="100003" name="银锭" type="0" max="1"/>)"
                                 R"(<R id="100005" name="玉石" type="0" max="1"/>)"
                                 R"(<R id="200011" name="金创药" type="1" packTab="2" max="99"/>)")}});
        GameApp::serverSecond = static_cast<double>(kNow);
        // Has to exist before the models, which are registered through it. A notification whose
        // name is not in this list should be added here before a test expects it.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::ONUPDATE_NEWAREAACTIVITY, N::ONUPDATE_NEWAREAACTIVITIES, N::ONRESPONSE_LUCKDRAW,
            N::TAKEREWARD_NEWAREAACTIVITIE, N::OnUpdate7RankInfo, N::SHOW_NEWAREAACTIVITYPAGE,
            N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<NewAreaProxy>());
        // The own role of the rankings: an entry with this id is the one marked IsSelf.
        RoleInfoProxy::Current()->roleBaseInfo().roleid = kOwnRole;
        // A plain pointer to the model handed over above, valid until the capture goes in
        // TearDown().
        events = NewAreaProxy::Current();
        Message::NewAreaMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        // The models go before the base class takes down what SetUp() built first.
        capture.reset();
        RoleTestBase::TearDown();
    }

    // A failed assertion here returns from Feed() and not from the test, which goes on with its
    // next line. Decoder errors pass through as exceptions, which some tests expect.
    void Feed(Bytes bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }

    // Message bytes written here from the wire format, not with the client's records.
    static void Put(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }
    // The unsigned copy makes the shift bring in zeros, so a negative number ends after five
    // bytes: -1 becomes FF FF FF FF 0F. The loop tests at its end because 0 still needs one byte.
    static Bytes Var(std::int32_t value) {
        Bytes out;
        auto bits = static_cast<std::uint32_t>(value);
        do {
            std::uint8_t group = bits & 0x7F;
            bits >>= 7;
            if (bits) group |= 0x80;
            out.push_back(group);
        } while (bits);
        return out;
    }
    // The length counts bytes, not characters, and two bytes hold at most 65535.
    static Bytes Str(const std::string& text) {
        Bytes out{static_cast<std::uint8_t>(text.size() & 0xFF), static_cast<std::uint8_t>(text.size() >> 8)};
        out.insert(out.end(), text.begin(), text.end());
        return out;
    }
    struct Event {
        Event(std::int32_t id_, std::int32_t kind_, std::int64_t end_ = kNow + 3600, std::int32_t param0_ = 0,
              std::string params_ = {}, std::string param3_ = {}, std::string param4_ = {})
            : id(id_),
              kind(kind_),
              end(static_cast<std::int32_t>(end_)),
              param0(param0_),
              params(std::move(params_)),
              param3(std::move(param3_)),
              param4(std::move(param4_)) {}
        std::int32_t id;
        std::int32_t kind;
        std::int32_t end;
        std::int32_t param0;
        std::string params;
        std::string param3;
        std::string param4;
    };
    // A 17500 of these events.
    static Bytes Events(const std::vector<Event>& list) {
        // The count's high byte is fixed at 0, so a list may hold up to 255 events.
        Bytes out{0x5C, 0x44, static_cast<std::uint8_t>(list.size()), 0x00};
        for (const Event& e : list) {
            // The wire order is row id, kind, start, end, LastTime, Param0, Param1, Param2. The
            // texts Params, Param3, Param4 and an empty Param5 follow; a change of order shifts
            // every later field.
            for (const std::int32_t value :
                 {e.id, e.kind, static_cast<std::int32_t>(kNow), e.end, 0, e.param0, 0, 0})
                Put(out, Var(value));
            for (const std::string* text : {&e.params, &e.param3, &e.param4}) Put(out, Str(*text));
            Put(out, Str(""));
        }
        return out;
    }

    // Reading clears the capture, so a second call in a row returns an empty list.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    // Leaves the tips waiting, so a later call returns the earlier texts as well.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    void Points(std::int32_t jade, std::int32_t silver) {
        ResourcePointProxy::Current()->SetNumById(100005, jade, jade);
        ResourcePointProxy::Current()->SetNumById(100003, silver, silver);
    }
    // Throws for an absent id, so callers can use the reference without a null check.
    const StartSLabelPo& Row(std::int32_t id) const {
        const StartSLabelPo* row = StaticDataManager::Instance().GetStaticData<StartSLabelPo>(id);
        if (!row) throw std::runtime_error("no row " + std::to_string(id));
        return *row;
    }

    std::unique_ptr<NotificationCapture> capture;
    NewAreaProxy* events = nullptr;
    // The decoders used by Feed(), kept apart from CommandManager::Instance().
    CommandManager table;
};

}  // namespace newarea_test
