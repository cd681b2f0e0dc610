// The camps in the running client over the realm on 127.0.0.1: the HUD's binding asks for the camp
// record (19301) and the camp desk's answer fills the model; the realm's recommendation (19305)
// opens the choice window, where camp 2 is chosen and joined (19302, pinned bytes); the realm sends
// the role to the camp battle ground, whose fight panel shows the rank of the record.

#include "ClientWorldRoad.h"

#include <algorithm>

#include "features/battle/camp/CampProxy.h"
#include "features/battle/camp/change/ChangeCampMediator.h"
#include "features/battle/camp/fight/CampFightInfoMediator.h"
#include "host/widgets/Graphic.h"
#include "realm/battle/CampDesk.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"

namespace world_road {
namespace camp_road_test {
namespace {

class CampRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        camps.AttachTo(server);
    }
    template <class M>
    static M* Mediator() {
        return GameFacade::Instance().RetrieveMediator<M>(M::NAME);
    }
    static void Press(host::Component* widget) {
        host::PointerEventData click;
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(click);
    }

    realm::CampDesk camps;
};

TEST_F(CampRoad, TheRealmsRecordReachesTheWindowAndThePanelAndTheJoinGoesOut) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    CampProxy* camp = GameFacade::Instance().RetrieveProxy<CampProxy>();
    ASSERT_NE(camp, nullptr);
    ASSERT_TRUE(FramesUntil([camp] { return camp->m_campVO.m_grade == 2; })) << AllSaid();
    EXPECT_EQ(camp->m_campVO.m_zhangJianNum, 45);
    EXPECT_EQ(camp->m_campVO.m_exp, 100);
    EXPECT_TRUE(camp->haveRewardToReceive());

    server.Send(realm::CampDesk::Recommend(camps.Current()));
    ChangeCampMediator* window = Mediator<ChangeCampMediator>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(FramesUntil([window] { return window->view() != nullptr; })) << AllSaid();
    EXPECT_TRUE(Said("camp: choice window, shares 45% / 55%, recommended 2")) << AllSaid();
    Press(window->view()->m_joinYinRenBtn);
    ASSERT_TRUE(FramesUntil(
        [window] { return window->view() && window->view()->m_yinRenClickJoinTran->ActiveSelf(); }));
    Press(window->view()->m_sureJoinYinRenBtn);
    ASSERT_TRUE(FramesUntil([] { return MessageBox::messageBoxView() != nullptr; }));
    host::GameObject* ok = MessageBox::messageBoxView()->GetGameObject().FindChild("BG/BtnOK");
    ASSERT_NE(ok, nullptr);
    host::PointerEventData click;
    PointerClickListener::Get(*ok).OnPointerClick(click);
    const realm::Bytes join{0x00, 0x00, 0x00, 0x04, 0x66, 0x4B, 0x02, 0x01};
    EXPECT_TRUE(server.WaitUntil(
        [&join](const std::vector<realm::Bytes>& received) {
            for (const realm::Bytes& payload : received)
                if (realm::Frame(payload) == join) return true;
            return false;
        },
        kPatience));
    ASSERT_TRUE(FramesUntil([] { return RoleInfoProxy::Current()->roleBaseInfo().camp == 2; })) << AllSaid();
    // The tip waits its turn in the tips' queue or is shown already.
    EXPECT_TRUE(Said("tip: 阵营加入成功！") ||
                std::any_of(PopTips::waiting().begin(), PopTips::waiting().end(),
                            [](const PoptipData& tip) { return tip.text == "阵营加入成功！"; }))
        << AllSaid();
    EXPECT_EQ(camps.Heard(), (std::vector<std::int32_t>{19301, 19302}));
    EXPECT_TRUE(FramesUntil([window] { return window->view() == nullptr; }));

    server.Send(realm::SceneHandshake::Teleport(realm::CampDesk::kCampScene));
    ASSERT_TRUE(FramesUntil([] {
        return SceneController::curScenePo && SceneController::curScenePo->id == realm::CampDesk::kCampScene;
    })) << AllSaid();
    CampFightInfoMediator* fight = Mediator<CampFightInfoMediator>();
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(FramesUntil([fight] {
        return fight->panelView() && fight->panelView()->GetGameObject().ActiveInHierarchy();
    })) << AllSaid();
    EXPECT_EQ(fight->panelView()->m_TxtName->text, "小有名气一段");
    EXPECT_FLOAT_EQ(fight->panelView()->m_ImgBarAsset->fillAmount, 1.0f);
}

}  // namespace
}  // namespace camp_road_test
}  // namespace world_road
