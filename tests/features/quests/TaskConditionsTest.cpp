// The finish conditions' executors: for each of the 48 conditions the steps it builds, whether a
// manual start waits for the captain, and what a run through all its steps opens and sends to the
// realm on the loopback; then the cases where a condition decides by the scene, the bag or its row.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "QuestsFixture.h"
#include "base/log/DebugUtil.h"
#include "base/text/FloatingTip.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ScenePo.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/executors/TaskFinishCondi748.h"
#include "features/quests/panel/MultiNewTaskItems.h"
#include "host/log/Log.h"
#include "world/scene/SceneController.h"

namespace quests_test {
namespace {

// The test's tasks are 48000 plus the condition.
std::int32_t TaskOf(std::int32_t condition) { return 48000 + condition; }

// Builds one task row from defaults that the given columns overwrite. An id of 0 stands for the
// condition's usual id, so Row(716, ...) makes task 48716, while passing 48006 adds a second task
// of condition 716 beside it.
std::string Row(std::int32_t condition, const std::map<std::string, std::string>& columns,
                std::int32_t id = 0) {
    std::map<std::string, std::string> all = {{"name", "条件" + std::to_string(condition)},
                                              // Every row names every column: the tables' reader takes
                                              // its columns from the first row.
                                              {"para2", ""},
                                              {"para3", ""},
                                              {"noticeId", "0"},
                                              {"CampScene", "0"},
                                              {"taskMode", "1"},
                                              {"minLv", "1"},
                                              {"maxLv", "100"},
                                              {"taskType", "2"},
                                              {"taskCondition", std::to_string(condition)},
                                              {"taskCondtionNum", "1"},
                                              {"para1", std::to_string(condition)},
                                              {"isAutoExec", "0"},
                                              {"endNpcId", "212000101"}};
    // A key missing from the defaults would be added to this row alone, and the reader would not
    // know it unless the row came first in the table. A new column therefore needs a default above
    // as well.
    for (const auto& [key, value] : columns) all[key] = value;
    std::string row = "<R id=\"" + std::to_string(id ? id : TaskOf(condition)) + "\"";
    // Values go in unescaped, so they must hold no quote, ampersand or angle bracket. The map's
    // sorted keys give the rows the same attribute order.
    for (const auto& [key, value] : all) row += " " + key + "=\"" + value + "\"";
    return row + "/>";
}

// The table test checks that it has as many cases as this list has entries, so a condition added
// here needs a case there too.
const std::vector<std::int32_t> kConditions = {701, 702, 703, 708, 711, 716, 717, 718, 719, 720, 721, 724,
                                               725, 728, 729, 730, 731, 733, 734, 735, 736, 737, 738, 739,
                                               740, 741, 742, 743, 744, 745, 748, 760, 761, 762, 763, 764,
                                               765, 766, 767, 768, 769, 770, 790, 791, 792, 793, 794, 795};

// Gives each condition one row, then adds the variants under ids 48001 to 48006, which stay clear
// of the 48701 to 48795 that the conditions use.
std::string TaskRows() {
    std::map<std::int32_t, std::map<std::string, std::string>> special = {
        {701, {{"noticeId", "0"}}},
        {702, {{"para1", "300001"}}},
        {703, {{"para1", "200011"}, {"taskCondtionNum", "2"}}},
        {708, {{"para1", "900"}, {"endNpcId", "48190001"}}},
        {717, {{"para1", "1001"}, {"para2", "3"}, {"para3", "4"}}},
        {728, {{"para1", "1001"}, {"para3", "3|4,5|6"}}},
        {731, {{"para1", "900"}}},
        {739, {{"para1", "900"}, {"endNpcId", "48190001"}}},
        {743, {{"CampScene", "3001"}}},
        {745, {{"para1", "212000102"}, {"para2", "护送村民？"}}},
        {748, {{"para1", "400003"}, {"para2", "0"}, {"taskCondtionNum", "3"}}},
        {760, {{"para1", "1001"}, {"para2", "3|4"}}},
        {794, {{"para1", "200011"}, {"taskCondtionNum", "2"}}},
        {795, {{"para2", "答应|拒绝"}}},
    };
    std::string rows;
    // Indexing the map creates an empty entry for a condition with nothing special, and that
    // condition then gets the defaults: para1 equal to the condition and the end NPC 212000101.
    for (const std::int32_t condition : kConditions) rows += Row(condition, special[condition]);
    // 708 whose end NPC opens its menu (1001), or the dungeon's panel (0); 748 of the other forms.
    rows += Row(708, {{"para1", "900"}, {"endNpcId", "48190002"}}, 48001);
    rows += Row(708, {{"para1", "900"}, {"endNpcId", "48190003"}}, 48002);
    rows += Row(748, {{"para1", "400003"}, {"para2", "3"}, {"taskCondtionNum", "3"}}, 48003);
    rows += Row(748, {{"para1", "400003"}, {"para2", "1"}, {"para3", "200011|使用"}}, 48004);
    rows += Row(748, {{"para1", "400003"}, {"para2", "0"}, {"taskCondtionNum", "0"}}, 48005);
    // With para1 16 the two numbers in this task's report differ (716, 16). In the default row
    // both are 716, and swapping them would go unnoticed.
    rows += Row(716, {{"para1", "16"}}, 48006);
    return rows;
}

// The first row names the function column although its value is 0, because the reader takes its
// columns from that row; the later rows may then leave it out.
const char* const kMonsters =
    R"(<R id="212000101" name="村长" sceneId="1001" function="0"/><R id="212000102" name="村民" sceneId="1001"/>)"
    R"(<R id="300001" name="山贼" sceneId="1001"/><R id="400003" name="草药" sceneId="1001"/>)"
    R"(<R id="48190001" name="副本使者" sceneId="1001" function="101"/>)"
    R"(<R id="48190002" name="奇遇使者" sceneId="1001" function="1001"/>)"
    R"(<R id="48190003" name="副本向导" sceneId="1001" function="0"/>)";

// What one run through every step did: its steps, its walks flag, the windows and tips.
struct Walkthrough {
    // Counted before the run starts, so it is the length of the executor's list and not the number
    // of steps that were carried out.
    std::int32_t steps = 0;
    bool walks = true;
    std::vector<std::string> opened;
};

// Runs the executors against tables of its own, with tips, error logs and the bag count redirected
// into members that the tests read or set.
class TaskConditionsTest : public QuestsTest {
protected:
    // The names are set in the constructor because gtest runs it before SetUp, where the base
    // class builds the capture from them. A name added later would not be heard.
    TaskConditionsTest() {
        alsoHeard = {N::OPEN_NPCDIALOGPANEL_BY_NPC,
                     N::OPEN_SUBMITITEMPANEL,
                     N::ON_START_ENTER_DUNGEON,
                     N::UI_ACTIVITYHALLVIEW_OPEN,
                     N::START_RUN2NPC_AND_DOING_ACITVITY,
                     N::BAGPACK_OPEN,
                     N::OPEN_LEARNJUMPFLYPANEL,
                     N::CHANGENAME_SHOW,
                     N::OPEN_TAKE_PHOTOPANEL,
                     N::OPEN_QUESTLOCALPANEL,
                     N::SHOW_SMALL_GAME_VIEW,
                     N::SHOW_GET_WAY_VIEW,
                     N::OPEN_TASKQUICKUSEPANEL,
                     N::OPEN_TOVANDAOENTRANCE_PANEL,
                     N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE};
    }
    void SetUp() override {
        // Goes first: it creates the role model used below and writes the base tables, which the
        // next call replaces with this suite's.
        QuestsTest::SetUp();
        WriteTables(
            {{"NewTask", Records(TaskRows())},
             {"NewMonster", Records(kMonsters)},
             {"Dungeon", Records(R"(<R id="900" name="山洞" sceneId="2001"/>)")},
             {"Scene",
              Records(
                  R"(<R id="1001" name="村子" type="1"/><R id="2001" name="山洞" type="2" defaultAuto="1"/>)")},
             {"SystemParam", Records(R"(<R id="123" param="212000101|212000102"/><R id="153" param="748"/>)"
                                     R"(<R id="177" param="3001"/><R id="179" param="900"/>)")}});
        // Comes after the write, so that the rows looked up from here on are this suite's and not
        // ones already loaded from the base tables.
        StaticDataManager::ResetForTests();
        // Parameter 123 lists two entries, so clan 2 is the last one it covers. The final test
        // goes past the end with clan 3 and a list of one.
        RoleInfoProxy::Current()->roleBaseInfo().clan = 2;
        FloatingTip::Install([this](const std::string& text) { opened.push_back("tip " + text); });
        // The same count is answered for every item id. It is read at the time of the call, so a
        // test can change bagHolds between two runs.
        seams.Set(TaskSeams::Instance().bagItemNum, [this](std::int32_t) { return bagHolds; });
        DebugUtil::isDebug = true;
        logged =
            host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType type) {
                // Warnings and plain messages are dropped; the tests compare this list with the
                // exact errors they expect.
                if (type == host::LogType::Error) errors.push_back(message);
            });
    }
    // The log and tip hooks hold a pointer to this object, so they are removed here, before the
    // fixture is destroyed. The debug flag and the current scene are static and would otherwise
    // carry over into the next test.
    void TearDown() override {
        host::Log::Unsubscribe(logged);
        DebugUtil::isDebug = false;
        FloatingTip::Install({});
        SceneController::curScenePo.reset();
        QuestsTest::TearDown();
    }

