#pragma once

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/PointerEvents.h"
#include "login/RoleTablesFixture.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/UIViewLoader.h"
#include "world/RealmReports.h"

namespace soulstone_screens_test {

using N = NotificationConstant;
constexpr std::int32_t kMaterial = 105214;
constexpr std::int32_t kCopper = 100002;

inline std::string R(const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + rows + "</RECORDS>";
}

// The screens of the soul-stone window on the manual clock, with their templates from the
// fixtures, the item, role, currency and soul-stone models, an ear for what the screens raise and
// the network on a loopback realm. Tables: stones of cell 1 (520001, quality 4; 520002, quality 3)
// and cell 6 (520006, quality 5), the washing material 105214 and copper; the cell bonus 3000 and
// the colour bonus 2500.
class SoulStoneScreensTest : public login_test::RoleTablesTest {
protected:
    void TearDown() override {
        loopback.Disconnect();
        RoleTablesTest::TearDown();
    }

    // The fixture tables with the test's own rows in place of some.
    void UseTables(const std::map<std::string, std::string>& own = {}) {
        std::map<std::string, std::string> tables = {
            {"NewItem",
             R(R"(<R id="520001" name="魂石甲" type="4" subType="1" packTab="1" lv="60" max="1" quality="4" auctionPrice="10"/>)"
               R"(<R id="520002" name="魂石乙" type="4" subType="1" packTab="1" lv="60" max="1" quality="3"/>)"
               R"(<R id="520006" name="魂石丙" type="4" subType="6" packTab="1" lv="68" max="1" quality="5"/>)"
               R"(<R id="105214" name="洗炼石" type="1" subType="0" packTab="3" max="999" quality="2"/>)"
               R"(<R id="100002" name="铜钱" type="3" subType="1" max="1"/>)")},
            {"SystemParam", R(R"(<R id="272" param="3000"/><R id="298" param="2500"/>)")},
            {"Attribute", R(R"(<R id="1" name="攻击" isPercent="0" battlePowerParam="1|1"/>)")},
            {"NewLvConfig", R(R"(<R id="1" soulStoneSeatLvupCost="105214|5,100002|300"/>)")},
            {"SoulStone", R("")},
            {"SoulStoneProperty", R("")},
            {"SoulStoneSuit", R("")},
        };
        for (const auto& [name, text] : own) tables[name] = text;
        std::vector<std::string> names;
        for (const auto& entry : tables) names.push_back(entry.first);
        Write(names, tables);
    }

    void Build(login_test::ScreensFacade::Maker mediators, std::vector<std::string> ears = {}) {
        for (const char* ear : {N::SHOW_GET_WAY_VIEW, N::ELFVIEW_OPEN}) ears.emplace_back(ear);
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<SoulStoneProxy>());
            },
            std::move(mediators), std::move(ears));
        Items().bagNum = 100;
        Role().roleBaseInfo().clan = 1;
        Role().roleBaseInfo().level = 70;
        loopback.Connect(*engine);
    }

    ItemProxy& Items() { return *facade->RetrieveProxy<ItemProxy>(); }
    RoleInfoProxy& Role() { return *facade->RetrieveProxy<RoleInfoProxy>(); }
    SoulStoneProxy& Model() { return *facade->RetrieveProxy<SoulStoneProxy>(); }

    // Cell levels 1 to 16 as a 7100 would leave them.
    void Levels(const std::vector<std::int32_t>& levels) {
        std::vector<SoulStoneCellVO>& cells = Model().SoulStoneCellList();
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i].SoulStoneCellLevel = i < levels.size() ? levels[i] : 0;
    }
    // A bag stack of an item.
    void Hold(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->index = ++bagCell_;
        item->itemId = itemId;
        item->num = num;
        Items().UpateItem({item});
    }
    // A stone at an item index (bag 1 to 1000, worn 4001 to 4016).
    ItemVOPtr Stone(std::int32_t index, std::int32_t itemId, std::vector<EquipmentAttributeVO> main,
                    std::vector<EquipmentAttributeVO> extra = {}) {
        auto stone = std::make_shared<ItemVO>();
        stone->index = index;
        stone->itemId = itemId;
        stone->num = 1;
        stone->soulStoneAttrList = std::move(main);
        stone->soulStoneHAttrList = std::move(extra);
        // As the item decoder does: the cell from the item row.
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
            stone->subType = row->subType;
        Items().UpateItem({stone});
        if (index < 4001) bagCell_ = std::max(bagCell_, index);
        return stone;
    }
    void Copper(std::int32_t amount) {
        facade->RetrieveProxy<ResourcePointProxy>()->SetNumById(kCopper, amount, amount);
    }

    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    template <class T>
    const T* Last(const std::string& name) const {
        for (auto it = facade->heard.rbegin(); it != facade->heard.rend(); ++it)
            if (it->name == name) return std::any_cast<T>(&it->body);
        return nullptr;
    }

    // A tap on a control through its one click handler.
    static void Press(host::Component* control) {
        ASSERT_NE(control, nullptr);
        host::PointerEventData data;
        data.pointerPress = &control->GetGameObject();
        PointerClickListener::Get(control->GetGameObject()).OnPointerClick(data);
    }

    // The soul-stone requests sent since the last call, framed as on the wire.
    std::vector<realm::Bytes> Sent() {
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload :
             loopback.UntilMarker([](std::int32_t id) { return id >= 7100 && id <= 7112; }))
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    // A bare tab screen of the type, its widgets declared as the window hands it over.
    template <class V>
    V& Screen() {
        V* view = UIViewLoader::LoadUIView<V>(V::kPath);
        EXPECT_NE(view, nullptr) << "no template at " << V::kPath;
        view->DeclareWidgets();
        return *view;
    }

    RealmReports loopback;

private:
    void Write(const std::vector<std::string>& names, const std::map<std::string, std::string>& tables) {
        std::filesystem::create_directories(root / "tables");
        host::BundleRegistry::SetFolder(root / "tables");
        std::vector<std::pair<std::string, std::string>> list;
        for (const std::string& name : names) list.emplace_back(name, tables.at(name));
        std::string error;
        ASSERT_TRUE(WriteNormalTables(list, error)) << error;
    }
    std::int32_t bagCell_ = 0;
};

}  // namespace soulstone_screens_test
