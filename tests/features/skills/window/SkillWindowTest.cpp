// The skill window on the screens' engine: the page each opening code chooses, and the combat
// page's requests as the realm's skill desk receives them over the loopback socket (equipping a
// slot, raising all slots), the refusals that send nothing, and the automatic-release ticks that
// automatic battle then reads.

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/UserPersistentData.h"
#include "combat/control/AutoBattleSeams.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/NewSkillPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeamFills.h"
#include "features/skills/window/AutoSkillReleaseUnitView.h"
#include "features/skills/window/CombatSkillsView.h"
#include "features/skills/window/EquipableSkillUnitView.h"
#include "features/skills/window/LearnJumpflyMediator.h"
#include "features/skills/window/SkillReleaseSettingsView.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillRootView.h"
#include "features/skills/window/SkillSlotUnitView.h"
#include "features/skills/window/SkillSlotsView.h"
#include "features/skills/window/SkillsAssemblyView.h"
#include "features/skills/window/SlotsUpgradeView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/UiDriver.h"
#include "login/SkillSettingsSeamFill.h"
#include "realm/combat/SkillDesk.h"
#include "realm/net/GameServer.h"
#include "realm/skills/SkillsDesk.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/widget/CommonWidget.h"
#include "util/cd/GameCDMgr.h"