    // The accepted task record of the row.
    static TaskVO Accepted(std::int32_t id) {
        // The record is made by hand and is not put in the model's list; the executor is found
        // through its id.
        TaskVO task;
        task.SetId(id);
        task.status = 1;
        return task;
    }

    // Tips, then windows heard since the last call (a dialog opened on an NPC as "npc ID"), and
    // forgotten.
    std::vector<std::string> Opened() {
        // A window shows up in the result only if it is listed here and is also among the names
        // the capture hears. Others that are heard, such as the auto battle switch, are left out
        // on purpose and are checked from the capture directly.
        static const std::vector<std::string> windows = {N::OPEN_NPCDIALOGPANEL,
                                                         N::OPEN_SUBMITITEMPANEL,
                                                         N::ON_START_ENTER_DUNGEON,
                                                         N::UI_ACTIVITYHALLVIEW_OPEN,
                                                         N::START_RUN2NPC_AND_DOING_ACITVITY,
                                                         N::ROLE_ATTRIBUTE_TAB_SHOW,
                                                         N::SHOW_SKILLS_UI,
                                                         N::BAGPACK_OPEN,
                                                         N::OPEN_LEARNJUMPFLYPANEL,
                                                         N::CHANGENAME_SHOW,
                                                         N::OPEN_TAKE_PHOTOPANEL,
                                                         N::OPEN_QUESTLOCALPANEL,
                                                         N::OPEN_TOVAN_SOMEONE_TAB,
                                                         N::EQUIPMAKEVIEW_OPEN,
                                                         N::SHOW_SMALL_GAME_VIEW,
                                                         N::SHOW_GET_WAY_VIEW,
                                                         N::OPEN_TASKQUICKUSEPANEL,
                                                         N::OPEN_TOVANDAOENTRANCE_PANEL,
                                                         N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE};
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) {
            if (n.Name() == N::OPEN_NPCDIALOGPANEL_BY_NPC) {
                const auto* talk = n.BodyAs<OpenNpcDialogVO>();
                // A notification without the expected body still leaves a trace, "npc ?", which
                // makes the comparison fail rather than lose the entry.
                names.push_back(talk ? "npc " + std::to_string(talk->NpcId) : "npc ?");
            } else if (std::find(windows.begin(), windows.end(), n.Name()) != windows.end()) {
                names.push_back(n.Name());
            }
        }
        capture->ClearHeard();
        std::vector<std::string> all = std::move(opened);
        // A vector that was moved from is left in an unspecified state, so it is cleared
        // explicitly before the next tips arrive.
        opened.clear();
        all.insert(all.end(), names.begin(), names.end());
        return all;
    }

    // The task's run as a click starts it, every step that waits for the world moved on as its
    // event would, until the executor ends.
    Walkthrough RunThrough(std::int32_t id) {
        Walkthrough run;
        const auto executor = NewTaskFinishCondi::Get(id);
        // Steps and walk flag are read before the start, because the run may end and drop the
        // executor.
        run.steps = executor->ActionCount();
        run.walks = executor->GetIsNeedAutoFindRoad();
        TaskVO task = Accepted(id);
        tasks->StartTriggerTaskItemImpl(task, false);
        // Twenty rounds are ample for the longest list, which has six steps. An executor that
        // never ends leaves the loop still active, and the caller's last check reports it.
        for (int i = 0; i < 20 && NewTaskFinishCondi::IsNewTaskCondiActive(id); ++i) {
            const std::int32_t step = NewTaskFinishCondi::Find(id)->GetActionProcess();
            // Two frames of half a second give a delayed action time to come due, and the second
            // frame picks up whatever the first one set going.
            Advance(0.5);
            Advance(0.5);
            // The bare server answers no heartbeat; the table's run is longer than the client waits
            // for one, so the answer's effect stands in for it.
            GameApp::pingCount = 0;
            // The step is pushed on only if it did not move by itself during the two frames;
            // otherwise the next one would be skipped. The active check comes first, since Find
            // gives null once the executor is gone.
            if (NewTaskFinishCondi::IsNewTaskCondiActive(id) &&
                NewTaskFinishCondi::Find(id)->GetActionProcess() == step)
                tasks->Move2NextTriggerAndExecute(id);
        }
        // The last step may open its window after a short delay, when the executor has already
        // ended, so one more frame runs before the windows are collected.
        Advance(0.5);
        run.opened = Opened();
        return run;
    }

    // The fields of the requests of the command that reached the realm, once `count` of them did:
    // its first two int32 fields (the second 0 when the request has one).
    std::vector<std::vector<std::int32_t>> Sent(std::int32_t command, std::size_t count) {
        std::vector<std::vector<std::int32_t>> sent;
        // Requests gives up after its waiting time and returns what it has, so fewer than count
        // may come back. The callers check the size.
        for (const realm::Bytes& framed : Requests(command, count)) {
            // Frame length (4), command id (2), then the fields.
            auto at = [&framed](std::size_t offset) {
                std::int32_t value = 0;
                // Puts the bytes together lowest first: CC 02 00 00 becomes 0x02CC, which is 716.
                // Bytes past the end of the frame count as 0.
                for (std::size_t b = 0; b < 4 && offset + b < framed.size(); ++b)
                    value |= static_cast<std::int32_t>(framed[offset + b]) << (8 * b);
                return value;
            };
            // A request with one field is 4 + 2 + 4 = 10 bytes long and one with two is 14, so
            // only a frame longer than 10 has a second field at offset 10.
            sent.push_back({command, at(6), framed.size() > 10 ? at(10) : 0});
        }
        return sent;
    }

    // Holds the tips alone until Opened() is called, which appends the windows to its result.
    std::vector<std::string> opened;
    std::vector<std::string> errors;
    // Five is enough for each hand-in of the table, the largest of which asks for two, so no run
    // there stops for lack of items.
    std::int32_t bagHolds = 5;
    int logged = 0;
};

