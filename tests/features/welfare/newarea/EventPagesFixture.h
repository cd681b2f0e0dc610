#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "features/welfare/newarea/NewAreaActivitySVO.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "features/welfare/newarea/PageEnterData.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"

namespace event_pages_test {

using N = NotificationConstant;
using Bytes = std::vector<std::uint8_t>;

// The screens engine with the event model, the player's points and the page mediators a test
// hands in, the event table's rows of the tests, and a realm game server on the loopback that
// reads what the pages send.
class EventPagesTest : public role_screens_test::RoleScreensTest {
protected:
    static constexpr auto kPatience = std::chrono::seconds(10);
    // 2027-01-02 10:00:00 on the server's clock.
    static constexpr std::int64_t kNow = 1798884000000;

    void Start(login_test::ScreensFacade::Maker mediators, std::vector<std::string> tables = {}) {
        GameApp::SetCurrentTime(kNow);
        std::vector<std::pair<std::string, std::string>> rows = {
            {"NewItem", R"(<R id="200011" name="金创药" type="1" packTab="2" max="99"/>)"
                        R"(<R id="100005" name="玉石" type="3" packTab="1" max="1"/>)"
                        R"(<R id="100003" name="银锭" type="3" packTab="1" max="1"/>)"},
            // Row 3 (kind 1): tiers 100 and 500; 4 (kind 3): tier 50 taken up to 3 times; 5 (kind 5):
            // 100, 500, 1000; 12 to 14 the consumption, functional and fund rows; 20 the luck draw.
            {"StartSLabel",
             R"(<R id="3" name="累计充值" tagSort="1" activityId="1" par1="100|500" par2="" par3="" reward="200011,200011" rewardNum="1,2" des="累充标题|累充副标题" singleDes="累计充值{0}元宝" isShow="1"/>)"
             R"(<R id="4" name="单笔充值" tagSort="2" activityId="3" par1="50" par2="3" par3="" reward="200011" rewardNum="5" des="单笔|0" singleDes="单笔充值{0}" isShow="1"/>)"
             R"(<R id="5" name="累充元宝" tagSort="3" activityId="5" par1="100|500|1000" par2="" par3="" reward="200011,200011,200011" rewardNum="1,2,3" des="元宝描述|元宝备注" singleDes="" isShow="1"/>)"
             R"(<R id="12" name="消费" tagSort="4" activityId="9" par1="100|500|1000" par2="" par3="" reward="200011,200011,200011" rewardNum="1,1,1" des="消费标题|消费副标题" singleDes="消费{0}" isShow="1"/>)"
             R"(<R id="13" name="功能" tagSort="5" activityId="10" par1="1|1" par2="7|8" par3="" reward="200011,200011" rewardNum="1,1" des="功能标题|功能副标题" singleDes="功能{0}" isShow="1"/>)"
             R"(<R id="14" name="基金" tagSort="6" activityId="8" par1="101|102|103|105" par2="" par3="100005|300" reward="200011,200011,200011,200011" rewardNum="1,1,1,1" des="基金标题|基金副标题" singleDes="第{0}天" isShow="1"/>)"
             R"(<R id="20" name="摇钱树" tagSort="7" activityId="12" par1="" par2="" par3="" reward="" rewardNum="" des="" singleDes="" isShow="1"/>)"},
            {"LuckDraw",
             R"(<R id="1" price="100" signup="a|第一行" signin="b|第二行" downsign="c|第三行" probability=""/>)"
             R"(<R id="2" price="200" signup="a|再一行" signin="b|再二行" downsign="c|再三行" probability=""/>)"},
        };
        WriteTables(rows);
        (void)tables;
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<NewAreaProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
            },
            std::move(mediators), {N::COMMERCETOTALVIEW_OPEN, N::OPEN_SEVENRANKREWARD});
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        RoleScreensTest::TearDown();
    }

    static NewAreaProxy& Model() { return *NewAreaProxy::Current(); }
    // A record as the 17500 decoder makes it: its row, kind, end (seconds from now) and texts.
    static void Record(std::int32_t id, std::int32_t kind, std::int32_t param0, const std::string& params,
                       const std::string& param3, const std::string& param4, std::int32_t endsIn = 3600) {
        auto record = std::make_unique<NewAreaActivitySVO>();
        record->SetId(id);
        record->ActivityId = kind;
        record->Param0 = param0;
        record->Params = params;
        record->Param3 = param3;
        record->Param4 = param4;
        record->SetEndTime(static_cast<std::int32_t>(GameApp::serverSecond.load()) + endsIn);
        Model().OnResponseAreaActivity(std::move(record));
    }
    static const StartSLabelPo* Row(std::int32_t id) {
        return StaticDataManager::Instance().GetStaticData<StartSLabelPo>(id);
    }
    // The page screen opened as the window would, and handed to the pages.
    template <class P>
    P* Show(std::int32_t rowId) {
        BaseUIView* view = UIManager::ShowUI(P::kPath, CanvasLayerOption::Game, false, false, false);
        EXPECT_NE(view, nullptr);
        Frame();
        Say(N::SHOW_NEWAREAACTIVITYPAGE, PageEnterData{Row(rowId), view});
        Frames(2);
        return dynamic_cast<P*>(view);
    }
    static void Tap(host::Component* widget) {
        host::GameObject& object = widget->GetGameObject();
        PointerClickListener::Get(object).onClick(&object);
    }
    static bool Shown(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }

    // Whether the frame's bytes reached the server, frames running while it waits (within a
    // generous deadline).
    bool Arrives(const Bytes& frame) {
        return FramesUntil([&] {
            const Bytes stream = server.ReceivedStream();
            return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
        });
    }
    // The payloads of that command sent so far: a marker request sent after them (a seven-day
    // reward of a day from 90 on) arrives behind them on the one connection.
    std::size_t Count(std::int32_t commandId) {
        Frames(3);
        const auto day = static_cast<std::uint8_t>(90 + markers_++);
        Model().Request7RankReward(day);
        const Bytes marker = {0x00, 0x00, 0x00, 0x06, 0x60, 0x44, day, 0x00, 0x00, 0x00};
        EXPECT_TRUE(Arrives(marker));
        return server.ReceivedWithId(commandId).size();
    }

    realm::GameServer server;
    int markers_ = 0;
};

}  // namespace event_pages_test