namespace skill_window_test {
namespace {

using N = NotificationConstant;

constexpr const char* kRoot = "UIRoot/CanvasLayers/Game/SkillRoot";
constexpr const char* kCombat = "UIRoot/CanvasLayers/Game/SkillRoot/PageSkill/Root";
constexpr std::int64_t kRoleId = 2000001;

// Clan 1's base attack, four common skills (410005 opens at level 50), two rows of one genre skill
// and clan 6's fixed skill 415005; genre 1's row 1101 lists its skill as its only id.
const std::vector<std::pair<std::string, std::string>> kTables = {
    {"NewSkill",
     R"(<R id="100" name="普攻" icon="" skillType="1" career="1" needLv="1" showInterface="1" isNormalAttack="1" skillCd="0" isFreeCast="0" baseSkillId="0" descrip="" descripParam=""/>)"
     R"(<R id="10101" name="寒锋技1" icon="skill_10101" skillType="1" career="1" needLv="1" showInterface="1" isNormalAttack="0" skillCd="3000" isFreeCast="0" baseSkillId="0" descrip="剑气" descripParam=""/>)"
     R"(<R id="10102" name="寒锋技2" icon="skill_10102" skillType="1" career="1" needLv="1" showInterface="1" isNormalAttack="0" skillCd="1500" isFreeCast="0" baseSkillId="0" descrip="疾风" descripParam=""/>)"
     R"(<R id="410002" name="寒锋技4" icon="skill_410002" skillType="1" career="1" needLv="1" showInterface="1" isNormalAttack="0" skillCd="2500" isFreeCast="0" baseSkillId="0" descrip="伤害{0}" descripParam="ff0000|1|10|2.5"/>)"
     R"(<R id="410005" name="寒锋技5" icon="skill_410005" skillType="1" career="1" needLv="50" showInterface="1" isNormalAttack="0" skillCd="0" isFreeCast="0" baseSkillId="0" descrip="" descripParam=""/>)"
     R"(<R id="420010" name="流派技" icon="skill_420010" skillType="2" career="1" needLv="1" showInterface="1" isNormalAttack="0" skillCd="0" isFreeCast="0" baseSkillId="420010" descrip="" descripParam=""/>)"
     R"(<R id="420011" name="流派技+" icon="skill_420011" skillType="2" career="1" needLv="1" showInterface="1" isNormalAttack="0" skillCd="0" isFreeCast="0" baseSkillId="420010" descrip="" descripParam=""/>)"
     R"(<R id="415005" name="固定" icon="" skillType="1" career="6" needLv="1" showInterface="1" isNormalAttack="0" skillCd="0" isFreeCast="0" baseSkillId="0" descrip="" descripParam=""/>)"},
    {"SkillSeat", R"(<R id="101" career="1" seat="1" name="普攻" needLv="1" upEffect="1|5"/>)"
                  R"(<R id="102" career="1" seat="2" name="技能一" needLv="1" upEffect="1|4,3|2"/>)"
                  R"(<R id="103" career="1" seat="3" name="技能二" needLv="5" upEffect=""/>)"
                  R"(<R id="104" career="1" seat="4" name="技能三" needLv="15" upEffect=""/>)"
                  R"(<R id="105" career="1" seat="5" name="技能四" needLv="40" upEffect=""/>)"},
    {"NewLvConfig", R"(<R id="1" skillUpCostSilver="100" skillUpCostExperience="10" skillUpMax="1"/>)"
                    R"(<R id="2" skillUpCostSilver="200" skillUpCostExperience="20" skillUpMax="2"/>)"
                    R"(<R id="3" skillUpCostSilver="300" skillUpCostExperience="30" skillUpMax="3"/>)"
                    R"(<R id="30" skillUpCostSilver="3000" skillUpCostExperience="300" skillUpMax="30"/>)"},
    {"School", R"(<R id="1" name="寒锋" career="1" unlockLv="20"/>)"},
    {"SchoolSkill",
     R"(<R id="1101" name="t1" type="1" activeSkillId="420010" maxLv="3" costSchoolPoint="1" needLv="20" needPreSchoolPoint="0" needPreSkill="" breakLv="0" needGoods=""/>)"},
    {"SystemParam", R"(<R id="329" name="" param="20|200"/>)"},
};

class SkillWindowTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables(kTables);
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<SkillProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<SkillRootMediator>());
                f.RegisterMediator(std::make_unique<LearnJumpflyMediator>());
            },
            {N::START_DO_NOVICE, N::OPEN_NAVIGATION, N::OPEN_PE_SILVER,
             N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK});
        RoleBaseInfoVO& role = RoleInfoProxy::Current()->roleBaseInfo();
        role.level = 3;
        role.clan = 1;
        role.roleid = kRoleId;
        Points(1000, 100000);
        SkillProxy::Current()->listSkills =
            std::vector<SkillSlotVo>{{1, 1, 100}, {2, 1, 10101}, {3, 1, 10102}};
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        RoleScreensTest::TearDown();
    }
    static void Points(std::int32_t experience, std::int32_t copper) {
        ResourcePointProxy* points = ResourcePointProxy::Current();
        points->SetNumById(ResourcePointType::EXPERIENC, experience, experience);
        points->SetNumById(ResourcePointType::COPPER, copper, copper);
    }
    // The realm's skill desk on a loopback socket, holding the slots the model holds.
    void Connect() {
        CommandManager::ResetForTests();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(
            1, std::chrono::duration_cast<std::chrono::milliseconds>(login_test::kPatience)));
        const CommandManager::Registration decoders[] = {&Message::SkillMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        slots.SetSlots({{1, 1, 100}, {2, 1, 10101}, {3, 1, 10102}});
        desk.AttachTo(server);
    }
    // The framed skill requests the desk recorded, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::size_t count) {
        FramesUntil([&] { return desk.Requests().size() >= count; });
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : desk.Requests()) framed.push_back(realm::Frame(payload));
        return framed;
    }
    std::size_t Heard(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    // Opens the window and waits until it has chosen its page (it then announces itself to the
    // currency bar).
    bool Open(std::optional<std::vector<std::int32_t>> body = std::nullopt) {
        const std::size_t before = Heard(N::OPEN_NAVIGATION);
        if (body)
            Say(N::SHOW_SKILLS_UI, *body);
        else
            Say(N::SHOW_SKILLS_UI);
        return FramesUntil([&] { return Heard(N::OPEN_NAVIGATION) > before; });
    }
    static SkillRootMediator& Window() {
        return *host::Facade::Current()->RetrieveMediator<SkillRootMediator>(SkillRootMediator::NAME);
    }
    static CombatSkillsView& Combat() { return *Window().View()->combatSkillsView; }
    static bool Active(const std::string& path) {
        const host::GameObject* object = host::GameObject::Find(path);
        return object && object->ActiveInHierarchy();
    }
    static std::string CellPath(const SkillsAssemblyView& panel, std::int32_t skillId) {
        for (const auto& [id, cell] : panel.equipableSkillUnitViewDic) {
            if (id != skillId || !cell.Get()) continue;
            const host::GameObject& object = cell.Get()->GetGameObject();
            return std::string(kCombat) + "/SkillsAssembly/Scroll View/Viewport/Content/" +
                   object.Parent()->Name() + "/" + object.Name();
        }
        return {};
    }

    realm::GameServer server;
    realm::SkillDesk slots;
    realm::SkillsDesk desk{slots};
};