// Runs the conditions one after another over a single connection, comparing each run with its line
// in the table, and finally checks the request totals so that a stray request is caught too.
TEST_F(TaskConditionsTest, EveryConditionBuildsItsStepsAndSendsWhatItReports) {
    Connect();
    const std::int32_t notify = ProtocolIn::CMD_TASK_NOTIFY;
    struct Case {
        std::int32_t condition;
        std::int32_t steps;
        bool walks;
        std::vector<std::string> opened;
        std::vector<std::vector<std::int32_t>> sent;
    };
    // The end NPC of the default row, as Opened() writes a dialog opened on an NPC.
    const std::string npc = "npc 212000101";
    // Most reports carry the condition and then para1, which equals the condition unless TaskRows
    // gives another: 717 sends 1001. The 748 row has a target of 3 and gets six steps, two for
    // each of its three equal reports.
    const std::vector<Case> cases = {
        {701, 4, true, {N::OPEN_NPCDIALOGPANEL}, {{notify, 701, 701}}},
        {702, 1, true, {}, {}},
        {703, 4, true, {N::OPEN_SUBMITITEMPANEL}, {{ProtocolIn::CMD_TASK_SUBMIT, 48703, 0}}},
        {708, 3, true, {N::ON_START_ENTER_DUNGEON}, {{ProtocolIn::CMD_ENTER_RAID, 900, 0}}},
        {711, 1, false, {N::UI_ACTIVITYHALLVIEW_OPEN}, {}},
        {716, 3, true, {N::OPEN_NPCDIALOGPANEL, npc}, {{notify, 716, 716}}},
        {717, 2, true, {}, {{notify, 717, 1001}}},
        {718, 1, false, {}, {}},
        {719, 1, true, {N::START_RUN2NPC_AND_DOING_ACITVITY}, {}},
        {720, 1, false, {N::ROLE_ATTRIBUTE_TAB_SHOW}, {}},
        {721, 1, false, {}, {}},
        {724, 1, false, {N::SHOW_SKILLS_UI}, {}},
        {725, 1, false, {N::BAGPACK_OPEN}, {}},
        {728, 2, true, {"tip 已到达当前场景"}, {}},
        {729, 2, true, {"tip 请施展四段轻功"}, {{notify, 729, 729}}},
        {730, 2, true, {N::OPEN_LEARNJUMPFLYPANEL}, {{notify, 730, 730}}},
        {731, 3, true, {}, {}},
        {733, 1, true, {}, {}},
        {734, 2, true, {npc}, {}},
        {735, 1, false, {N::UI_ACTIVITYHALLVIEW_OPEN}, {}},
        {736, 1, false, {N::UI_ACTIVITYHALLVIEW_OPEN}, {}},
        {737, 3, true, {npc}, {}},
        {738, 3, true, {npc}, {}},
        {739, 3, true, {N::ON_START_ENTER_DUNGEON}, {{ProtocolIn::CMD_ENTER_RAID, 900, 0}}},
        {740, 2, true, {npc}, {}},
        {741, 4, true, {N::OPEN_NPCDIALOGPANEL, N::CHANGENAME_SHOW}, {{notify, 741, 741}}},
        {742, 2, true, {N::OPEN_TAKE_PHOTOPANEL}, {{notify, 742, 742}}},
        {743, 2, true, {}, {{ProtocolIn::CMD_ENTER_FAKE_PVP, 48743, 0}}},
        {744, 1, true, {}, {}},
        {745, 3, true, {}, {{notify, 745, 212000102}}},
        {748, 6, true, {}, {{notify, 748, 400003}, {notify, 748, 400003}, {notify, 748, 400003}}},
        {760, 2, true, {}, {}},
        {761, 3, true, {N::OPEN_QUESTLOCALPANEL}, {{notify, 761, 761}}},
        {762, 1, false, {N::SHOW_SKILLS_UI}, {}},
        {763, 1, false, {N::SHOW_SKILLS_UI}, {}},
        {764, 1, false, {N::ROLE_ATTRIBUTE_TAB_SHOW}, {}},
        {765, 1, false, {N::OPEN_TOVAN_SOMEONE_TAB}, {}},
        {766, 1, false, {N::OPEN_TOVAN_SOMEONE_TAB}, {}},
        {767, 1, false, {N::ROLE_ATTRIBUTE_TAB_SHOW}, {}},
        {768, 1, false, {N::EQUIPMAKEVIEW_OPEN}, {}},
        {769, 1, false, {N::SHOW_SKILLS_UI}, {}},
        {770, 1, false, {N::SHOW_SKILLS_UI}, {}},
        {790, 0, false, {}, {}},
        {791, 3, true, {N::SHOW_SMALL_GAME_VIEW}, {{notify, 791, 791}}},
        {792, 1, false, {}, {{notify, 792, 792}}},
        {793, 1, false, {N::BAGPACK_OPEN}, {}},
        {794, 2, false, {}, {{notify, 794, 200011}}},
        {795, 2, false, {N::OPEN_NPCDIALOGPANEL}, {}},
    };
    ASSERT_EQ(cases.size(), kConditions.size());
    // The requests so far, per command: each case's own are the last ones of its commands.
    std::map<std::int32_t, std::size_t> sentSoFar;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        const Walkthrough run = RunThrough(TaskOf(c.condition));
        EXPECT_EQ(run.steps, c.steps);
        EXPECT_EQ(run.walks, c.walks);
        EXPECT_EQ(run.opened, c.opened);
        std::map<std::int32_t, std::size_t> own;
        // Counts this case's requests by command; 748 gives three for the notify command.
        for (const auto& request : c.sent) ++own[request[0]];
        std::vector<std::vector<std::int32_t>> sent;
        for (const auto& [command, count] : own) {
            // The server keeps everything it received, so the wait is for the running total. 701
            // brings the notify count to 1 and 716 to 2, and the last entry then belongs to 716.
            sentSoFar[command] += count;
            const auto all = Sent(command, sentSoFar[command]);
            // The exact size also protects the line below, which steps back from the end by count
            // and would leave the vector if too few had arrived.
            ASSERT_EQ(all.size(), sentSoFar[command]);
            sent.insert(sent.end(), all.end() - static_cast<std::ptrdiff_t>(count), all.end());
        }
        // The requests are gathered in ascending order of command, not in the order they were
        // sent. A case that used two commands would have to list them that way.
        EXPECT_EQ(sent, c.sent);
        EXPECT_FALSE(NewTaskFinishCondi::IsNewTaskCondiActive(TaskOf(c.condition)));
    }
    // Nothing else was sent: once a last request arrived, every command's count is the table's.
    tasks->RequstTaskDel(1);
    // The cancel request travels over the same connection behind the others, so once it has
    // arrived, everything sent earlier has arrived as well.
    Requests(ProtocolIn::CMD_TASK_CANCEL, 1);
    for (const std::int32_t command :
         {ProtocolIn::CMD_TASK_NOTIFY, ProtocolIn::CMD_TASK_SUBMIT, ProtocolIn::CMD_ENTER_RAID,
          ProtocolIn::CMD_ENTER_FAKE_PVP, ProtocolIn::CMD_VENTURE_TASK_NOTIFY}) {
        SCOPED_TRACE(command);
        // A command that no case sends has no entry, and indexing the map yields 0 for it, so not
        // one such request may have come in.
        EXPECT_EQ(server.ReceivedWithId(command).size(), sentSoFar[command]);
    }
}

