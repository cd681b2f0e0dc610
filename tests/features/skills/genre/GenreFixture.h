/*
 * Sets up a fresh game around each test and gives the tests helpers to feed it, drive it and read
 * the outcome. SetUp clears the shared UI state, writes the tables, registers the three models and
 * builds the canvas last; the tests then fill the models and create the views themselves. Frame
 * moves the test clock and steps the engine, so animations and bars advance only as far as a test
 * asks. To check requests, a test runs Connect before the action and Received after it.
 */
#pragma once

// The genre page's parts on a bare canvas: the skill, item and role models over a small genre
// tree, the screen framework's layers, and a realm game server on the loopback once Connect ran.

#include <gtest/gtest.h>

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
#include "features/skills/SkillProxy.h"
#include "features/skills/window/SkillWindowHooks.h"
#include "features/skills/window/genre/SkillGenreView.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/role/RoleTestSupport.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"

namespace genre_test {

using N = NotificationConstant;

// Clan 1's genres 1 (open at 20) and 2 (open at 40); genre 1's tree: 1101 (tier 1), 1102 (tier 2,
// 3 points spent below it), 1103 (tier 3, needs 1102 at level 2, two breakthroughs priced by cost
// rows 71 and 72); genre 2's one skill 1201. Item 300001 breaks through, 300002 buys genre points
// (price list 1, 1, 2, 2, 3), 300003 pays a reset.
inline const char* const kTables[][2] = {
    {"School", R"(<R id="1" name="寒锋" career="1" unlockLv="20" descrip="寒" passiveSkill="501|502"/>)"
               R"(<R id="2" name="霜刃" career="1" unlockLv="40" descrip="霜" passiveSkill=""/>)"
               R"(<R id="11" name="毒蛊" career="6" unlockLv="20" descrip="毒" passiveSkill=""/>)"},
    {"PassiveSkill", R"(<R id="501" name="p1" descrip="攻击提升"/>)"
                     R"(<R id="502" name="p2" descrip="防御提升"/>)"},
    {"SchoolSkill",
     R"(<R id="1101" name="t1" descrip="伤害{0}" descriptionParam="10|20|30" type="1" activeSkillId="420010|420011" maxLv="3" costSchoolPoint="1" icon="skill_genre/icon_01" layer="1" needLv="20" needPreSchoolPoint="0" needPreSkill="" breakLv="0" needGoods=""/>)"
     R"(<R id="1102" name="t2" descrip="" descriptionParam="" type="1" activeSkillId="" maxLv="3" costSchoolPoint="1" icon="x" layer="2" needLv="30" needPreSchoolPoint="3" needPreSkill="" breakLv="0" needGoods=""/>)"
     R"(<R id="1103" name="t3" descrip="" descriptionParam="" type="1" activeSkillId="420030" maxLv="10" costSchoolPoint="2" icon="x" layer="3" needLv="40" needPreSchoolPoint="1" needPreSkill="1102|3" breakLv="2" needGoods="71|72"/>)"
     R"(<R id="1104" name="t4" descrip="" descriptionParam="" type="1" activeSkillId="" maxLv="3" costSchoolPoint="1" icon="x" layer="3" needLv="40" needPreSchoolPoint="0" needPreSkill="1101|1" breakLv="0" needGoods=""/>)"
     R"(<R id="1201" name="s1" descrip="" descriptionParam="" type="2" activeSkillId="" maxLv="3" costSchoolPoint="1" icon="x" layer="1" needLv="40" needPreSchoolPoint="0" needPreSkill="" breakLv="0" needGoods=""/>)"},
    {"BreakCost", R"(<R id="71" cost="300001|2" maxVal="100" addVal="25" breakPro="0|500,3|2000"/>)"
                  R"(<R id="72" cost="300001|5" maxVal="200" addVal="40" breakPro="3|2000,0|500"/>)"},
    {"NewLvConfig", R"(<R id="60" schoolPointExchangeMax="20" awardSchoolPoint="0"/>)"
                    R"(<R id="61" schoolPointExchangeMax="20" awardSchoolPoint="0"/>)"
                    R"(<R id="70" schoolPointExchangeMax="20" awardSchoolPoint="2"/>)"
                    R"(<R id="80" schoolPointExchangeMax="30" awardSchoolPoint="0"/>)"},
    {"SystemParam", R"(<R id="331" name="" param="300002"/>)"
                    R"(<R id="332" name="" param="1|1|2|2|3"/>)"
                    R"(<R id="18" name="" param="300003|1"/>)"},
    {"NewItem", R"(<R id="300001" name="突破石" quality="3" type="1" subType="33" packTab="2"/>)"
                R"(<R id="300002" name="流派令" quality="2" type="1" subType="1" packTab="2"/>)"
                R"(<R id="300003" name="洗点丹" quality="2" type="1" subType="1" packTab="2"/>)"},
};

// Members start anew because each test gets its own fixture object. State kept in statics does
// not, so SetUp clears it and TearDown clears the page's share again.
class GenreTest : public RoleTestBase {
protected:
    // Upper limit for the connection and for awaited requests. Both waits end as soon as their
    // condition holds, so only a failing test spends the full 20 seconds.
    static constexpr auto kPatience = std::chrono::seconds(20);