// Which page and panel each opening code shows; any other code keeps the page the window had.
TEST_F(SkillWindowTest, TheOpeningCodeChoosesThePage) {
    struct Case {
        std::optional<std::vector<std::int32_t>> body;
        std::int32_t tab;
        bool assembly;
    };
    const Case cases[] = {
        {std::nullopt, 0, false},
        {std::vector<std::int32_t>{7}, 0, false},
        {std::vector<std::int32_t>{9}, 0, true},
        // Another code keeps the page and panel the window shows.
        {std::vector<std::int32_t>{12}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body ? std::to_string(c.body->front()) : "none");
        Window().SkillTabOnSelected(true);
        ASSERT_TRUE(Open(c.body));
        Frames(2);
        EXPECT_EQ(Window().View()->selectIndex, c.tab);
        EXPECT_TRUE(Active(std::string(kRoot) + "/PageSkill"));
        EXPECT_FALSE(Active(std::string(kRoot) + "/PageSkillGenre"));
        EXPECT_EQ(Combat().isShowSkillEquipView, c.assembly);
        EXPECT_EQ(Active(std::string(kCombat) + "/SkillsAssembly"), c.assembly);
        EXPECT_EQ(Active(std::string(kCombat) + "/SlotsUpgrade"), !c.assembly);
        EXPECT_EQ(Combat().skillEquipToggle->IsOn(), c.assembly);
        EXPECT_EQ(Combat().slotUpgradeToggle->IsOn(), !c.assembly);
        EXPECT_EQ(Window().View()->m_Title->text, "技能");
    }
    // From the genre tab, code 12 stays there; a code array without its id reads 0.
    ASSERT_TRUE(Open(std::vector<std::int32_t>{1}));
    EXPECT_EQ(Window().View()->selectIndex, 1);
    ASSERT_TRUE(Open(std::vector<std::int32_t>{12}));
    Frames(2);
    EXPECT_EQ(Window().View()->selectIndex, 1);
    EXPECT_TRUE(Active(std::string(kRoot) + "/PageSkillGenre"));
    EXPECT_FALSE(Active(std::string(kRoot) + "/PageSkill"));
    EXPECT_EQ(Window().View()->m_Title->text, "流派");
    ASSERT_TRUE(Open(std::vector<std::int32_t>{5}));
    EXPECT_EQ(Window().View()->selectIndex, 1);
}