// Compares whole frames byte for byte, which Sent() cannot do because it skips the length and the
// command bytes and reads two fields at most.
TEST_F(TaskConditionsTest, TheReportsAndTheHandInOnTheWire) {
    Connect();
    // 716 reports (716, 16) before its NPC's dialog opens.
    RunThrough(48006);
    // The length comes highest byte first and counts what follows it: 2 for the command and 4 for
    // each field, so 10. The rest is lowest byte first: 9C 3A is 15004, CC 02 is 716 and 10 is 16.
    EXPECT_EQ(Requests(ProtocolIn::CMD_TASK_NOTIFY, 1),
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x0A, 0x9C, 0x3A, 0xCC, 0x02, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00}}));
    // 703 hands in with the task id 48703.
    RunThrough(TaskOf(703));
    // One field makes the length 2 + 4 = 6, and 3F BE reads as 0xBE3F, which is 48703.
    EXPECT_EQ(Requests(ProtocolIn::CMD_TASK_SUBMIT, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x9A, 0x3A, 0x3F, 0xBE, 0x00, 0x00}}));
    // 743 asks to enter its camp battle with the task id.
    RunThrough(TaskOf(743));
    // The field 67 BE reads as 0xBE67, which is 48743.
    EXPECT_EQ(Requests(ProtocolIn::CMD_ENTER_FAKE_PVP, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x96, 0x4E, 0x67, 0xBE, 0x00, 0x00}}));
}

