/*
 * Gives life-skill tests a ready world without a running client: tables are written from the
 * strings below, models are registered through a notification capture, and a known set of skills
 * and points is filled in. A test then usually calls Page for the view, changes the models through
 * Skill, Points and Bag, and reads the outcome from Tips, Heard and Last. Those helpers write
 * straight into the models, so a test has to redraw the view or raise the refresh itself. Connect
 * is optional and adds a real server on the loopback, after which FramesUntil and Requests wait
 * for traffic. Nearly all of this rests on static singletons, which is why SetUp and TearDown
 * reset so many of them.
 */
#pragma once

// The life-skill page and its panels on a bare canvas: the skill, item, role and resource models
// over small level, recipe and item tables, the skill window's mediator for its refreshes, and a
// realm game server with the life-skill desk on the loopback once Connect ran.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/ItemVO.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillWindowHooks.h"
#include "features/skills/window/life/LifeSkillsView.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/skills/LifeSkillDesk.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/role/RoleTestSupport.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"

namespace life_test {

using N = NotificationConstant;

// Every level row names every column: the table reader takes its columns from the first row.
// Role level 30 allows life-skill level 10. Every life-skill level fills at 100; cooking (4) needs
// a breakthrough at level 3 (two of item 460201), and the first level row above 3 that allows more
// than 3 is 12. Recipes in table order: medicine (5), cooking (4) twice, weapons (1) and armour (2)
// both making 400500, inscription (6) from level 2, strengthening (7). A study costs 10 guild
// contribution, 20 training experience and 500 copper; two books a day; energy item 460301.
// Without liftsCap no row allows more than level 3.
inline std::string LevelRows(bool liftsCap = true) {
    std::string rows;
    for (int lv = 1; lv <= 12; ++lv) {
        // Integer division gives the allowed level: role level 2 allows 0, 3 allows 1, 11 allows 3
        // and 12 allows 4. With liftsCap false the result stops at 3, so row 12 also allows 3.
        const int max = liftsCap ? lv / 3 : std::min(lv / 3, 3);
        rows +=
            "<R id=\"" + std::to_string(lv) + "\" lifeSkillMax=\"" + std::to_string(max) +
            "\" lifeSkillExp=\"100\" lifeSkilItem=\"460101\" lifeSkillCostEnergy=\"5\" lifeSkillAddHp=\"" +
            std::to_string(lv * 50) + "\"" +
            (lv == 3 ? " lifeSkillBreakCost4=\"460201|2\"" : " lifeSkillBreakCost4=\"\"") + "/>";
    }
    // Row 30 follows row 12 directly, with no rows for levels 13 to 29. A search for the next role
    // level therefore jumps from 12 to 30. Its 1500 health keeps the 50 per level of the loop
    // above.
    rows +=
        std::string("<R id=\"30\" lifeSkillMax=\"") + (liftsCap ? "10" : "3") +
        R"(" lifeSkillExp="100" lifeSkilItem="460101" lifeSkillCostEnergy="5" lifeSkillAddHp="1500" lifeSkillBreakCost4=""/>)";
    return rows;
}

// Cooking's two rows stand in the opposite order to their levels, 7002 from level 5 before 7001
// from level 1, so a test can tell table order from level order. Keep them that way round.
inline const char* const kRecipes = R"(<R id="1" itemId="200011" tab="5" tabDescripe="药剂" needLv="1"/>)"
                                    R"(<R id="2" itemId="7002" tab="4" tabDescripe="烹饪" needLv="5"/>)"
                                    R"(<R id="3" itemId="7001" tab="4" tabDescripe="烹饪" needLv="1"/>)"
                                    R"(<R id="4" itemId="400500" tab="1" tabDescripe="兵器" needLv="1"/>)"
                                    R"(<R id="5" itemId="400500" tab="2" tabDescripe="护甲" needLv="1"/>)"
                                    R"(<R id="6" itemId="460406" tab="6" tabDescripe="铭纹" needLv="2"/>)"
                                    R"(<R id="7" itemId="460407" tab="7" tabDescripe="强身" needLv="1"/>)";

