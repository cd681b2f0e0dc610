// What the screens' utilities read from the features, the unlock and item tables, and the
// shortcuts from a missing item to the windows that get it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <any>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ItemVO.h"
#include "core/seam/SeamOverride.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "support/TestFolder.h"
#include "ui/screen/UiFixture.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/util/Util_ZADSeams.h"
#include "util/cd/GameCDMgr.h"

namespace zad_lookups_test {
namespace {

namespace fs = std::filesystem;

// Hears the ways-to-obtain window being asked for.
class WayWatcher : public host::Mediator {
public:
    // The facade owns the mediator, so what it hears goes into a vector owned by the test, which
    // must outlive the registration.
    explicit WayWatcher(std::vector<std::array<int32_t, 2>>& asked)
        : host::Mediator("WayWatcher"), asked_(asked) {}
    std::vector<std::string> ListNotificationInterests() const override { return {"SHOW_GET_WAY_VIEW"}; }
    void HandleNotification(const host::Notification& n) override {
        // The cast needs exactly this array type, item id first and amount second. Another body
        // type would throw std::bad_any_cast.
        asked_.push_back(std::any_cast<std::array<int32_t, 2>>(n.Body()));
    }

private:
    std::vector<std::array<int32_t, 2>>& asked_;
};

// The unlock table and the item table as the static data reads them, and the features' answers
// the test gives.
class Util_ZADLookupsTest : public UiFixture {
protected:
    SeamOverride seams;
    std::vector<std::array<int32_t, 2>> waysAsked;