TEST_F(TaskConditionsTest, ACollectionWithoutStepsLogsAndAStepOutsideTheListStopsTheRun) {
    struct Case {
        std::int32_t task;
        const char* what;
    };
    // 748 of a para2 outside "0" to "2", and of "0" with a target below 1.
    for (const Case& c : {Case{48003, "para2 3"}, Case{48005, "no target"}}) {
        SCOPED_TRACE(c.what);
        // The list runs on through the whole test, so it is emptied for each case to let the
        // comparison below expect exactly one error.
        errors.clear();
        EXPECT_EQ(NewTaskFinishCondi::Get(c.task)->ActionCount(), 0);
        TaskVO task = Accepted(c.task);
        tasks->StartTriggerTaskItemImpl(task, false);
        EXPECT_EQ(errors, std::vector<std::string>{"触发任务的当前行为错误"});
        EXPECT_TRUE(Opened().empty());
    }
    // 708 of a menu NPC (one step) inside its dungeon's scene: step 2 does not exist.
    SceneController::curScenePo = ScenePo{};
    // Scene 2001 is the one that the Dungeon table gives for dungeon 900, the para1 of this task.
    SceneController::curScenePo->id = 2001;
    TaskVO menu = Accepted(48001);
    // Caught by hand instead of with EXPECT_THROW, so that the message can be compared too. FAIL
    // covers the run that throws nothing.
    try {
        tasks->StartTriggerTaskItemImpl(menu, false);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "Action Index Error");
    }
    EXPECT_TRUE(Opened().empty());
}

