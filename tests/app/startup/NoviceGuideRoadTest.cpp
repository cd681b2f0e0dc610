// The novice guide in the client as the executable builds it, over the realm on 127.0.0.1: the
// realm's saved progress arrives at role entry, trigger 7 puts group 1's first step on the HUD's
// auto-battle button under the spotlight, and the player's click on the button, through the mask,
// is saved back to the realm as 20401.

#include "ClientWorldRoad.h"

#include "core/records/MainUIAddtionType.h"
#include "host/scene/SceneQueries.h"
#include "host/widgets/UiDriver.h"
#include "realm/settings/NoviceDesk.h"
#include "settings/novice/NoviceProxy.h"

namespace world_road {
namespace {

const std::string kButton = std::string(kGame) + "MainUIPrefab/CenterBottom/Scroll View/BG/BtnAutoAttack";

class NoviceGuideRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        novice.AttachTo(server);
        EnterTheWorld();
    }

    realm::NoviceDesk novice;
};

TEST_F(NoviceGuideRoad, AGuidedClickOnTheAutoBattleButtonIsSavedToTheRealm) {
    ASSERT_TRUE(FramesUntil([] {
        const NoviceProxy* guide = NoviceProxy::Current();
        return guide && guide->m_curStepsDic.has_value();
    }));
    EXPECT_FALSE(NoviceProxy::Current()->CheckIsDone(7));
    ASSERT_TRUE(FramesUntil([&] {
        return !Live("UIRoot/CanvasLayers/Loading/LoadingSceneView") &&
               MainUIAddtionType::mainUIState == MainUIState::IN_SCREEN;
    })) << AllSaid();
    // The button shows once the auto-battle feature opens, which the unlock model announces; here
    // the feature is taken as open.
    host::GameObject* button = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        host::GameObject* hud = host::GameObject::Find(std::string(kGame) + "MainUIPrefab");
        button = hud ? hud->FindChild("CenterBottom/Scroll View/BG/BtnAutoAttack") : nullptr;
        return button != nullptr;
    })) << AllSaid();
    for (host::GameObject* node = button; node; node = node->Parent()) node->SetActive(true);
    ASSERT_TRUE(Live(kButton));

    Send(NotificationConstant::START_DO_NOVICE, std::int32_t{7});
    ASSERT_TRUE(FramesUntil([&] { return Said("guide: group 1 step 1 on BtnAutoAttack"); })) << AllSaid();
    EXPECT_TRUE(NoviceProxy::Current()->m_isDoingNovice);

    const host::UiDriver::Outcome pressed = host::UiDriver::Click(kButton);
    ASSERT_TRUE(pressed.reached) << pressed.hitPath;
    ASSERT_TRUE(FramesUntil([&] { return !novice.Saves().empty(); })) << AllSaid();
    EXPECT_EQ(novice.Saves().front(), (realm::NoviceDesk::Save{1, 1, 101, 0}));
    EXPECT_TRUE(Said("guide: saved 1/1"));
    EXPECT_FALSE(NoviceProxy::Current()->m_isDoingNovice);
}

}  // namespace
}  // namespace world_road
