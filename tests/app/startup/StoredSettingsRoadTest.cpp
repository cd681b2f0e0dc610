// The stored settings in the client as the executable builds it, over the realm on 127.0.0.1: the
// scene applies the stored quality as the hero enters, the painting-quality dialog opened by its
// notification stores the player's tier, and the settings' rename and gift-code requests are
// answered by the realm's desk and read back by the client.

#include "ClientWorldRoad.h"

#include "combat/effect/EffectHelper.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Renderer.h"
#include "host/widgets/UiDriver.h"
#include "realm/settings/SettingRequestsDesk.h"
#include "settings/stored/SettingProxy.h"
#include "world/characters/CharacterVo.h"

namespace world_road {
namespace {

const std::string kDialog = std::string(kGame) + "ChoosePaintingQualityView/";

class StoredSettingsRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        requests.AttachTo(server);
        EnterTheWorld();
    }
    static SettingProxy& Settings() { return *SettingProxy::Current(); }

    realm::SettingRequestsDesk requests{7};
};

TEST_F(StoredSettingsRoad, TheSceneTakesTheStoredQualityAndTheDialogStoresThePlayersTier) {
    // A fresh data folder: the high-definition tier, applied to the shaders and the effects.
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iQuality), 1);
    EXPECT_TRUE(host::Shader::IsKeywordEnabled("_MODE_BUMP"));
    EXPECT_FALSE(host::Shader::IsKeywordEnabled("_MODE_MATCAP"));
    EXPECT_EQ(host::Shader::GlobalMaximumLOD(), 800);
    EXPECT_FLOAT_EQ(EffectHelper::EffectCountLevel, 2.0f);

    // The dialog is the player's once the loading screen has made way.
    ASSERT_TRUE(FramesUntil([&] { return !Live("UIRoot/CanvasLayers/Loading/LoadingSceneView"); }));
    Send(NotificationConstant::OPEN_CHOOSE_PAINTINGQUALITY);
    ASSERT_TRUE(FramesUntil([&] { return Live(kDialog + "closeBtn"); }));
    EXPECT_TRUE(Said("settings: the painting-quality dialog proposes")) << AllSaid();
    const host::UiDriver::Outcome pressed = host::UiDriver::Click(kDialog + "prefectBtn");
    ASSERT_TRUE(pressed.reached) << pressed.hitPath;
    ASSERT_TRUE(Click(kDialog + "closeBtn"));
    EXPECT_TRUE(Said("settings: painting quality 完美 stored, 15 players drawn")) << AllSaid();
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iQuality), 2);
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iPeopleNum), 15);
    ASSERT_TRUE(FramesUntil([&] { return !Live(kDialog + "closeBtn"); }));
}

TEST_F(StoredSettingsRoad, TheRealmAnswersTheGiftCodeAndTheItemRename) {
    Settings().GetCoupon("GIFT2024");
    ASSERT_TRUE(FramesUntil([&] { return Settings().CouponResult() == 7; })) << AllSaid();
    EXPECT_TRUE(Said("settings: the gift code's result is 7"));

    Settings().ChangeName("改名侠");
    ASSERT_TRUE(FramesUntil([&] { return TheHero().characterVo->name() == "改名侠"; })) << AllSaid();
    const std::vector<realm::SettingRequestsDesk::Request> asked = requests.Requests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "GIFT2024");
    EXPECT_EQ(asked[1].text, "改名侠");
}

}  // namespace
}  // namespace world_road
