/*
 * Prepares the corridor's model for tests, with screens added only where a test asks for them.
 * SetUp() writes the tables, hands the proxies to the capture, borrows pointers to them and
 * registers the decoders. Screens() then builds the screen root and registers the mediators, and
 * must run before Get() is used on one of them. Tests change the model through Vo(), press
 * controls through Tap() and read what follows from the capture or the server's requests.
 * TearDown() drops the capture before it resets the screen singletons.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/ScenePo.h"
#include "features/dungeons/DungeonsFixture.h"
#include "features/dungeons/corridor/EndlessCorridorMeditor.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/corridor/EndlessCorridorWinMediator.h"
#include "features/dungeons/corridor/EndlessMessage.h"
#include "features/dungeons/corridor/SelectBlessMediator.h"
#include "features/dungeons/panels/TimeCounterMediator.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace dungeons_test {

// The corridor's dungeon 9012 (type 12, ten minutes), its scene 207001 (a dungeon scene) and the
// world scene; the blessings 7001 (five layers) and 7002 (one layer), the reward items and the
// stages' extra rewards; the parameters the corridor reads.
inline const std::string kCorridorDungeonRows =
    R"(<R id="9012" name="心魔回廊" type="12" limitTime="600000" bossShowID="0"/>)";

// The corridor's model, decoders, screens and the network manager on the realm's loopback server,
// over a screen root with the fixture templates.
class CorridorTest : public DungeonsTest {
protected:
    void SetUp() override {
        DungeonsTest::SetUp();
        // Other tests rest on these rows. In SystemParam, 127 gives the ranges of the arrange list
        // ("1|3|金锭x100" is shown as "1-3 金锭x100"), 140 starts with the costs 30 and 60 of the two
        // daily offers, and 315 is the record that speed mode needs. In LimitlessTowerAward, stage
        // 2 has no addAward on purpose: the preview list has to skip it.
        WriteTables(
            {{"Dungeon", Records(kCorridorDungeonRows)},
             {"Scene",
              Records(R"(<R id="1001" name="村" type="1"/><R id="207001" name="心魔回廊" type="2"/>)")},
             {"SystemParam",
              Records(
                  R"(<R id="127" param="1|3|金锭x100,4|10|金锭x50"/><R id="129" param="7001|7002|7001|7002"/>)"
                  R"(<R id="140" param="30|60|40"/><R id="154" param="0|0|100"/><R id="315" param="5"/>)")},
             {"Buff",
              Records(R"(<R id="7001" name="刀锋" icon="buff/blade" description="攻击提高{0}%，持续{1}秒")"
                      R"( descriptionParam="10|1,30|2" maxLayerCount="5"/>)"
                      R"(<R id="7002" name="铁壁" icon="buff/wall" description="防御提高{0}%")"
                      R"( descriptionParam="20|1" maxLayerCount="1"/>)")},
             {"NewItem", Records(R"(<R id="3001" name="回廊宝匣" quality="3" type="1"/>)"
                                 R"(<R id="3002" name="回廊秘卷" quality="4" type="1"/>)")},
             {"LimitlessTowerAward", Records(R"(<R id="1" exp="100" randomAward="" addAward="3001|3002"/>)"
                                             R"(<R id="2" exp="200" randomAward=""/>)"
                                             R"(<R id="3" exp="300" randomAward="" addAward="3002"/>)")}});
        // The notification names handed to the capture. A test that expects another corridor
        // notification has to add its name here.
        std::vector<std::string> ears = {N::UI_SELECT_BLESSING_CLOSE,
                                         N::UI_SELECT_BLESSING_OPEN,
                                         N::UI_ENDLESS_CORRIDOR_OPEN,
                                         N::UI_ENDLESS_CORRIDOR_CLOSE,
                                         N::UI_ENDLESS_CORRIDOR_WIN_CLOSE,
                                         N::UI_ENDLESS_CORRIDOR_WIN_COUNT,
                                         N::UI_ENDLESS_CORRIDOR_JINGSU_WIN_OPEN,
                                         N::UI_ENDLESS_CORRIDOR_JINGSU_FAIL_OPEN,
                                         N::UI_ENDLESS_CORRIDOR_CHUANGGUAN_FAIL_OPEN,
                                         N::UI_DAILY_REWARD_OPEN,
                                         N::UI_DAILY_REWARD_UPDATE,
                                         N::UI_ENDLESS_CORRIDOR_DAILY_REWARD_CLOSE,
                                         N::UI_TIMECOUNT_OPEN,
                                         N::UI_TIMECOUNT_UPDATE,
                                         N::UI_TIMECOUNT_CLOSE,
                                         N::UI_ENDLESS_CORRIDOR_UPDATE_MAP_NAME,
                                         N::OPEN_BOSS_COMING,
                                         N::OPEN_RANKBYID_TITLE};
        capture = std::make_unique<NotificationCapture>(ears);
        // Each proxy is handed over as a unique_ptr, so this fixture no longer owns it.
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<MainDungeonProxy>());
        capture->RegisterProxy(std::make_unique<EndlessCorridorProxy>());
        // Borrowed pointers, fetched once the proxies are registered; they must not be used after
        // the capture is reset.
        dungeons = capture->RetrieveProxy<MainDungeonProxy>();
        corridor = capture->RetrieveProxy<EndlessCorridorProxy>();
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 501;
        RoleInfoProxy::Current()->roleBaseInfo().setName("侠客");
        // The clan decides which leaderboard the speed mode's rank button asks for, so changing it
        // changes that test's expected list.
        RoleInfoProxy::Current()->roleBaseInfo().clan = 3;
        // Registers on the fixture's own table. A test that receives answers over the connection
        // also registers them on CommandManager::Instance(), as the realm test does.
        Message::EndlessMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        // The capture goes first, so that it is gone before the screen singletons below are reset.
        capture.reset();
        // Only tests that called Screens() have touched these singletons; the others skip the
        // resets.
        if (screens_) {
            UIManager::ResetForTests();
            host::TweenManager::ResetForTests();
            host::Resources::ResetForTests();
        }
        DungeonsTest::TearDown();
    }

    // The screen root and the corridor's mediators.
    void Screens() {
        // Set before the first singleton is touched, so TearDown() cleans up even if a later step
        // here fails.
        screens_ = true;
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        // The root is set after the reset, so the reset can't undo it, and before UIRoot::Build(),
        // so the templates can be found from the start.
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        // Mediators come last, when the screen root they open their views on already stands.
        capture->RegisterMediator(std::make_unique<EndlessCorridorMeditor>());
        capture->RegisterMediator(std::make_unique<SelectBlessMediator>());
        capture->RegisterMediator(std::make_unique<TimeCounterMediator>());
        capture->RegisterMediator(std::make_unique<EndlessCorridorWinMediator>());
    }
    template <class M>
    M& Get() const {
        // Looks the mediator up by its NAME and dereferences the result, so one that isn't
        // registered must not be asked for.
        return *capture->RetrieveMediator<M>(M::NAME);
    }
    static void Tap(host::Component* control) {
        // Stops before the dereference below when a view has left the control unset.
        ASSERT_NE(control, nullptr);
        host::GameObject& object = control->GetGameObject();
        // Calls the click handler directly. No pointer position is involved, so the control need
        // not be reachable on the screen.
        PointerClickListener::Get(object).onClick(&object);
    }
    static void InScene(std::int32_t id, std::int32_t type) {
        // Only the id and the type are filled in; the other fields keep their defaults. It
        // replaces the current scene record and loads nothing.
        ScenePo scene;
        scene.id = id;
        scene.type = type;
        SceneController::curScenePo = scene;
    }
    // The live record inside the proxy, not a copy. Writing to it sends no notification, so an
    // open view has to be told separately.
    EndlessRorridorVO& Vo() { return corridor->m_endlessRorridorVo; }
    // Tables written afresh and read again on next use.
    void Rewrite(const std::vector<std::pair<std::string, std::string>>& tables) {
        // A table given here replaces the earlier one whole: a SystemParam written with row 140
        // alone no longer has row 315.
        WriteTables(tables);
        // Without this, rows already read from the old files would go on being served.
        StaticDataManager::ResetForTests();
    }

    EndlessCorridorProxy* corridor = nullptr;

private:
    // Tells TearDown() whether the screen singletons need a reset.
    bool screens_ = false;
};

}  // namespace dungeons_test