inline const char* const kItems =
    R"(<R id="460101" name="烹饪秘籍" quality="2" type="1" subType="21" packTab="2" getWay="3"/>)"
    R"(<R id="460201" name="破境丹" quality="3" type="1" subType="1" packTab="2" getWay=""/>)"
    R"(<R id="460301" name="精力丹" quality="2" type="1" subType="1" packTab="2" getWay=""/>)"
    R"(<R id="7001" name="清蒸鲈鱼" quality="2" type="1" subType="11" packTab="2" getWay=""/>)"
    R"(<R id="7002" name="红烧肉" quality="3" type="1" subType="11" packTab="2" getWay=""/>)"
    R"(<R id="200011" name="金创药" quality="1" type="1" subType="11" packTab="2" getWay=""/>)"
    R"(<R id="400500" name="铁器" quality="1" type="1" subType="1" packTab="2" getWay=""/>)";

inline std::vector<std::pair<std::string, std::string>> Tables(bool shopSellsEnergy = true,
                                                               bool liftsCap = true) {
    // Without the energy item the shop table still has a row, for item 1, with the same columns.
    // The lookup then fails because no row matches, not because the table is empty.
    std::vector<std::pair<std::string, std::string>> tables = {
        {"NewLvConfig", LevelRows(liftsCap)},
        {"LifeSkills", kRecipes},
        {"NewItem", kItems},
        {"SystemParam", R"(<R id="7" name="" param="100006|10,100011|20,100002|500"/>)"
                        R"(<R id="14" name="" param="2"/>)"
                        R"(<R id="26" name="" param="460301"/>)"},
        {"ScoreShop",
         shopSellsEnergy ? R"(<R id="3" itemId="460301" tab="3"/>)" : R"(<R id="3" itemId="1" tab="3"/>)"},
    };
    return tables;
}

class LifeSkillTest : public RoleTestBase {
protected:
    // An upper limit in real time for waiting on the server. A wait ends as soon as its condition
    // holds, so only a failing test spends all of it.
    static constexpr auto kPatience = std::chrono::seconds(20);

