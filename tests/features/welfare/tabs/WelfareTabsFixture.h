#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/welfare/RechargeProxy.h"
#include "features/welfare/RechargeSeams.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "features/welfare/window/sevenday/WelfareContinuousProxy.h"
#include "host/mvc/Facade.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/screen/UIManager.h"
#include "util/sceneobject/SceneObjectSeams.h"
#include "util/sceneobject/SceneObjectUtil.h"

namespace welfare_tabs_test {

using N = NotificationConstant;
using Bytes = std::vector<std::uint8_t>;

// Seven fund boxes at levels 10 to 70 (ids 1 to 7, two rewards each), seven bowl days (ids 101 to
// 107), the seven-day rewards and the reward mount, the items they name and the two products.
inline std::string FundRows(int bowlDays = 7) {
    std::string rows;
    for (int i = 1; i <= 7; ++i)
        rows += "<R id=\"" + std::to_string(i) + "\" Typa=\"1\" Condition=\"" + std::to_string(i * 10) +
                "\" Cinfo=\"\" icon=\"200011\" ItemID=\"100004|" + std::to_string(i * 100) +
                ",200011|2\" ItemDrop=\"\"/>";
    for (int day = 1; day <= bowlDays; ++day)
        rows += "<R id=\"" + std::to_string(100 + day) + "\" Typa=\"2\" Condition=\"" + std::to_string(day) +
                "\" Cinfo=\"第" + std::to_string(day) + "天\" icon=\"\" ItemID=\"100004|30\" ItemDrop=\"\"/>";
    return rows;
}

inline const char* kSystemParamRows =
    R"(<R id="142" name="七日登录" param="200011|1,200011|2,200011|3,200011|4,200011|5,200011|6,100004|7"/>)"
    R"(<R id="305" name="七日坐骑" param="3001"/>)";

inline const char* kItemRows =
    R"(<R id="100004" name="宝箱" type="3" quality="4" icon="box" packTab="1" max="1"/>)"
    R"(<R id="200011" name="金创药" type="1" quality="2" icon="drug" packTab="2" max="99"/>)";

inline const char* kRechargeRows = R"(<R id="41" KeyID="4001" price="68" titleName="68元" androidID="a41"/>)"
                                   R"(<R id="51" KeyID="5001" price="98" titleName="98元" androidID="a51"/>)";

// The screens engine with the role (level 25, id 4242), the welfare, seven-day and recharge models
// and the tab mediators a test hands in; systems 5285 and 5304 open; the purchase road's order
// requests noted by product row; a realm game server on the loopback reading the requests.
class WelfareTabsTest : public role_screens_test::RoleScreensTest {
protected:
    static constexpr auto kPatience = std::chrono::seconds(10);

    void Start(login_test::ScreensFacade::Maker mediators, const std::string& fundRows = FundRows()) {
        WriteTables({{"SystemParam", kSystemParamRows},
                     {"MutualFund", fundRows},
                     {"NewItem", kItemRows},
                     {"Recharge", kRechargeRows}});
        SceneObjectUtil::ResetForTests();
        seams.Set(SceneObjectSeams::Instance().loadMaterial, [](const std::string& path) {
            host::Material material;
            material.name = path;
            return std::optional<host::Material>(material);
        });
        seams.Set(SharedFactsSeams::Instance().isSystemOpen, [](std::int32_t) { return true; });
        seams.Set(RechargeSeams::Instance().getOrder, [this](int row) {
            ordered.push_back(row);
            return true;
        });
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                RoleInfoProxy::Current()->roleBaseInfo().level = 25;
                RoleInfoProxy::Current()->roleBaseInfo().roleid = 4242;
                f.RegisterProxy(std::make_unique<WelfareProxy>());
                f.RegisterProxy(std::make_unique<WelfareContinuousProxy>());
                f.RegisterProxy(std::make_unique<RechargeProxy>());
            },
            std::move(mediators), {N::CLOSE_FULI_VIEW, N::WELFARE_RED_POINT});
        welfare = WelfareProxy::Current();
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

    // The tab's screen opened as the window opens it, and handed over with the tab's notification
    // (the screen's object as body).
    template <class V>
    V& Show(const std::string& notification) {
        BaseUIView* view = UIManager::ShowUI(V::kPath, CanvasLayerOption::Game, false, false, false);
        EXPECT_NE(view, nullptr);
        Frame();
        auto* screen = dynamic_cast<V*>(view);
        EXPECT_NE(screen, nullptr);
        Say(notification, static_cast<host::GameObject*>(&screen->GetGameObject()));
        Frames(2);
        return *screen;
    }
    static bool Shown(const host::Component* widget) {
        return widget && widget->GetGameObject().ActiveSelf();
    }
    static bool Shown(const host::GameObject* object) { return object && object->ActiveSelf(); }

    // Whether the frame's bytes reached the server, frames running while it waits.
    bool Arrives(const Bytes& frame) {
        return FramesUntil([&] {
            const Bytes stream = server.ReceivedStream();
            return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
        });
    }
    // The requests of that command so far, once a marker sent behind them on the one connection
    // (29001, which these tabs never send) came.
    std::size_t Count(std::int32_t commandId) {
        Frames(3);
        NetMgr::Instance().SendRequest(
            wire::Outgoing(ProtocolIn::CMD_GET_ONLINE_AWARD, Message::WelfareValueRequest{99}));
        markers_ += 1;
        EXPECT_TRUE(FramesUntil([&] { return server.ReceivedWithId(29001).size() >= markers_; }));
        return server.ReceivedWithId(commandId).size();
    }

    WelfareProxy* welfare = nullptr;
    std::vector<int> ordered;
    realm::GameServer server;
    std::size_t markers_ = 0;
};

}  // namespace welfare_tabs_test