// Slot 2 selected in the strip offers equip buttons on every unlocked skill but the one it holds;
// the press goes to the realm as 21000 (slot, skill), whose 4002 redraws the slot. A skill in the
// slot still cooling down refuses the next press and nothing goes out.
TEST_F(SkillWindowTest, EquippingSlotTwoReachesTheRealmAndACoolDownRefuses) {
    Connect();
    ASSERT_TRUE(Open(std::vector<std::int32_t>{9}));
    Frames(2);
    SkillsAssemblyView& panel = *Combat().assemblyView;
    ASSERT_TRUE(host::UiDriver::Click(std::string(kCombat) + "/left/1skillSolt").reached);
    Frames(1);
    SkillSlotUnitView* selected = Combat().skillSlotsView->GetSelectedSkillSlotView();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->SlotId(), 2);
    std::vector<std::int32_t> offered;
    for (const auto& [id, cell] : panel.equipableSkillUnitViewDic)
        if (cell.Get() && cell.Get()->selectedSlotId == 2) offered.push_back(id);
    // 10101 sits in the slot, 410005 is locked below level 50, the genre skill's genre is unopened.
    EXPECT_EQ(offered, (std::vector<std::int32_t>{10102, 410002}));
    // Slot 1 changes no selection.
    ASSERT_TRUE(host::UiDriver::Click(std::string(kCombat) + "/left/0skillSolt").reached);
    EXPECT_EQ(Combat().skillSlotsView->GetSelectedSkillSlotView(), selected);

    ASSERT_TRUE(host::UiDriver::Click(CellPath(panel, 410002) + "/btnEqp").reached);
    const std::vector<realm::Bytes> sent = Requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0x08, 0x52, 0x02, 0x00, 0x00, 0x00, 0x92, 0x41,
                                     0x06, 0x00}));
    ASSERT_TRUE(FramesUntil([] { return SkillProxy::Current()->GetSeatData(2)->skillId == 410002; }));
    Frames(2);
    // The answer's redraw clears the strip's selection in equip mode.
    EXPECT_EQ(Combat().skillSlotsView->GetSelectedSkillSlotView(), nullptr);

    GameCDMgr::getInstance().startCDTimer(410002, 5, SkillProxy::kCDRate);
    ASSERT_TRUE(host::UiDriver::Click(std::string(kCombat) + "/left/1skillSolt").reached);
    Frames(1);
    ASSERT_TRUE(host::UiDriver::Click(CellPath(panel, 10102) + "/btnEqp").reached);
    Frames(3);
    EXPECT_EQ(desk.Requests().size(), 1u);
    const std::vector<std::string> tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "技能处于冷却中，无法装备新技能！"), tips.end());
}

// The upgrade panel's totals and its upgrade-all request (21002, no fields) as the realm
// receives it; once every counted slot stands at the role's level both totals are 0 and the press
// only shows the cap tip.
TEST_F(SkillWindowTest, RaisingAllSlotsReachesTheRealmUntilTheCap) {
    Connect();
    ASSERT_TRUE(Open());
    Frames(2);
    SlotsUpgradeView& panel = *Combat().upgradeView;
    // Slot 1 is selected when nothing was; slots 1 to 3 at level 1 count levels 2 and 3.
    EXPECT_EQ(Combat().skillSlotsView->GetSelectedSkillSlotView()->SlotId(), 1);
    EXPECT_EQ(panel.silverAmountAllSlotsUpgradeCount, 3 * (200 + 300));
    EXPECT_EQ(panel.expAmountAllSlotsUpgradeCount, 3 * (20 + 30));
    EXPECT_EQ(panel.allSlotsUpgradeSilverAmount, 100);
    EXPECT_EQ(panel.allSlotsUpgradeExpAmount, 10);
    ASSERT_TRUE(host::UiDriver::Click(std::string(kCombat) + "/SlotsUpgrade/updateAllLv/btnUpdate").reached);
    const std::vector<realm::Bytes> sent = Requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x02, 0x0A, 0x52}));
    ASSERT_TRUE(FramesUntil([] { return SkillProxy::Current()->GetSeatData(3)->lv == 2; }));

    // Without the skill experience for the lowest slot's next level the request stays home.
    Points(5, 100000);
    Frames(2);
    ASSERT_TRUE(host::UiDriver::Click(std::string(kCombat) + "/SlotsUpgrade/updateAllLv/btnUpdate").reached);
    Frames(2);
    std::vector<std::string> tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "历练值不足，无法升级技能格"), tips.end());

    SkillProxy::Current()->listSkills = std::vector<SkillSlotVo>{{1, 3, 100}, {2, 3, 10101}, {3, 3, 10102}};
    Points(1000, 100000);
    Frames(2);
    EXPECT_EQ(panel.silverAmountAllSlotsUpgradeCount, 0);
    ASSERT_TRUE(host::UiDriver::Click(std::string(kCombat) + "/SlotsUpgrade/updateAllLv/btnUpdate").reached);
    Frames(2);
    EXPECT_EQ(desk.Requests().size(), 1u);
    tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "技能格等级已经达到当前角色等级上限，请提升角色等级"),
              tips.end());

    // A level gained while the panel is shown, with no message about it, is counted next frame.
    RoleInfoProxy::Current()->roleBaseInfo().level = 30;
    Frames(1);
    EXPECT_EQ(panel.silverAmountAllSlotsUpgradeCount, 3 * 3000);
    EXPECT_EQ(panel.expAmountAllSlotsUpgradeCount, 3 * 300);

    // A level as high as a server can send counts through the table's rows, within the frame.
    RoleInfoProxy::Current()->roleBaseInfo().level = std::numeric_limits<std::int32_t>::max();
    Frames(1);
    EXPECT_GE(panel.silverAmountAllSlotsUpgradeCount, 3 * 3000);
}