    // Static state is cleared first, then the tables are written, then the models registered.
    // Points has to come after the registration because it goes through
    // ResourcePointProxy::Current.
    void SetUp() override {
        RoleTestBase::SetUp();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        UIManager::ResetForTests();
        SkillWindowHooks::ResetForTests();
        SkillRootMediator::ResetForTests();
        LifeSkillsView::ResetForTests();
        WriteLifeTables(true);
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::SHOW_GET_WAY_VIEW, N::OPEN_PE_SILVER, N::SHOPVIEW_QUICK_BUG, N::PARCEL_TAB_OPEN,
            N::ELFVIEW_OPEN, N::START_DO_NOVICE, N::SHOW_QUICK_BUY_VIEW});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<SkillProxy>());
        capture->RegisterMediator(std::make_unique<SkillRootMediator>());
        // These are borrowed pointers: the capture was handed ownership of the proxies, so they
        // are valid only until TearDown resets it.
        skills = capture->RetrieveProxy<SkillProxy>();
        items = capture->RetrieveProxy<ItemProxy>();
        items->bagNum = 40;
        role = capture->RetrieveProxy<RoleInfoProxy>();
        role->roleBaseInfo().level = 30;
        Points(100, 1000, 5000, 50);
        // Each entry starts with kind, level, experience and skill books used today: cooking (4)
        // is at level 3 with 20 experience and one book used. There is no entry for kind 3.
        skills->lifeSkillsVO.lifeSkillItemVOList = {{1, 1, 0, 0, {}}, {2, 1, 0, 0, {}}, {4, 3, 20, 1, {}},
                                                    {5, 1, 0, 0, {}}, {6, 1, 0, 0, {}}, {7, 1, 0, 0, {}}};
        UIRoot::Build();
    }
    void TearDown() override {
        // The connection is dropped before the server stops. Existing gives null when no test step
        // created a NetMgr, which is the normal case for tests that never call Connect.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        SkillWindowHooks::ResetForTests();
        SkillRootMediator::ResetForTests();
        // The hooks and the mediator's static state are reset while the registered objects still
        // exist. After this line skills, items and role point to nothing.
        capture.reset();
        RoleTestBase::TearDown();
    }

    // May be called again in the middle of a test to swap the tables under a living page. The data
    // manager is reset first so that rows loaded earlier do not outlive the change.
    void WriteLifeTables(bool shopSellsEnergy, bool liftsCap = true) {
        StaticDataManager::ResetForTests();
        std::vector<std::pair<std::string, std::string>> tables;
        for (const auto& [name, rows] : Tables(shopSellsEnergy, liftsCap))
            tables.emplace_back(name, Records(rows));
        WriteTables(tables);
    }
    // All four amounts have the same type, so a swapped pair compiles: the order is contribution,
    // experience, copper, energy. Each amount is passed for both number arguments of SetNumById.
    static void Points(std::int32_t contribution, std::int32_t experience, std::int32_t copper,
                       std::int32_t energy) {
        ResourcePointProxy* points = ResourcePointProxy::Current();
        points->SetNumById(ResourcePointType::GAMGCONTRIBUTION, contribution, contribution);
        points->SetNumById(ResourcePointType::EXPERIENC, experience, experience);
        points->SetNumById(ResourcePointType::COPPER, copper, copper);
        points->SetNumById(ResourcePointType::ENERGY, energy, energy);
    }
    // Gives the model's own entry, so a write changes the skill at once but redraws nothing. The
    // kind must be one of those listed in SetUp, since the lookup's result is dereferenced
    // directly.
    LifeSkillItemVO& Skill(std::int32_t kind) { return *skills->lifeSkillsVO.GetLifeSkillVOByType(kind); }
    // Time moves before the step, so the step already sees the new time. Nothing in the engine
    // advances unless a test calls this.
    void Frame(double seconds = 0.05) {
        clock_.Advance(seconds);
        engine_.Step();
    }
    void Bag(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        // Indexes count from 1 and stay distinct as long as tests only append to the list or clear
        // it whole.
        item->index = static_cast<std::int32_t>(items->parcel_itemList.size()) + 1;
        item->itemId = itemId;
        item->num = num;
        item->packTab = 2;
        items->parcel_itemList.push_back(item);
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    std::size_t Heard(const std::string& name) const {
        std::size_t count = 0;
        for (const host::Notification& n : capture->Heard()) count += n.Name() == name ? 1 : 0;
        return count;
    }
    // Walks the whole list and keeps the latest match, or null when there is none. The pointer
    // leads into the capture's list, so read it before calling ClearHeard.
    const host::Notification* Last(const std::string& name) const {
        const host::Notification* last = nullptr;
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == name) last = &n;
        return last;
    }
    // The page on a bare page object, its list built.
    LifeSkillsView& Page() {
        host::GameObject& object = host::GameObject::Create("PageLifeSkills");
        LifeSkillsView& page = LifeSkillsView::Attach(object);
        page.UpdateView();
        return page;
    }

    // The assertions here only leave this method, not the calling test, so a caller that depends
    // on the connection has to check for a fatal failure itself.
    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        // The desk is attached before the client connects, so it is in place for the first
        // request.
        desk.AttachTo(server);
        bool reported = false;
        // The callback stores the outcome itself, so a refused connection looks like one not yet
        // answered: the wait below runs to its deadline and then fails.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        const CommandManager::Registration decoders[] = {&Message::SkillMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    template <class Condition>
    bool FramesUntil(Condition condition) {
        // The deadline uses the real clock because the server works in real time, while the engine
        // runs on the test's clock. Each pass adds 0.02 seconds of engine time but sleeps only
        // about a millisecond, so engine time can run far ahead of real time.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Frame(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so the result is the state at the end and not the reason
        // the loop stopped. The condition must bear being called repeatedly.
        return condition();
    }
    // The framed life-skill requests the desk recorded, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::size_t count) {
        // The result of the wait is dropped: after a timeout the list is shorter than count, and
        // it can also be longer. Callers should check its size before indexing.
        FramesUntil([&] { return desk.Requests().size() >= count; });
        std::vector<realm::Bytes> framed;
        // The qualifier is needed, because a plain Frame would name the fixture's own method that
        // steps the engine.
        for (const realm::Bytes& payload : desk.Requests()) framed.push_back(realm::Frame(payload));
        return framed;
    }

    std::unique_ptr<NotificationCapture> capture;
    SkillProxy* skills = nullptr;
    ItemProxy* items = nullptr;
    RoleInfoProxy* role = nullptr;
    realm::GameServer server;
    realm::LifeSkillDesk desk;
};

}  // namespace life_test
