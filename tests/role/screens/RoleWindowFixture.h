#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ItemVO.h"
#include "host/scene/GameObject.h"
#include "host/widgets/UiDriver.h"
#include "login/RoleTablesFixture.h"
#include "role/PowerProxy.h"
#include "role/RoleAttributesVO.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "role/TitleViewProxy.h"
#include "role/screens/RoleScreenSeams.h"
#include "role/screens/RoleTabMediator.h"
#include "role/screens/attribute/RoleAttributeMediator.h"
#include "role/screens/attribute/RoleDetailMediator.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/UIViewLoader.h"

namespace role_screens_test {

// The panels of the other four tabs, which belong to other features: bare screens here.
class OtherTabPanel : public DeclaredView<OtherTabPanel> {
public:
    // A view with zero widget rows has nothing to bind, so one class can stand behind several
    // asset names.
    static std::array<WidgetRow<OtherTabPanel>, 0> Widgets() { return {}; }
};

// The rows go in as they are, without escaping, so they must already be well-formed XML.
inline std::string R(const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + rows + "</RECORDS>";
}

// The role window's mediators on a facade of the role model, the tables the panel reads, and
// an ear for what the window and the panel send.
class RoleWindowTest : public login_test::RoleTablesTest {
public:
    static constexpr const char* kWindow = "UIRoot/CanvasLayers/Game/RoleTabTemplate";
    // Lies below kWindow, under TabParent; paths to the panel's parts are made by appending to
    // this one.
    static constexpr const char* kPanel =
        "UIRoot/CanvasLayers/Game/RoleTabTemplate/TabParent/RoleAttributePanel";

protected:
    void SetUp() override {
        RoleTablesTest::SetUp();
        RoleScreenSeams::ResetForTests();
        RoleSeams::ResetForTests();
        // The names listed here are the same six that key OwnTables(); a table added to one has to
        // be added to the other.
        Tables({"Attribute", "Career", "NewLvConfig", "PvpGrade", "NewItem", "EquipPower"}, OwnTables());
        UIViewLoader::RegisterView<OtherTabPanel>(
            "OtherTabPanel", {"MedicamentView", "AdvancedView", "StrengthenView", "GemPanel"});
        // The first callback registers the proxies, the second the mediators, and the last
        // argument names the notifications to record.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<PowerProxy>());
                f.RegisterProxy(std::make_unique<TitleViewProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<RoleTabMediator>());
                f.RegisterMediator(std::make_unique<RoleAttributeMediator>());
                f.RegisterMediator(std::make_unique<RoleDetailMediator>());
            },
            Ears());
        RoleBaseInfoVO& base = Role().roleBaseInfo();
        base.setName("萧远山");
        base.clan = 2;
        base.level = 10;
        base.exp = 250;
        base.camp = 2;
        base.grade = 3;
        base.power = 12345;
        base.totalPower = 23456;
        auto attributes = std::make_unique<RoleAttributesVO>();
        // Pairs of attribute id and value. The ids have rows in the Attribute table, while row 6
        // of that table has no value here, which leaves one attribute that is known but not held.
        attributes->listRoleAttribute = {{1, 11}, {2, 22},   {3, 33},   {4, 44},
                                         {5, 55}, {8, 2000}, {10, 600}, {11, 7}};
        Role().roleAttributes(std::move(attributes));
        // The lambda builds a fresh pointer list on each call, so a change to worn shows at the
        // next read without setting the seam again.
        seams.Set(RoleSeams::Instance().getRoleEquip, [this] { return Pointers(worn); });
        seams.Set(RoleSeams::Instance().getParcelEquip, [this] { return Pointers(bag); });
        seams.Set(SharedFactsSeams::Instance().isSystemOpen, [](int) { return true; });
    }
    // The seams go back before the base fixture is torn down, since the functions set on them
    // capture this fixture.
    void TearDown() override {
        RoleScreenSeams::ResetForTests();
        RoleSeams::ResetForTests();
        RoleTablesTest::TearDown();
    }

    // The rows fit the model filled in SetUp: level 10 has an exp of 1000 against the role's 250,
    // grade 3 has its PvpGrade row, and item 801 is what Boots() makes.
    static std::map<std::string, std::string> OwnTables() {
        return {
            {"Attribute",
             R(R"(<R id="1" name="臂力" descrip="力" battlePowerParam="2|3"/><R id="2" name="悟性" descrip="悟"/>)"
               R"(<R id="3" name="身法" descrip="身"/><R id="4" name="内息" descrip="内"/>)"
               R"(<R id="5" name="根骨" descrip="根"/><R id="6" name="气血"/>)"
               R"(<R id="8" name="外防" descrip="减免#1#"/><R id="10" name="内防" descrip="减免#2#"/>)"
               R"(<R id="11" name="外暴" descrip="#3#与#9#"/>)")},
            {"Career",
             R(R"(<R id="2" name="唐门" mainAtb="2" careerAtb="8|10|11" careerIntroduce="暗器"/>)")},
            {"NewLvConfig", R(R"(<R id="10" exp="1000"/><R id="15" exp="2000"/>)")},
            {"PvpGrade", R(R"(<R id="3" name="青铜|三段"/>)")},
            {"NewItem", R(R"(<R id="801" name="靴" type="2" subType="8" career="0" lv="1"/>)")},
            {"EquipPower", R(R"(<R id="1" percentAtb="0"/>)")},
        };
    }
    // Open() waits until a tab's notification is counted, so the notifications of the tabs that
    // tests open belong in this list.
    static std::vector<std::string> Ears() {
        using NC = NotificationConstant;
        return {NC::ROLE_ATTRIBUTE_PANEL_SHOW,
                NC::ROLE_ATTRIBUTE_PANEL_HIDE,
                NC::ROLE_ATTRIBUTE_DETAIL_CLOSE,
                NC::EQUIPMENT_LIST_CLOSE,
                NC::ROLE_EQUIPLIST_PANEL_CLOSE,
                NC::OPEN_NAVIGATION,
                NC::CLOSE_NAVIGATION,
                NC::MEDICAMENTVIEW_OPEN,
                NC::ADVANCED_OPEN,
                NC::STRENGTHEN_OPEN,
                NC::ROLE_STRENGTHEN_BAOSHI_SHOW,
                NC::CLOSE_BAGPOPUP,
                NC::ROLE_TITLE_OPEN,
                NC::UI_ACTIVITYHALLVIEW_OPEN,
                NC::GANG_VIEW_OPEN_CREATE_UI,
                NC::ROLE_CARREER_TALENT_OPEN,
                NC::SEND_USERID,
                NC::START_DO_NOVICE,
                NC::ROLE_EQUIPLIST_PANEL_SHOW,
                NC::ROLE_ATTRIBUTE_DETAIL_SHOW,
                NC::DRESS_VIEW_OPEN};
    }
    // The result points into the caller's vector and owns nothing; adding to or clearing that
    // vector invalidates pointers handed out earlier.
    static std::vector<const ItemVO*> Pointers(const std::vector<ItemVO>& items) {
        std::vector<const ItemVO*> out;
        for (const ItemVO& item : items) out.push_back(&item);
        return out;
    }
    // Id, type and subtype repeat the NewItem row 801, so the item and its table row agree. The
    // argument becomes the value of attribute 1: Boots(5) carries {1, 5}.
    static ItemVO Boots(std::int32_t value) {
        ItemVO item;
        item.itemId = 801;
        item.type = 2;
        item.subType = 8;
        item.equipmentAttrList = {{1, value}};
        return item;
    }

    RoleInfoProxy& Role() { return *facade->RetrieveProxy<RoleInfoProxy>(); }
    // The mediator comes back as a base type, hence the cast; the result is dereferenced
    // unchecked, so the mediator must be registered first.
    RoleTabMediator& Tabs() {
        return *dynamic_cast<RoleTabMediator*>(facade->RetrieveMediator(RoleTabMediator::NAME));
    }
    RoleAttributeMediator& Attributes() {
        return *dynamic_cast<RoleAttributeMediator*>(facade->RetrieveMediator(RoleAttributeMediator::NAME));
    }
    RoleDetailMediator& Detail() {
        return *dynamic_cast<RoleDetailMediator*>(facade->RetrieveMediator(RoleDetailMediator::NAME));
    }
    RoleAttributeView* Panel() { return Attributes().View(); }

    // Opens the window on a tab and waits for the tab's panel to be announced.
    void Open(int tab) {
        const std::string announced = RoleTabMediator::kTabs[tab].notification;
        // Counted before the request goes out, so an announcement made during Say itself still
        // counts, and one left from an earlier opening does not.
        const int before = Count(announced);
        Say(NotificationConstant::ROLE_ATTRIBUTE_TAB_SHOW, tab);
        // A failed ASSERT here leaves Open() but not the calling test, which carries on with its
        // next line.
        ASSERT_TRUE(FramesUntil([&] { return Count(announced) > before; }))
            << "tab " << tab << " never shown";
        Frame();
    }
    int Count(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const std::string& heard : facade->Names()) n += heard == name;
        return n;
    }
    // What was heard since the mark, among the names given (all when empty).
    std::vector<std::string> HeardSince(std::size_t mark, const std::vector<std::string>& among = {}) const {
        std::vector<std::string> out;
        const auto names = facade->Names();
        // A mark equal to the current size yields an empty list, meaning nothing was heard since.
        for (std::size_t i = mark; i < names.size(); ++i)
            if (among.empty() || std::find(among.begin(), among.end(), names[i]) != among.end())
                out.push_back(names[i]);
        return out;
    }
    // Taken from heard but used as an index into Names(), so it relies on both having one entry
    // per notification.
    std::size_t Mark() const { return facade->heard.size(); }
    void ClickOn(const std::string& path) {
        const auto outcome = host::UiDriver::Click(path);
        ASSERT_TRUE(outcome.reached) << path << " not reached (found " << outcome.found << ", hit "
                                     << outcome.hitPath << ")";
        Frame();
    }
    // False covers both a missing object and an inactive one; it also takes the parents into
    // account, unlike ActiveSelf.
    bool ActiveAt(const std::string& path) const {
        host::GameObject* object = host::GameObject::Find(path);
        return object && object->ActiveInHierarchy();
    }

    std::vector<ItemVO> worn;
    std::vector<ItemVO> bag;
};

}  // namespace role_screens_test