// The settings window lists the clan's skills; a tick taken off and saved is stored for the role
// and automatic battle then casts only the ticked equipped skills. Without a stored record the
// save writes one.
TEST_F(SkillWindowTest, SavedTicksAreWhatAutomaticBattleCasts) {
    FillAutoBattleSeams();
    FillSkillSettingsSeam();
    ASSERT_FALSE(UserPersistentData::Get());
    ASSERT_TRUE(Open());
    Frames(2);
    ASSERT_TRUE(host::UiDriver::Click(std::string(kCombat) + "/left/btnSet").reached);
    Frames(2);
    SkillReleaseSettingsView* settings = Combat().skillSlotsView->skillReleaseSettingsView;
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->commonSkillList.size(), 4u);
    // The genre skill of two rows is listed once, under its first row's id.
    ASSERT_EQ(settings->genreSkillList.size(), 1u);
    EXPECT_EQ(settings->genreSkillList[0]->id, 420010);
    const std::string content = std::string(kCombat) + "/" + settings->GetGameObject().Name() +
                                "/Root/Scroll View/Viewport/Content/CommonSkillLayout/";
    for (std::int32_t id : {10101, 10102, 10102})
        ASSERT_TRUE(
            host::UiDriver::Click(content + "AutoReleaseSkillUnit_" + std::to_string(id) + "/BtnSelected")
                .reached);
    EXPECT_TRUE(settings->autoSkillReleaseUnitViewDic[10101].Get()->imgChecked->GetGameObject().ActiveSelf());
    EXPECT_FALSE(
        settings->autoSkillReleaseUnitViewDic[10102].Get()->imgChecked->GetGameObject().ActiveSelf());
    ASSERT_TRUE(
        host::UiDriver::Click(std::string(kCombat) + "/" + settings->GetGameObject().Name() + "/Root/BtnSave")
            .reached);
    Frames(1);
    EXPECT_FALSE(settings->GetGameObject().ActiveSelf());
    const std::vector<std::string> tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "技能自动施放方案设置成功"), tips.end());
    const std::optional<UserPersistentDataVO> stored = UserPersistentData::Get();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetAutoSkillReleaseSettings(kRoleId), (std::vector<std::int32_t>{10101}));
    // Slots 2 and 3 hold 10101 and 10102: only the ticked one is cast.
    EXPECT_EQ(AutoBattleSeams::Instance().autoReleaseEquipedSkills(), (std::vector<std::int32_t>{10101}));
}

// The genre skill whose tree row holds it as the row's only id is listed, by that id; it stays
// locked while the active genre is another.
TEST_F(SkillWindowTest, AGenreRowOfOneSkillIsListed) {
    ASSERT_TRUE(Open(std::vector<std::int32_t>{9}));
    Frames(2);
    const SkillsAssemblyView& panel = *Combat().assemblyView;
    const std::vector<const NewSkillPo*> shown = panel.GenreDisplayList();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->id, 420010);
    EXPECT_TRUE(host::GameObject::Find(CellPath(panel, 420010) + "/Lock")->ActiveSelf());
}

// The life-skill codes while life skills are closed show the tip alone.
TEST_F(SkillWindowTest, ALifeSkillCodeWhileLifeSkillsAreClosedOnlyTips) {
    Say(N::SHOW_SKILLS_UI, std::vector<std::int32_t>{3, 0});
    Frames(5);
    EXPECT_EQ(Window().View(), nullptr);
    const std::vector<std::string> tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "生活技能功能未开启！"), tips.end());
}