// Follows one dungeon task and one island task from outside their scene to inside it, changing
// only the current scene between the runs.
TEST_F(TaskConditionsTest, TheDungeonTaskStartsByTheSceneAndTheIslandOpensItsEntranceOutside) {
    // Outside the dungeon 708 (function 101) walks first; inside it starts at StartAutoFight.
    TaskVO dungeon = Accepted(TaskOf(708));
    tasks->StartTriggerTaskItemImpl(dungeon, false);
    EXPECT_EQ(NewTaskFinishCondi::Find(TaskOf(708))->GetActionProcess(), 0);
    SceneController::curScenePo = ScenePo{};
    SceneController::curScenePo->id = 2001;
    // Forgets what the first run announced, so that the last notification checked below comes from
    // the run inside the dungeon.
    capture->ClearHeard();
    tasks->StartTriggerTaskItemImpl(dungeon, false);
    // Steps are counted from 0, so 2 is the last of this executor's three.
    EXPECT_EQ(NewTaskFinishCondi::Find(TaskOf(708))->GetActionProcess(), 2);
    ASSERT_FALSE(capture->Heard().empty());
    EXPECT_EQ(capture->Heard().back().Name(), N::ROLE_CONTROL_SWITCH_AUTO_BATTLE);
    ASSERT_NE(capture->Heard().back().BodyAs<bool>(), nullptr);
    EXPECT_TRUE(*capture->Heard().back().BodyAs<bool>());
    // 708 of the dungeon panel (function 0) in a scene of defaultAuto 1: the panel, then the fight.
    EXPECT_EQ(NewTaskFinishCondi::Get(48002)->ActionCount(), 3);
    // The island task: outside its scene a click opens the entrance and starts no walk.
    SceneController::curScenePo->id = 1001;
    capture->ClearHeard();
    TaskVO island = Accepted(TaskOf(739));
    ExecutorClick(island);
    EXPECT_EQ(Opened(), std::vector<std::string>{N::OPEN_TOVANDAOENTRANCE_PANEL});
    EXPECT_EQ(NewTaskFinishCondi::Find(TaskOf(739))->GetActionProcess(), 0);
    // Inside it the click is the task's run, which starts at the dungeon's third step.
    SceneController::curScenePo->id = 2001;
    // Inside the scene the executor no longer handles the click itself, which is why the next line
    // starts the run through the model.
    EXPECT_FALSE(NewTaskFinishCondi::Find(TaskOf(739))->GetClickDoingEnable());
    tasks->StartTriggerTaskItemImpl(island, false);
    EXPECT_EQ(NewTaskFinishCondi::Find(TaskOf(739))->GetActionProcess(), 2);
}

