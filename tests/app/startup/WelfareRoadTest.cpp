// The welfare model through the client as the executable builds it, against the realm on
// 127.0.0.1: the HUD's first view refreshes every welfare tab, a level-up refreshes them again, and
// the realm's entry tells reach the model.

#include "ClientWorldRoad.h"

#include <vector>

#include "core/net/ProtocolIn.h"
#include "features/welfare/WelfareProxy.h"
#include "realm/welfare/WelfareDesk.h"
#include "role/RoleInfoProxy.h"

namespace world_road {
namespace {

class WelfareRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        welfare.AttachTo(server);
    }
    // The welfare refresh requests the server received, framed, in arrival order.
    std::vector<realm::Bytes> Refreshes() const {
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.Received()) {
            const auto id = realm::CommandIdOf(payload);
            if (id == ProtocolIn::CMD_CHECKIN_REWARD || id == ProtocolIn::CMD_LEVELGIFT_REWARD)
                framed.push_back(realm::Frame(payload));
        }
        return framed;
    }

    realm::WelfareDesk welfare{{4, "1,2", 3600, 595, true}};
};

// 17205 (1, 0), 17204 0 and 17205 (2, 0): the sign-in week, the taken gifts, the seven-day state.
const std::vector<realm::Bytes> kRefresh = {
    {0x00, 0x00, 0x00, 0x0A, 0x35, 0x43, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x06, 0x34, 0x43, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x0A, 0x35, 0x43, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
};

TEST_F(WelfareRoad, TheHudsFirstViewAndALevelUpRefreshEveryTab) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Refreshes().size() >= kRefresh.size(); })) << AllSaid();
    EXPECT_EQ(Refreshes(), kRefresh);

    const std::int32_t level = GameFacade::Instance().RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level;
    ASSERT_TRUE(server.Send(realm::RoleAnswers::LevelUp(SceneController::curUid, level + 1)));
    ASSERT_TRUE(FramesUntil([&] { return Refreshes().size() >= 2 * kRefresh.size(); }))
        << Refreshes().size() << AllSaid();
    std::vector<realm::Bytes> twice = kRefresh;
    twice.insert(twice.end(), kRefresh.begin(), kRefresh.end());
    EXPECT_EQ(Refreshes(), twice);

    // Today is not signed and the bowl was never viewed: the HUD's welfare entry shows its dot.
    ASSERT_TRUE(FramesUntil([&] {
        host::GameObject* hud = host::GameObject::Find(std::string(kGame) + "MainUIPrefab");
        host::GameObject* dot = hud ? hud->FindChild("OtherEntrysPrefab/Group/BtnWelfare/radPoint") : nullptr;
        return dot && dot->ActiveSelf();
    }));

    // What the realm told at entry: the online time, both offers not bought, the questionnaire.
    WelfareProxy* model = GameFacade::Instance().RetrieveProxy<WelfareProxy>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->IsShowOnLineAward, 1);
    EXPECT_EQ(model->reached, 600);
    EXPECT_EQ(model->GroupId, realm::WelfareDesk::kQuestionnaireGroup);
    EXPECT_EQ(model->IsHaveWelfare, 1);
    ASSERT_TRUE(model->listFunds);
    EXPECT_EQ(model->listFunds->size(), 7u);
    EXPECT_FALSE(model->levelFundActive);
    ASSERT_TRUE(model->listLoginRewards);
    EXPECT_EQ(model->listLoginRewards->size(), 7u);
}

}  // namespace
}  // namespace world_road