    void SetUp() override {
        UiFixture::SetUp();
        // The four resets here clear state that outlives a single test, before this one adds its
        // own tables.
        PopTips::ResetForTests();
        GameCDMgr::ResetForTests();
        Util_ZADSeams::ResetForTests();
        StaticDataManager::ResetForTests();
        facade.RegisterMediator(std::make_unique<WayWatcher>(waysAsked));
        std::string pattern = (fs::temp_directory_path() / "util_zad_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // pattern holds the real folder name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        host::BundleWriter writer;
        // System 101 opens at level 30 and 102 at level 0. There is no row for 999, which the
        // unlock test relies on.
        writer.Add("Config/Normal/OpenSystem.xml", R"(<RECORDS>
            <RECORD id="101" name="坐骑" openLv="30"/>
            <RECORD id="102" name="背包" openLv="0"/></RECORDS>)");
        writer.Add("Config/Normal/NewItem.xml", R"(<RECORDS>
            <RECORD id="2001" name="秘药" getWay="99"/>
            <RECORD id="2002" name="灵石" getWay="3|99"/>
            <RECORD id="2003" name="旧信" getWay=""/>
            <RECORD id="2004" name="残页" getWay="x|3"/></RECORDS>)");
        std::string error;
        ASSERT_TRUE(writer.Write(folder_ / StaticDataManager::kNormalBundle, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
    }
    void TearDown() override {
        // Static data is dropped before the bundles it was read from, and the folder goes last.
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        PopTips::ResetForTests();
        // folder_ is still empty if SetUp stopped before the folder was made, and then there is
        // nothing to remove.
        if (!folder_.empty()) test::RemoveTree(folder_);
    }

    // Copies the waiting texts in queue order, so a test can compare both the number of tips and
    // their wording.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

private:
    fs::path folder_;
};

TEST_F(Util_ZADLookupsTest, ModelLookupsAskTheirFeaturesAndAreNeutralWithoutThem) {
    EXPECT_EQ(Util_ZAD::GetHeadIconByClanAndSex(), "");
    EXPECT_EQ(Util_ZAD::GetItemNumByItemID(20101), 0);
    EXPECT_EQ(Util_ZAD::GetMoneyNumByType(100002), 0);
    EXPECT_TRUE(Util_ZAD::canPutinBackpack()) << "without the bag's size the server judges";

    Util_ZADSeams& features = Util_ZADSeams::Instance();
    // The clan comes from the shared facts, not from the Util_ZADSeams instance that supplies the
    // other three answers.
    seams.Set(SharedFactsSeams::Instance().playerClan, [] { return std::optional<std::int32_t>(4); });
    seams.Set(features.getParcelItemNumByID, [](int32_t id) { return id == 20101 ? 7 : 0; });
    seams.Set(features.getPoint, [](int32_t id) { return id == 100002 ? 1500 : 0; });
    seams.Set(features.canPutinBackpack, [] { return false; });
    EXPECT_EQ(Util_ZAD::GetHeadIconByClanAndSex(), "new_head_shaolin");
    EXPECT_EQ(Util_ZAD::GetItemNumByItemID(20101), 7);
    // The fake bag knows one id only, so 0 here shows that the id asked for reaches the seam.
    EXPECT_EQ(Util_ZAD::GetItemNumByItemID(20102), 0);
    EXPECT_EQ(Util_ZAD::GetMoneyNumByType(100002), 1500);
    EXPECT_FALSE(Util_ZAD::canPutinBackpack());

    EXPECT_EQ(Util_ZAD::GetFightNum({}), 0);
    // Only the second number of each pair counts, and negative values lower the sum: 100 + 250 -
    // 50 = 300.
    EXPECT_EQ(Util_ZAD::GetFightNum({{1, 100}, {2, 250}, {3, -50}}), 300);
}

TEST_F(Util_ZADLookupsTest, ASystemOpensAtTheLevelItsUnlockRowAsks) {
    int32_t level = 0;
    struct Case {
        int32_t system, level;
        bool open, tip;
    };
    // Level 30 meets the row for 101, and level 29 misses it by one and raises the tip. System 999
    // has no row, so it stays closed even at level 99, and without a tip.
    for (const Case& c : {Case{101, 30, true, false}, Case{101, 29, false, true}, Case{102, 0, true, false},
                          Case{999, 99, false, false}}) {
        // The trace packs both inputs into one number: system 101 at level 29 reads 101029.
        SCOPED_TRACE(c.system * 1000 + c.level);
        PopTips::ResetForTests();
        level = c.level;
        // The override lives for one pass of the loop, so none is left for the checks after it.
        SeamOverride role(Util_ZADSeams::Instance().roleLevel, [&level] { return level; });
        EXPECT_EQ(Util_ZAD::ifOpen(c.system), c.open);
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{"没有达到打开等级!"} : std::vector<std::string>{});
    }
    // Without the role model the role reads as level 0.
    EXPECT_TRUE(Util_ZAD::ifOpen(102));
    EXPECT_FALSE(Util_ZAD::ifOpen(101));
}

TEST_F(Util_ZADLookupsTest, QuickBuyHandsOnlyItemsWithAWayBesides99ToTheFilter) {
    std::vector<std::tuple<int32_t, int32_t, std::string>> filtered;
    {
        // Scoped to this block so that the final call of the test runs with no filter installed.
        SeamOverride quickBuy(Util_ZADSeams::Instance().getWaysIdByStr,
                              [&](int32_t item, int32_t amount, const std::string& ways) {
                                  filtered.emplace_back(item, amount, ways);
                              });
        struct Case {
            int32_t item;
            std::vector<std::string> tips;
            bool filteredNow;
        };
        // Item 2001 has only way 99, so the player gets the shortage tip and the filter is not
        // called. 2002 and 2004 have another way and go to the filter without a tip. 9999 has no
        // row, and its tip names the id.
        for (const Case& c : {Case{2001, {"所需道具数量不足"}, false}, Case{2002, {}, true},
                              Case{2003, {"所需道具数量不足"}, false}, Case{2004, {}, true},
                              Case{9999, {"不能快捷购买！请策划检查物品ID：9999的getways属性"}, false}}) {
            SCOPED_TRACE(c.item);
            PopTips::ResetForTests();
            filtered.clear();
            Util_ZAD::SHOW_QUICK_BUY_VIEW(c.item, 4);
            EXPECT_EQ(Tips(), c.tips);
            EXPECT_EQ(filtered.size(), c.filteredNow ? 1u : 0u);
        }
        Util_ZAD::SHOW_QUICK_BUY_VIEW(2002, 4);
        ASSERT_EQ(filtered.size(), 1u);
        // The way text is passed on whole, with 99 still in it, so picking among the ways is left
        // to the filter.
        EXPECT_EQ(filtered[0], std::make_tuple(2002, 4, std::string("3|99")));
        // A way that is no number is the filter's to judge.
        filtered.clear();
        Util_ZAD::SHOW_QUICK_BUY_VIEW(2004, 1);
        ASSERT_EQ(filtered.size(), 1u);
        EXPECT_EQ(filtered[0], std::make_tuple(2004, 1, std::string("x|3")));
    }
    // While the quick-buy view is missing the player hears that the items are short.
    PopTips::ResetForTests();
    Util_ZAD::SHOW_QUICK_BUY_VIEW(2002, 4);
    EXPECT_EQ(Tips(), std::vector<std::string>{"所需道具数量不足"});
}

TEST_F(Util_ZADLookupsTest, AnItemCellClickAsksForTheAmountMissingWhenTheCellWasSetUp) {
    host::Resources::Instance().Add("UI/Test/CostPanel",
                                    R"({"name": "CostPanel", "rect": {"size": [400, 300]},
        "components": [{"type": "PanelView", "uiAssetName": "CostPanel"}],
        "children": [{"name": "ItemCell", "widgets": ["Image", "Button"], "rect": {"size": [80, 80]}}]})");
    ASSERT_NE(UIManager::ShowUI("UI/Test/CostPanel", CanvasLayerOption::Game, false, false, false), nullptr);
    const std::string path = "UIRoot/CanvasLayers/Game/CostPanel/ItemCell";
    host::GameObject* cell = host::GameObject::Find(path);
    ASSERT_NE(cell, nullptr);
    int earlier = 0;
    // Added before the cell is set up, to prove that SetItemCellViewOnClick replaces what is on
    // the button.
    cell->GetComponent<host::Button>()->onClick.AddListener([&earlier] { ++earlier; });

    int32_t owned = 3;
    seams.Set(Util_ZADSeams::Instance().getParcelItemNumByID, [&owned](int32_t) { return owned; });
    // The shortage is worked out now: 5 needed less 3 owned is 2, and both clicks ask for 2 even
    // after owned becomes 4.
    Util_ZAD::SetItemCellViewOnClick(*cell, 20101, 5);
    owned = 4;  // later gains do not change what the cell asks for
    EXPECT_TRUE(host::UiDriver::Click(path).reached);
    EXPECT_TRUE(host::UiDriver::Click(path).reached);
    EXPECT_EQ(earlier, 0) << "the button's own listeners are gone";
    EXPECT_EQ(waysAsked, (std::vector<std::array<int32_t, 2>>{{20101, 2}, {20101, 2}}));

    // Owned in full, or more, still asks for one.
    owned = 9;
    // 5 - 9 is -4, but the amount asked for is 1. The single entry also shows that the listener
    // from the first setup is gone.
    Util_ZAD::SetItemCellViewOnClick(*cell, 20101, 5);
    waysAsked.clear();
    EXPECT_TRUE(host::UiDriver::Click(path).reached);
    EXPECT_EQ(waysAsked, (std::vector<std::array<int32_t, 2>>{{20101, 1}}));
}

TEST_F(Util_ZADLookupsTest, WeaponTrailsOfTheSchoolsThatHaveOne) {
    host::Resources::Instance().Add("XS_001@loadingidle01_trail", R"({"name": "XS_trail"})");
    host::Resources::Instance().Add("EM_001@loadingidle01_trail", R"({"name": "EM_trail"})");
    host::GameObject& weapon = host::GameObject::Create("Weapon");
    struct Case {
        int32_t clan;
        const char* name;  // nullptr: none
    };
    // Clan 1 takes the XS resource and clan 5 the EM one, and the instances carry the "(Clone)"
    // suffix. The other clans tried, 4, 2 and 0, get null.
    for (const Case& c : {Case{1, "XS_trail(Clone)"}, Case{5, "EM_trail(Clone)"}, Case{4, nullptr},
                          Case{2, nullptr}, Case{0, nullptr}}) {
        SCOPED_TRACE(c.clan);
        host::GameObject* trail = Util_ZAD::bindWeaponEffect(weapon, c.clan);
        if (!c.name) {
            EXPECT_EQ(trail, nullptr);
            continue;
        }
        ASSERT_NE(trail, nullptr);
        EXPECT_EQ(trail->Name(), c.name);
        EXPECT_EQ(trail->Parent(), &weapon);
        // The trail sits at the weapon's origin with no turn. glm::quat takes w first, so (1, 0,
        // 0, 0) is the identity.
        EXPECT_EQ(trail->GetTransform().LocalPosition(), glm::vec3(0));
        EXPECT_EQ(trail->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
    }
    // Two of the five cases made a trail, so two children prove that the others left nothing
    // behind.
    EXPECT_EQ(weapon.ChildCount(), 2u);
}

TEST_F(Util_ZADLookupsTest, AnAvatarTakesTheBriefsBodyWeaponWingsAndMountUncamouflaged) {
    // UpdateAvatar accepts this local type, so it depends on the four field names and not on a
    // particular class.
    struct Brief {
        int32_t BodyID = 1001, WeaponID = 3001, WingID = 4001, HorseID = 6001;
    };
    host::GameObject& model = host::GameObject::Create("Model");
    Util_ZAD::UpdateAvatar(model, Brief{});  // nobody dresses it: nothing happens

    std::vector<int32_t> parts;
    host::GameObject* dressed = nullptr;
    seams.Set(Util_ZADSeams::Instance().updateAvatar,
              [&](host::GameObject& on, int32_t body, int32_t weapon, int32_t wing, int32_t horse,
                  bool camouflaged, int32_t face, int32_t eyeSocket, int32_t eyeBall, int32_t mouth) {
                  dressed = &on;
                  parts = {body, weapon, wing, horse, camouflaged ? 1 : 0, face, eyeSocket, eyeBall, mouth};
              });
    Util_ZAD::UpdateAvatar(model, Brief{});
    EXPECT_EQ(dressed, &model);
    // The ids come in the order body, weapon, wings, mount. The 0 is camouflage off, and the four
    // face parts are each 1, as the brief has no fields for them.
    EXPECT_EQ(parts, (std::vector<int32_t>{1001, 3001, 4001, 6001, 0, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace zad_lookups_test
