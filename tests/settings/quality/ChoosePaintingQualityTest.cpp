// The painting-quality dialog: the tier a device's figures propose, and the dialog opened by its
// notification, showing and moving its marks, and storing the choice when it closes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "host/prefs/Prefs.h"
#include "host/system/SystemInfo.h"
#include "host/widgets/UiDriver.h"
#include "settings/quality/ChoosePaintingQualityMediator.h"
#include "settings/stored/SettingProxy.h"
#include "tests/settings/stored/StoredSettingsFixture.h"
#include "ui/screen/UIManager.h"

namespace {

using stored_settings_test::StoredSettingsTest;
const std::string kDialog = "UIRoot/CanvasLayers/Game/ChoosePaintingQualityView/";

TEST(PaintingQualityTier, TheDevicesFiguresProposeATier) {
    struct Case {
        std::int32_t mhz, memory, processors, tier;
    };
    // The figures sit on both sides of the bounds: tier 1 needs more than 1500 MHz and more than
    // 4096 MB, tier 2 at least 1800 MHz, 6144 MB and 4 processors. One figure short is enough to
    // lose a tier, as 6143 MB does at 2400 MHz.
    const Case cases[] = {
        {1500, 8192, 8, 0}, {1501, 4096, 8, 0}, {1501, 4097, 8, 1}, {1800, 6144, 4, 2},   {1799, 8192, 8, 1},
        {2400, 8192, 3, 1}, {0, 8192, 8, 0},    {2400, 6143, 8, 1}, {3000, 16384, 16, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChoosePaintingQualityMediator::DeviceTier(c.mhz, c.memory, c.processors), c.tier)
            << c.mhz << " MHz " << c.memory << " MB " << c.processors;
}

class ChoosePaintingQualityTest : public StoredSettingsTest {
protected:
    void SetUp() override {
        StoredSettingsTest::SetUp();
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<SettingProxy>()); },
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<ChoosePaintingQualityMediator>());
                   },
                   {});
        mediator =
            facade->RetrieveMediator<ChoosePaintingQualityMediator>(ChoosePaintingQualityMediator::NAME);
    }
    void TearDown() override {
        // The device figures set by a test outlive it, so they are cleared here before the next
        // one.
        host::SystemInfo::ResetForTests();
        StoredSettingsTest::TearDown();
    }
    // Call this before Open, since the proposal is made from these figures as the dialog opens.
    void Device(std::int32_t mhz, std::int32_t memory, std::int32_t processors) {
        host::SystemInfo::SetProcessorFrequency(mhz);
        host::SystemInfo::SetSystemMemorySize(memory);
        host::SystemInfo::SetProcessorCount(processors);
    }
    // True once the view exists. An earlier dialog must be gone first, or its view would satisfy
    // the wait at once.
    bool Open() {
        Say(NotificationConstant::OPEN_CHOOSE_PAINTINGQUALITY);
        return FramesUntil([&] { return mediator->View() != nullptr; });
    }
    // The tiers whose selection and recommendation marks show, as two digit strings.
    std::string Marks() const {
        // Needs an open dialog, as the view is used unchecked. Each side lists its tiers in rising
        // order, so two selection marks lit at once would show, for example, as "12/1".
        ChoosePaintingQualityView* view = mediator->View();
        std::string selected, recommended;
        for (int tier = 0; tier < 3; ++tier) {
            if (view->Selects()[tier]->GetGameObject().ActiveSelf()) selected += std::to_string(tier);
            if (view->Recommends()[tier]->GetGameObject().ActiveSelf()) recommended += std::to_string(tier);
        }
        return selected + "/" + recommended;
    }
    static bool Click(const std::string& button) { return host::UiDriver::Click(kDialog + button).reached; }

    ChoosePaintingQualityMediator* mediator = nullptr;
};

TEST_F(ChoosePaintingQualityTest, ThePlayersPickIsStoredWithItsPlayersWhileTheRecommendationStays) {
    // One step above both lower bounds, so tier 1 is proposed.
    Device(1501, 4097, 8);
    ASSERT_TRUE(Open());
    EXPECT_EQ(mediator->equipmentLevel, 1);
    EXPECT_EQ(Marks(), "1/1");
    EXPECT_EQ(mediator->View()->info->text,
              "根据您的设备情况，推荐设置为<color=#fbec9b>高清</color>画质，可在游戏<color=#fbec9b>设置</"
              "color>中进行调整。");

    ASSERT_TRUE(Click("prefectBtn"));
    EXPECT_EQ(mediator->equipmentLevel, 2);
    EXPECT_EQ(Marks(), "2/1");
    // The 1 is the first start's value, so a pick of 2 written too early would show here.
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iQuality), 1) << "nothing is stored before closing";

    // Closing stores the pick of 2 and with it that tier's 15 players, in the store and in the
    // live model alike. The view itself may need further frames to go, hence the wait below.
    ASSERT_TRUE(Click("closeBtn"));
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iQuality), 2);
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iPeopleNum), 15);
    EXPECT_EQ(SettingProxy::Current()->settingModel.iPeopleNum, 15);
    ASSERT_TRUE(FramesUntil([&] { return mediator->View() == nullptr; })) << "closed and destroyed";
    EXPECT_EQ(UIManager::GetUI(ChoosePaintingQualityView::kAssetName), nullptr);
}

TEST_F(ChoosePaintingQualityTest, EachOpeningProposesTheDevicesTierAfresh) {
    // Exactly on tier 2's three bounds, which count as reached.
    Device(1800, 6144, 4);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Marks(), "2/2");
    EXPECT_NE(mediator->View()->info->text.find(">完美<"), std::string::npos);
    // The last click wins: the selection goes from 2 to 0 to 1, while the recommendation stays at
    // 2.
    ASSERT_TRUE(Click("lowBtn"));
    ASSERT_TRUE(Click("hightBtn"));
    EXPECT_EQ(Marks(), "1/2");
    ASSERT_TRUE(Click("closeBtn"));
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iPeopleNum), 9);
    ASSERT_TRUE(FramesUntil([&] { return mediator->View() == nullptr; }));

    // A device that reports no clock is offered the fastest tier.
    Device(0, 8192, 8);
    ASSERT_TRUE(Open());
    // The 1 stored by the previous closing has no say. A clock of 0 is not above 1500, so tier 0
    // is proposed.
    EXPECT_EQ(mediator->equipmentLevel, 0);
    EXPECT_EQ(Marks(), "0/0");
    ASSERT_TRUE(Click("closeBtn"));
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iQuality), 0);
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_iPeopleNum), 5);
}

}  // namespace