// At login a role whose stored entry is empty gets every eligible skill ticked, once; a role that
// lists a setting keeps it; without a stored record nothing is written.
TEST_F(SkillWindowTest, TheDefaultReleaseSettingsAtLogin) {
    Say(N::ROLE_LOGIN_GAME_SERVER_SUCCESS);
    EXPECT_FALSE(UserPersistentData::Get());
    UserPersistentDataVO record;
    record.userOwnRoleList.push_back({kRoleId, {}});
    UserPersistentData::Save(record);
    Say(N::ROLE_LOGIN_GAME_SERVER_SUCCESS);
    std::optional<UserPersistentDataVO> stored = UserPersistentData::Get();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->userOwnRoleList.size(), 1u);
    EXPECT_EQ(stored->GetAutoSkillReleaseSettings(kRoleId),
              (std::vector<std::int32_t>{10101, 10102, 410002, 410005, 420010, 420011}));
    record.userOwnRoleList = {{kRoleId, {{10102, false}}}};
    UserPersistentData::Save(record);
    Say(N::ROLE_LOGIN_GAME_SERVER_SUCCESS);
    stored = UserPersistentData::Get();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userOwnRoleList, record.userOwnRoleList);
}

// The jump-fly lesson's confirm closes it, then turns the HUD's bottom-right group and tells the
// guide, in that order.
TEST_F(SkillWindowTest, TheJumpFlyLessonConfirms) {
    Say(N::OPEN_LEARNJUMPFLYPANEL);
    auto* lesson =
        host::Facade::Current()->RetrieveMediator<LearnJumpflyMediator>(LearnJumpflyMediator::NAME);
    ASSERT_TRUE(FramesUntil([&] { return lesson->Panel() != nullptr; }));
    facade->heard.clear();
    ASSERT_TRUE(host::UiDriver::Click("UIRoot/CanvasLayers/System/LearnJumpflyView/BtnOk").reached);
    ASSERT_EQ(facade->heard.size(), 2u);
    EXPECT_EQ(facade->heard[0].name, N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK);
    EXPECT_EQ(std::any_cast<bool>(facade->heard[0].body), true);
    EXPECT_EQ(facade->heard[1].name, N::START_DO_NOVICE);
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[1].body), 32);
    EXPECT_TRUE(FramesUntil([&] { return lesson->Panel() == nullptr; }));
}

// The tab red points follow the skill model's fields from one frame to the next, also when a field
// changes with no notification, and when one moves back before a frame has drawn it.
TEST_F(SkillWindowTest, TheTabRedPointsFollowTheModelEachFrame) {
    ASSERT_TRUE(Open(std::nullopt));
    SkillProxy& skills = *SkillProxy::Current();
    const auto shown = [&] {
        std::vector<bool> out;
        for (const host::GameObject* point : CommonWidget::GetRedPoint(Window().View()->cwd.get()))
            out.push_back(point && point->ActiveSelf());
        return out;
    };
    struct Step {
        bool slotTip;
        std::vector<std::int32_t> genre;
        std::vector<std::int32_t> genreBreak;
        bool slotShown;
        bool genreShown;
    };
    const Step steps[] = {
        {true, {}, {}, true, false},
        {true, {1101}, {}, true, true},
        {false, {1101}, {}, false, true},
        {false, {}, {1101}, false, true},
        {false, {}, {}, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.slotShown) + std::to_string(step.genreShown));
        skills.slotUpgradeRedTipVisible = step.slotTip;
        skills.redTipGenreSkillList = step.genre;
        skills.redTipGenreSkillBreakList = step.genreBreak;
        Frames(1);
        const std::vector<bool> points = shown();
        ASSERT_GE(points.size(), 2u);
        EXPECT_EQ(points[0], step.slotShown);
        EXPECT_EQ(points[1], step.genreShown);
    }
    // A notified change drawn by the model's event, then the field back before the next frame.
    skills.slotUpgradeRedTipVisible = true;
    skills.onSlotUpgradeRedTipVisibleChanged.Raise(true);
    skills.slotUpgradeRedTipVisible = false;
    Frames(1);
    EXPECT_FALSE(shown()[0]);
}

}  // namespace
}  // namespace skill_window_test