    void SetUp() override {
        // The base is set up first and torn down last, so everything added here lives within its
        // lifetime.
        RoleTestBase::SetUp();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        UIManager::ResetForTests();
        GeneralOperationBox::ResetForTests();
        SkillGenreView::ResetForTests();
        SkillWindowHooks::ResetForTests();
        std::vector<std::pair<std::string, std::string>> tables;
        // The tables are written before the models and views exist, so what those look up comes
        // from this small tree.
        for (const auto& table : kTables) tables.emplace_back(table[0], Records(table[1]));
        WriteTables(tables);
        // Tests find these in Heard: SEND_USER_ITEM shows that a breakthrough asked for its items,
        // UI_SKILL_SHOW_NAVIGATION_UI that the success view was closed.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::SHOW_GET_WAY_VIEW, N::SEND_USER_ITEM, N::UI_SKILL_SHOW_NAVIGATION_UI, N::START_DO_NOVICE});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<SkillProxy>());
        skills = capture->RetrieveProxy<SkillProxy>();
        items = capture->RetrieveProxy<ItemProxy>();
        role = capture->RetrieveProxy<RoleInfoProxy>();
        // Clan 1 selects the genres of career 1 and leaves out genre 11 of career 6. Level 60 is
        // above both unlock levels, 20 and 40; tests of locked genres lower it before they build
        // the page.
        role->roleBaseInfo().clan = 1;
        role->roleBaseInfo().level = 60;
        skills->genreSkillsVO.curGenreId = 1;
        // This is the total, not what is left: with 3 points spent in the entries the page shows
        // 7/10.
        skills->genreSkillsVO.allPoint = 10;
        UIRoot::Build();
    }
    void TearDown() override {
        // The client side goes down before the server it talks to. A test that never connected may
        // have no NetMgr, hence the check.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        SkillGenreView::ResetForTests();
        SkillWindowHooks::ResetForTests();
        // The page's statics are cleared while the models are still there. After this line skills,
        // items and role must not be used.
        capture.reset();
        RoleTestBase::TearDown();
    }

    void Frame(double seconds = 0.05) {
        // The clock moves first so that the step already sees the new time. Twenty calls with the
        // default make one second.
        clock_.Advance(seconds);
        engine_.Step();
    }
    // Appends a stack and never merges: Bag(300002, 1) followed by Bag(300002, 9, 1) leaves two
    // stacks, 10 items in total. The index is the bag cell that an item use names.
    void Bag(std::int32_t itemId, std::int32_t num, std::int32_t index = 0) {
        auto item = std::make_shared<ItemVO>();
        item->index = index;
        item->itemId = itemId;
        item->num = num;
        item->packTab = 2;
        items->parcel_itemList.push_back(item);
    }
    // Replaces the whole list. An entry holds skill id, level, breakthroughs made and attempts, so
    // {1103, 1, 0, 5} is level 1 with five failed attempts. A skill without an entry counts as
    // level 0. No view is refreshed here.
    void Entries(std::vector<GenreSkillsVO::SkillEntry> entries) {
        skills->genreSkillsVO.curGenreSkillList = std::move(entries);
    }
    // Tests compare the whole list, so an unexpected extra tip fails them too.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    template <class View>
    View& Make(const std::string& name) {
        return host::GameObject::Create(name).AddComponent<View>();
    }

    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        // The loop component sits on a scene object, so the engine steps below run it.
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        // A refused connection reports false, which leaves the flag unset; the loop then runs to
        // the deadline and the assertion after it fails.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported);
    }
    // The framed requests the server received, once count of them arrived.
    std::vector<realm::Bytes> Received(std::size_t count) {
        // Waits for at least count requests but returns all that arrived, so a surplus request
        // shows up in the comparison. After a timeout the list is simply shorter.
        server.WaitUntil([&](const std::vector<realm::Bytes>& received) { return received.size() >= count; },
                         kPatience);
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.Received()) framed.push_back(realm::Frame(payload));
        return framed;
    }

    std::unique_ptr<NotificationCapture> capture;
    SkillProxy* skills = nullptr;
    ItemProxy* items = nullptr;
    RoleInfoProxy* role = nullptr;
    realm::GameServer server;
};

}  // namespace genre_test
