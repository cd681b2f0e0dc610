/*
 * Gives the NPC dialog tests a window they can drive and read without touching widgets. SetUp
 * writes the tables, registers the proxies and the mediator, and then fills in the role; a test
 * opens a dialogue with OpenNpc or OpenTask, moves on with TapAfter and reads the result through
 * Line, Menu and Heard. Time stands still between these calls, since it passes only when frames
 * are run. Task executors are static and outlive a test, so they are cleared on both sides of it.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/npc/ActivityMenuItem.h"
#include "features/quests/npc/NpcDialogMediator.h"
#include "features/quests/npc/NpcDialogPanel.h"
#include "features/quests/npc/NpcDialogShowImpl.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "settings/novice/NoviceProxy.h"
#include "ui/screen/UIManager.h"

namespace npc_dialog_test {

using N = NotificationConstant;

// The dialog window on the screens' engine, with the task model, the role and the guide, and
// small tables of its own: NPCs 30001 to 30006 of menu kinds 13, 7, 50, 12, 37 and 46, their idle
// lines, a task of each dialogue rule and the tuning parameters 123, 300, 328, 402 and 458.
class NpcDialogTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables({{"NewMonster", kMonsters},
                     {"NewLines", kLines},
                     {"NewTask", kTasks},
                     {"SystemParam", kParams},
                     {"GameSystem", kGameSystems},
                     {"Scene", kScenes}});
        // The names in the last list are notices the tests look for in facade->heard, such as the
        // window's open and closed states.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<NoviceProxy>());
                f.RegisterProxy(std::make_unique<NewTaskProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<NpcDialogMediator>()); },
            {N::CLOSE_NPCDIALOGPANEL, N::OPEN_NPCDIALOGPANEL_STATE, N::NPCDIALOGPANEL_STATE,
             N::DRAGON_OPEN_INFO_UI, N::DRAGON_OPEN_ANIMATION_UI, N::CMD_FRIENDLY_SEARCH,
             N::PARKOUR_OPEN_OR_CLOSE});
        // This needs the RoleInfoProxy registered just above. Level 30 lies over the openLv of 20
        // in kGameSystems, and NPC 30001 offers its errand button to this role.
        Role("侠客", 1, 30);
        NewTaskFinishCondi::Reset();
    }
    void TearDown() override {
        // Executors a test made with NewTaskFinishCondi::Get are dropped before the base fixture
        // is taken down, so none is left for the next test.
        NewTaskFinishCondi::Reset();
        RoleScreensTest::TearDown();
    }

    // Changes the live role, so a test can call it again before opening a dialogue to try another
    // name, clan or level.
    static void Role(const std::string& name, std::int32_t clan, std::int32_t level) {
        RoleBaseInfoVO& role = RoleInfoProxy::Current()->roleBaseInfo();
        role.setName(name);
        role.clan = clan;
        role.level = level;
    }
    static NpcDialogMediator& Dialog() {
        return *host::Facade::Current()->RetrieveMediator<NpcDialogMediator>(NpcDialogMediator::NAME);
    }
    // Null while no window is open, which is also the state WindowGone waits for. The pointer
    // should be fetched again after frames have run, since the window may have closed.
    static NpcDialogPanel* Panel() { return Dialog().View(); }
    // The mark differs from every line in the tables, so a closed window cannot pass for one with
    // an empty text.
    static std::string Line() {
        NpcDialogPanel* panel = Panel();
        return panel && panel->m_TxtInfo ? panel->m_TxtInfo->text : std::string("<no window>");
    }
    // An empty list can mean no window, no menu or a menu without buttons; a test that cares must
    // check Panel() first.
    static std::vector<std::string> Menu() {
        NpcDialogPanel* panel = Panel();
        ActivityMenuItem* menu = panel ? panel->m_ActivityMenu.Get() : nullptr;
        return menu ? menu->Captions() : std::vector<std::string>{};
    }
    // One frame follows the request so that the window is up when the test reads it. With a window
    // already open, the request changes nothing and the old line stays.
    void OpenNpc(std::int32_t npcId) {
        Say(N::OPEN_NPCDIALOGPANEL_BY_NPC, OpenNpcDialogVO(npcId, 0));
        Frame();
    }
    void OpenTask(std::int32_t taskId) {
        // The row is dereferenced unchecked, so the id must be one of kTasks. Unlike a second NPC,
        // a second task replaces the sequence in an open window.
        Say(N::OPEN_NPCDIALOGPANEL, *StaticDataManager::Instance().GetStaticData<NewTaskPo>(taskId));
        Frame();
    }
    // A tap on the line area after the seconds of game time.
    void TapAfter(double seconds) {
        // The clock moves first, so the argument is the gap since the previous call. The window
        // drops taps that come too soon after the last one that counted: a tap 0.3 s later does
        // nothing, and another 0.1 s after that, at 0.4 s, moves on.
        Frame(seconds);
        Dialog().ClickNextHandler();
    }
    // Counts from the start of the test or from the last facade->heard.clear(), which a test calls
    // to leave out the notices of the opening.
    std::size_t Heard(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    // Gone once the hide has run its course.
    bool WindowGone() {
        // Waiting runs frames, so game time passes here and timers go on. The result is false if
        // the window outlasts the wait.
        return FramesUntil([] { return Panel() == nullptr; });
    }

    // The idleText column names an eventId in kLines, not a row id. NPC 30007 points at 39999,
    // which has no lines, to give a dialogue that ends as soon as it opens.
    static constexpr const char* kMonsters =
        R"(<R id="30001" name="师门使者" function="13" idleText="30001" gameSystemId="5101"/>)"
        R"(<R id="30002" name="科考生" function="7" idleText="30002"/>)"
        R"(<R id="30003" name="阵营使者" function="50" idleText="30002"/>)"
        R"(<R id="30004" name="桃园主" function="12" idleText="30002"/>)"
        R"(<R id="30005" name="结义长老" function="37" idleText="30002"/>)"
        R"(<R id="30006" name="龙门守卫" function="46" idleText="30002"/>)"
        R"(<R id="30007" name="无话人" function="13" idleText="39999"/>)"
        R"(<R id="30008" name="无事人" function="0" idleText="30002"/>)"
        R"(<R id="30009" name="未知人" function="8" idleText="30002"/>)"
        R"(<R id="30010" name="赛跑人" function="17" idleText="30002"/>)"
        R"(<R id="30011" name="说书人" function="0" idleText="0"/>)"
        R"(<R id="30012" name="茶客" function="0" idleText="0"/>)";
    // Event 30001 is stored as 2, 1, 3 and spoken by textOrder, so the $NAME line comes first.
    // Events 30004, 30005 and 3 belong to tasks, whose para1 names them; the first two are also
    // NPC ids, but the NPCs of those numbers speak event 30002. Task 30104 fills $CHOICE1 and
    // $CHOICE2 from its para2, "向东|向西", giving "选向东还是向西？".
    static constexpr const char* kLines =
        R"(<R id="1" eventId="30001" npcIcon="30001" npcName="师门使者" textOrder="2" lines="第二句" voice=""/>)"
        R"(<R id="2" eventId="30001" npcIcon="30001" npcName="师门使者" textOrder="1" lines="$NAME，侠客当自强。" voice="npc_01"/>)"
        R"(<R id="3" eventId="30001" npcIcon="30001" npcName="师门使者" textOrder="3" lines="第三句" voice="../x"/>)"
        R"(<R id="4" eventId="30002" npcIcon="30002" npcName="路人" textOrder="1" lines="你好" voice=""/>)"
        R"(<R id="5" eventId="3" npcIcon="30001" npcName="师门使者" textOrder="1" lines="选$CHOICE1还是$CHOICE2？" voice=""/>)"
        R"(<R id="6" eventId="3" npcIcon="30001" npcName="师门使者" textOrder="2" lines="想好了吗" voice=""/>)"
        R"(<R id="7" eventId="30004" npcIcon="30001" npcName="师门使者" textOrder="1" lines="甲一" voice=""/>)"
        R"(<R id="8" eventId="30004" npcIcon="30001" npcName="师门使者" textOrder="2" lines="甲二" voice=""/>)"
        R"(<R id="9" eventId="30004" npcIcon="30001" npcName="师门使者" textOrder="3" lines="甲三" voice=""/>)"
        R"(<R id="10" eventId="30005" npcIcon="30001" npcName="师门使者" textOrder="1" lines="乙一" voice=""/>)"
        R"(<R id="11" eventId="30005" npcIcon="30001" npcName="师门使者" textOrder="2" lines="乙二" voice=""/>)"
        R"(<R id="12" eventId="30005" npcIcon="30001" npcName="师门使者" textOrder="3" lines="乙三" voice=""/>)";
    // Every row names the same columns, as the tables do.
    // 30101 a plain task of type 2, 30102 listed in 458 (no skip), 30103 of type 5 (listed in 328),
    // 30104 a choice task, 30105 another plain one; 10020 the sect errand the realm gives; 30121
    // and 30122 rumour tasks that end at the hearsay NPCs 30011 and 30012.
    static constexpr const char* kTasks =
        R"(<R id="30101" name="甲" isAutoExec="1" taskType="2" taskCondition="716" para1="30004" para2="" endNpcId="30001"/>)"
        R"(<R id="30102" name="乙" taskType="2" taskCondition="716" para1="30004" para2="" endNpcId="30001"/>)"
        R"(<R id="30103" name="丙" isAutoExec="1" taskType="5" taskCondition="716" para1="30004" para2="" endNpcId="30001"/>)"
        R"(<R id="30104" name="丁" taskType="2" taskCondition="795" para1="3" para2="向东|向西" endNpcId="30001"/>)"
        R"(<R id="30105" name="戊" isAutoExec="1" taskType="2" taskCondition="716" para1="30005" para2="" endNpcId="30001"/>)"
        R"(<R id="10020" name="师门差事" taskType="4" taskCondition="716" para1="30004" para2="" endNpcId="30001"/>)"
        R"(<R id="30121" name="传闻一" taskType="21" taskCondition="716" para1="30004" para2="" endNpcId="30011"/>)"
        R"(<R id="30122" name="传闻二" taskType="21" taskCondition="716" para1="30004" para2="" endNpcId="30012"/>)";
    // Lists are split at the bar. Parameter 300 is the delay in seconds between lines that advance
    // by themselves, and 328 lists the task types that do not: 30101 of type 2 moves on after 3 s,
    // while 30103 of type 5 waits for a tap. Parameter 458 takes the skip button from task 30102.
    static constexpr const char* kParams = R"(<R id="123" param="30001|30007"/>)"
                                           R"(<R id="300" param="3"/>)"
                                           R"(<R id="328" param="4|5"/>)"
                                           R"(<R id="402" param="7001|7002|7003"/>)"
                                           R"(<R id="458" param="30102|30199"/>)";
    static constexpr const char* kGameSystems = R"(<R id="5101" name="师门任务" openLv="20"/>)";
    // The levels lie below, above and exactly at the role's level of 30, so changing the level in
    // SetUp shifts which side each scene is on.
    static constexpr const char* kScenes = R"(<R id="7001" name="青龙原" mapLv="10"/>)"
                                           R"(<R id="7002" name="白虎岭" mapLv="40"/>)"
                                           R"(<R id="7003" name="朱雀台" mapLv="30"/>)";
};

}  // namespace npc_dialog_test