// The row asks for two of item 200011 and the bag first holds one, then exactly two, which tries
// both sides of the limit.
TEST_F(TaskConditionsTest, AHandInShortOfItemsShowsWhereToGetThemAndStays) {
    bagHolds = 1;
    TaskVO submit = Accepted(TaskOf(703));
    tasks->StartTriggerTaskItemImpl(submit, false);
    const host::Notification* way = nullptr;
    for (const host::Notification& n : capture->Heard())
        if (n.Name() == N::SHOW_GET_WAY_VIEW) way = &n;
    ASSERT_NE(way, nullptr);
    ASSERT_NE(way->BodyAs<std::vector<std::int32_t>>(), nullptr);
    // The body holds the item and the full number the task asks for: 2, and not the 1 that is
    // still lacking.
    EXPECT_EQ(*way->BodyAs<std::vector<std::int32_t>>(), (std::vector<std::int32_t>{200011, 2}));
    Advance(1.0);
    // A whole second passes without the run moving on, so the shortage holds it at its first step.
    EXPECT_EQ(NewTaskFinishCondi::Find(TaskOf(703))->GetActionProcess(), 0);
    // Enough at the next run: the walk starts.
    bagHolds = 2;
    capture->ClearHeard();
    tasks->StartTriggerTaskItemImpl(submit, false);
    // The check of the bag is step 0, and with enough items it is passed within the start itself,
    // with no frame in between.
    EXPECT_EQ(NewTaskFinishCondi::Find(TaskOf(703))->GetActionProcess(), 1);
}

