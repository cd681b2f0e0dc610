// The card and first-recharge entries through the client as the executable builds it against the
// realm's card desk on 127.0.0.1: a delivered month card lights the HUD's card dot and unlocks the
// mall's card shop, its take in the purchase view puts the dot out, and the first-recharge entry
// hides once every reward is taken.

#include "ClientWorldRoad.h"

#include <vector>

#include "core/constants/OpenSystemType.h"
#include "features/shops/ShopsSeams.h"
#include "features/welfare/cards/FirstRechargeProxy.h"
#include "features/welfare/cards/MonthCardBuyMediator.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "realm/recharge/CardDesk.h"
#include "realm/settings/UnlockDesk.h"

namespace world_road {
namespace {

const std::string kHud = std::string(kGame) + "MainUIPrefab";
const std::string kEntries = kHud + "/OtherEntrysPrefab/Group/";

class CardEntriesRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        cards.AttachTo(server);
    }
    // The entry's own flag: the second row of entries may be folded away as a whole.
    static bool Shown(const std::string& path) {
        host::GameObject* object = FindObject(path);
        return object && object->ActiveSelf();
    }
    static host::GameObject* FindObject(const std::string& path) {
        host::GameObject* hud = host::GameObject::Find(kHud);
        return hud ? hud->FindChild(path.substr(kHud.size() + 1)) : nullptr;
    }
    static bool CardDot() { return Shown(kEntries + "BtnMonthCard/radPoint"); }
    static bool FirstRechargeEntry() { return Shown(kEntries + "BtnFirstCharge"); }
    static std::int32_t StateOf(std::int32_t id) {
        for (const firstRechargeVO& vo : FirstRechargeProxy::Current()->rechargeList())
            if (vo.id == id) return vo.sec;
        return -2;
    }

    realm::CardDesk cards;
};

TEST_F(CardEntriesRoad, ADeliveredCardLightsItsDotAndTakingEveryRewardHidesTheFirstRechargeEntry) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    // The realm's table has no first-recharge feature; it opens now.
    EXPECT_FALSE(FirstRechargeEntry());
    ASSERT_TRUE(server.Send(realm::UnlockDesk::Opened(OpenSystemType::OPEN_SYSTEM_CHARGE)));
    // The rewards' states follow, as the server tells them; the entry is asked again.
    ASSERT_TRUE(server.Send(realm::CardDesk::Rewards(0, {})));
    ASSERT_TRUE(FramesUntil(&FirstRechargeEntry)) << "nothing taken yet";
    EXPECT_FALSE(CardDot());
    EXPECT_EQ(ShopsSeams::Instance().isBuyMonthCard(), 0);

    for (const realm::Bytes& told : cards.Deliver(realm::CardDesk::kMonthCardKey, 648))
        ASSERT_TRUE(server.Send(told));
    ASSERT_TRUE(FramesUntil(&CardDot));
    EXPECT_EQ(ShopsSeams::Instance().isBuyMonthCard(), 1) << "the mall's card shop unlocks";
    EXPECT_EQ(ShopsSeams::Instance().monthCardCanTakeTime(), 1);

    // The HUD's card entry opens the purchase view, whose take button takes the day's reward.
    Send(NotificationConstant::MONTHCARDBUYVIEWOPEN);
    ASSERT_TRUE(FramesUntil(
        [&] { return Live(std::string(kGame) + "MonthCardBuyView/Gam_month/btn_monthCardget"); }));
    ASSERT_TRUE(Click(std::string(kGame) + "MonthCardBuyView/Gam_month/btn_monthCardget"));
    ASSERT_TRUE(FramesUntil([] { return !CardDot(); }));
    EXPECT_EQ(cards.CardTakes(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(MonthCardProxy::Current()->monthCardRemainingDays, 29);

    // Every reward of the hero's clan and every threshold, one take after another.
    FirstRechargeProxy* first = FirstRechargeProxy::Current();
    std::vector<std::int32_t> ids;
    for (const firstRechargeVO& vo : first->getCRechargeList()) ids.push_back(vo.id);
    for (const firstRechargeVO& vo : first->getThreeDayReward()) ids.push_back(vo.id);
    ASSERT_EQ(ids.size(), 6u);
    for (const std::int32_t id : ids) {
        ASSERT_TRUE(FramesUntil([&] { return StateOf(id) == 0; })) << id;
        EXPECT_TRUE(FirstRechargeEntry());
        first->SendGetReward(id);
        ASSERT_TRUE(FramesUntil([&] { return StateOf(id) == 1; })) << id;
    }
    ASSERT_TRUE(FramesUntil([] { return !FirstRechargeEntry(); }));
    EXPECT_FALSE(first->IsShowFirstRecharge());
}

}  // namespace
}  // namespace world_road