TEST_F(TaskConditionsTest, ADelayedStepOfADroppedExecutorDoesNothing) {
    // The NPC-menu task at its last step: its report and dialog come 0.1 s later.
    const auto first = NewTaskFinishCondi::Get(48006);
    // Jumps straight to the last of the three steps, so that the trigger below sets off the
    // delayed action without the walk before it.
    first->SetActionProcess(2);
    TaskVO one = Accepted(48006);
    TaskVO other = Accepted(TaskOf(716));
    first->TriggerFunction();
    // Another task is run meanwhile: the first executor is dropped.
    tasks->StartTriggerTaskItemImpl(other, false);
    // Two frames of 0.2 s take the clock well past the 0.1 s delay, so an action still pending
    // would have shown itself by now.
    Advance(0.2);
    Advance(0.2);
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(NewTaskFinishCondi::Find(48006), nullptr);
    // The walk of a task run within 0.3 s of another is that task's own: the first one's is dropped.
    const auto walker = NewTaskFinishCondi::Find(TaskOf(716));
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->GetActionProcess(), 0);
    (void)one;
}

// The name given to the line is free text that ends up in a chat line with markup, so a tag inside
// it must not survive, while an ordinary name has to come through unchanged.
TEST_F(TaskConditionsTest, TheRecruitingLineCannotOpenAMarkupTag) {
    const std::string line = TaskFinishCondi748::RecruitLine("<color=red>帮</color>");
    EXPECT_EQ(line.find("<color"), std::string::npos) << line;
    EXPECT_NE(line.find("收长期活跃玩家。一起开心游戏！福利多多，快来加入吧。"), std::string::npos);
    EXPECT_EQ(TaskFinishCondi748::RecruitLine("青龙帮"),
              "青龙帮收长期活跃玩家。一起开心游戏！福利多多，快来加入吧。");
}

// Each row here breaks the form its condition reads, and the executor must throw instead of going
// on with half a position.
TEST_F(TaskConditionsTest, RowTextsOfTheWrongShapeAreTableErrors) {
    struct Case {
        std::int32_t condition;
        std::map<std::string, std::string> columns;
    };
    // 717 has a letter where a number belongs, while 728 and 760 give "3" alone where the valid
    // rows have pairs such as "3|4".
    const std::vector<Case> cases = {
        {717, {{"para1", "1001"}, {"para2", "x"}, {"para3", "4"}}},
        {728, {{"para1", "1001"}, {"para3", "3"}}},
        {760, {{"para1", "1001"}, {"para2", "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        WriteTables({{"NewTask", Records(Row(c.condition, c.columns))}, {"NewMonster", Records(kMonsters)}});
        StaticDataManager::ResetForTests();
        // Drops the executors built so far, so that Get makes a new one from the row just written.
        NewTaskFinishCondi::Reset();
        capture->ClearHeard();
        EXPECT_THROW(NewTaskFinishCondi::Get(TaskOf(c.condition))->TriggerFunction(), std::runtime_error);
    }
    // The sect errand of a clan past parameter 123's entries.
    WriteTables(
        {{"NewTask", Records(Row(719, {}))}, {"SystemParam", Records(R"(<R id="123" param="212000101"/>)")}});
    NewTaskFinishCondi::Reset();
    // The list written above has a single entry, so clan 3 points beyond its end and the trigger
    // must throw.
    RoleInfoProxy::Current()->roleBaseInfo().clan = 3;
    EXPECT_THROW(NewTaskFinishCondi::Get(TaskOf(719))->TriggerFunction(), std::runtime_error);
}

}  // namespace
}  // namespace quests_test
