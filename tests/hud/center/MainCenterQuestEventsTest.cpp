/*
 * Drives the main center through world and screen notifications and checks how the quests, NPCs
 * and dialogs behind it answer. The tests follow one pattern: write the config tables, hold quests
 * or replace a model's answers through seams, send an event with Say or Arrive, then compare what
 * was recorded. Rows of a test's case table share one fixture, so the state a row leaves behind is
 * still there for the next one, and the loops reset the records they compare.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/facts/SharedFactsSeams.h"
#include "features/circle/photo/TakePhotoPanel.h"
#include "hud/MainCenterSeams.h"
#include "hud/center/MainCenterFixture.h"
#include "world/SceneSeams.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/NPC.h"

namespace center_test {
namespace {

// The world and screen events that move a quest on: which quest each one advances or starts.
TEST_F(MainCenterTest, EachQuestEventMovesTheQuestItBelongsTo) {
    // The table's columns are those of its first row, so every row names them all.
    WriteTables(
        {{"NewTask",
          R"(<R id="20" taskType="17" taskCondition="793" para1="0" taskCondtionNum="1" para2="" isAutoExec="1"/>)"
          R"(<R id="21" taskType="7" taskCondition="729" para1="0" taskCondtionNum="1" para2="" isAutoExec="1"/>)"
          R"(<R id="22" taskType="7" taskCondition="729" para1="0" taskCondtionNum="1" para2="" isAutoExec="1"/>)"
          R"(<R id="23" taskType="0" taskCondition="729" para1="0" taskCondtionNum="1" para2="" isAutoExec="1"/>)"
          R"(<R id="24" taskType="0" taskCondition="793" para1="300" taskCondtionNum="1" para2="" isAutoExec="0"/>)"
          R"(<R id="25" taskType="0" taskCondition="793" para1="301" taskCondtionNum="1" para2="" isAutoExec="0"/>)"
          R"(<R id="26" taskType="0" taskCondition="793" para1="301" taskCondtionNum="1" para2="" isAutoExec="0"/>)"
          R"(<R id="5" taskType="2" taskCondition="793" para1="0" taskCondtionNum="1" para2="" isAutoExec="1"/>)"
          R"(<R id="6" taskType="2" taskCondition="748" para1="9" taskCondtionNum="1" para2="0" isAutoExec="1"/>)"
          R"(<R id="8" taskType="2" taskCondition="793" para1="0" taskCondtionNum="1" para2="" isAutoExec="1"/>)"
          R"(<R id="9" taskType="2" taskCondition="793" para1="0" taskCondtionNum="1" para2="" isAutoExec="1"/>)"}});
    // Every executor at its first step; the collect quest 6 gathers at NPC 9. The rings 21 and 22
    // are jumps too, so that a start of theirs shows; they come after 23, the jump the four-stage
    // jump looks for.
    std::vector<Held> tasks;
    // The order of this list counts as much as its content. Among the type 7 rings 21 comes before
    // 22, and among the quests waiting for item 301 quest 25 comes before 26, and the expectations
    // below name the first of each pair.
    for (const std::int32_t id : {20, 23, 21, 22, 24, 25, 26, 5, 6, 8, 9}) tasks.push_back({id, true, 0});
    Hold(tasks);
    // One event and its full effect: the quests it advances and the quests it starts. An empty
    // list is a claim too, namely that nothing of that kind happens.
    struct Case {
        const char* name;
        std::any body;
        std::vector<std::int32_t> advanced;
        std::vector<Start> started;
    };
    // A collecting body is the quest id followed by the NPC id. {5, 9} advances quest 5; {0, 8}
    // names no quest and an NPC that quest 6 does not gather at; {-1, 9} has the right NPC but a
    // negative quest id, which is not treated like 0; {5} lacks the NPC and is ignored, though
    // quest 5 is named. For a dungeon the third field is the quest, so 8 advances and 0 does
    // nothing.
    const std::vector<Case> cases = {
        {N::ON_COLLECTING_COMPLETE, std::vector<std::int32_t>{5, 9}, {5}, {}},
        {N::ON_COLLECTING_COMPLETE, std::vector<std::int32_t>{0, 8}, {}, {}},
        {N::ON_COLLECTING_COMPLETE, std::vector<std::int32_t>{-1, 9}, {}, {}},
        {N::ON_COLLECTING_COMPLETE, std::vector<std::int32_t>{5}, {}, {}},
        {N::ON_START_ENTER_DUNGEON, DungeonInfoVO{1, 2, 8}, {8}, {}},
        {N::ON_START_ENTER_DUNGEON, DungeonInfoVO{1, 2, 0}, {}, {}},
        {N::CLOSE_CHAPTER_PANEL_FROMTASKEND, std::int32_t{9}, {9}, {}},
        {N::CLOSE_CHAPTER_PANEL_FROMTASKEND, std::int32_t{0}, {}, {}},
        {N::ON_CLICK_SHARECIRCLE, {}, {20}, {}},
        {N::OnUseJumpfly4, {}, {23}, {}},
        {N::UI_MAIN_DUNGEON_PANLE_WIN_ACCOUNT_DEALY, {}, {}, {{21, true}}},
    };
    for (const Case& c : cases) {
        // The recorded starts have to be emptied by hand, while the advanced quests are read
        // through Advanced(), which has to give just this row's: the first row expects {5} and the
        // second expects none.
        started.clear();
        Say(c.name, c.body);
        EXPECT_EQ(started, c.started) << c.name;
        EXPECT_EQ(Advanced(), c.advanced) << c.name;
    }

    // A gathering done at NPC 9 without a quest of its own puts the collect quest on its second
    // step and starts it there, by itself.
    started.clear();
    Say(N::ON_COLLECTING_COMPLETE, std::vector<std::int32_t>{0, 9});
    // Of all the quests held above, a single executor is expected in the registry at this moment.
    // The size is asserted before front() is used, because front() on an empty vector is
    // undefined.
    const std::vector<std::shared_ptr<NewTaskFinishCondi>> running = NewTaskFinishCondi::Registered();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running.front()->GetTaskID(), 6);
    // Steps count from 0, so 1 is the second step, reached from the 0 that quest 6 was held with.
    EXPECT_EQ(running.front()->GetActionProcess(), 1);
    EXPECT_TRUE(running.front()->IsAutoExec());
    EXPECT_TRUE(started.empty()) << "the collect quest's second step is no jump";
    Rearm();

    // An item use reports the first quest that waits for that item, once: its executor reports and
    // ends, the others stand.
    Say(N::USE_ITEM_SUCCESS, std::int32_t{301});
    // Item 302 is in no row's para1, so this second use must change nothing. The 301 before it
    // matches both 25 and 26 and ends 25 alone, while 24 waits for 300.
    Say(N::USE_ITEM_SUCCESS, std::int32_t{302});
    EXPECT_EQ(NewTaskFinishCondi::Find(25), nullptr);
    EXPECT_NE(NewTaskFinishCondi::Find(24), nullptr);
    EXPECT_NE(NewTaskFinishCondi::Find(26), nullptr);
    EXPECT_EQ(Advanced(), std::vector<std::int32_t>{25});
}

// The resume needs two things at once: an executor flagged for automatic execution and the same
// quest among the accepted ones. With 30 and 31 held and 31 flagged, 31 starts although 30 is held
// first; with just 30 held, the flag on 31 starts nothing; with 31 held and no flag set, nothing
// starts either.
TEST_F(MainCenterTest, ABattleEndResumesTheAutomaticQuestOnlyWhileItIsAccepted) {
    WriteTables({{"NewTask", JumpRow(30) + JumpRow(31)}});
    struct Case {
        std::vector<std::int32_t> accepted;
        std::optional<std::int32_t> running;
        std::vector<Start> started;
    };
    for (const Case& c :
         {Case{{30, 31}, 31, {{31, true}}}, Case{{30}, 31, {}}, Case{{31}, std::nullopt, {}}}) {
        std::vector<Held> tasks;
        for (const std::int32_t id : c.accepted) tasks.push_back({id, true, 0});
        Hold(tasks);
        // The running quest's executor is flagged for automatic execution, held or not.
        if (c.running) NewTaskFinishCondi::Get(*c.running)->UpdateAutoExec(true);
        // Emptied after the setup, so that a start caused by holding the quests or setting the
        // flag is not taken for an answer to the battle's end.
        started.clear();
        Say(N::ROLE_BATTLEFINISH);
        EXPECT_EQ(started, c.started);
    }
}

TEST_F(MainCenterTest, AFinishedStoryResumesAndAReconnectForgetsTheTeamAndTheNpcVoices) {
    SeatTeam(Team{5, true});
    // The cache is a static member, so it outlives any one scene. Seeding an entry gives the
    // emptiness check after the reconnect something to prove.
    SceneController::S_NpcVoiceTimeCache["npc_hello"] = 3;
    Say(N::STORY_PLAY_FINISHED);
    EXPECT_EQ(CountOf(N::RESUME_TASK_AUTOEXEC), 1);
    Say(N::RESET_PROXYDATA_BY_RECONNECT);
    EXPECT_EQ(TeamProxy::Current()->GetMyTeam(), nullptr) << "the team model forgets the team";
    EXPECT_TRUE(SceneController::S_NpcVoiceTimeCache.empty());
}

TEST_F(MainCenterTest, QuestNpcsShowOutsideCutscenesAndTheFashionViewAndAnEscortHidesItsOwn) {
    // NPC lists are split at "|". The "x" in 41's list is not a number and must be passed over
    // without losing the 504 behind it. Quest 42 has the same condition as 41 and differs in its
    // NPC and its step.
    WriteTables({{"NewTask", R"(<R id="40" showNpcList="501|502" taskCondition="729" para3=""/>)"
                             R"(<R id="41" showNpcList="" taskCondition="745" para3="503|x|504"/>)"
                             R"(<R id="42" showNpcList="" taskCondition="745" para3="505"/>)"}});
    SceneController& scene = *SceneController::instance();
    std::map<std::int32_t, NPC*> npcs;
    for (const std::int32_t id : {501, 502, 503, 504, 505}) {
        NPC& npc = host::GameObject::Create("npc" + std::to_string(id)).AddComponent<NPC>();
        npc.characterVo = std::make_shared<CharacterVo>();
        // The character id (5010 for template 501) is kept apart from the template id, so code
        // that looked an NPC up by the wrong one would find nothing.
        npc.characterVo->id = id * 10;
        npc.characterVo->type = 2;
        npc.characterVo->monsterTemplateId = id;
        scene.addCharacter(npc);
        npcs[id] = &npc;
    }
    bool cutscene = false;
    bool dress = false;
    // Both seams read the locals by reference, so the loop changes their answers by plain
    // assignment.
    seams.Set(SharedFactsSeams::Instance().isPlayingCG, [&cutscene] { return cutscene; });
    seams.Set(MainCenterSeams::Instance().isDressViewOpen, [&dress] { return dress; });
    // The escort of 41 has begun (step 1); that of 42 has not.
    Hold({{40, true, 0}, {41, true, 1}, {42, true, 0}});
    struct Case {
        bool cutscene, dress, photo;
        std::map<std::int32_t, bool> visible;
    };
    // The rows go from hidden to shown and back to hidden for 501 and 502, so a change is seen in
    // both directions. 503 and 504 stay hidden throughout because their escort has begun, and 505
    // stays visible throughout because its escort is still at step 0 and no showNpcList names it.
    for (const Case& c :
         {Case{true, false, false, {{501, false}, {502, false}, {503, false}, {504, false}, {505, true}}},
          Case{false, false, true, {{501, false}, {502, false}, {503, false}, {504, false}, {505, true}}},
          Case{false, false, false, {{501, true}, {502, true}, {503, false}, {504, false}, {505, true}}},
          Case{false, true, false, {{501, false}, {502, false}, {503, false}, {504, false}, {505, true}}}}) {
        cutscene = c.cutscene;
        dress = c.dress;
        // The photo panel's own flag, as an open panel holds it.
        TakePhotoPanel::IsActive = c.photo;
        Say(N::UpdateSceneNpcVisState);
        for (const auto& [id, visible] : c.visible)
            EXPECT_EQ(npcs[id]->visibel, visible)
                << id << " cutscene " << c.cutscene << " dress " << c.dress << " photo " << c.photo;
    }
    // The flag is static and would leak into later tests. The loop has expectations but no
    // assertions, so a failed check still reaches this line.
    TakePhotoPanel::IsActive = false;
}

TEST_F(MainCenterTest, AnArrivalAfterAMatchOffersToMatchAgainAndOkStartsTheMatchesThatEnded) {
    WriteTables({{"SystemParam", ""}});
    std::optional<MainCenterSeams::ContinuedMatching> flags;
    int arena = 0;
    int battlefield = 0;
    MainCenterSeams& models = MainCenterSeams::Instance();
    // Taking the flags leaves a default value behind, so a second read during the same arrival
    // finds no match to continue.
    seams.Set(models.takeContinuedMatching,
              [&flags] { return std::exchange(flags, MainCenterSeams::ContinuedMatching{}); });
    seams.Set(models.requestArenaBeginMatch, [&arena] { ++arena; });
    seams.Set(models.requestMingGuangBeginMatch, [&battlefield] { ++battlefield; });
    struct Case {
        bool ssd, hszd;
        bool dialog;
        int arena, battlefield;
    };
    // The first flag leads to the arena request and the second to the battlefield request. With
    // both set there is still one dialog, and its single OK sends both: {true, true} gives 1 and
    // 1.
    for (const Case& c :
         {Case{false, false, false, 0, 0}, Case{true, false, true, 1, 0}, Case{true, true, true, 1, 1}}) {
        // Closes what the previous row may have left open and lets frames pass, so that
        // DialogShown() speaks of this row's arrival.
        MessageBox::Hide();
        Frames(5);
        arena = battlefield = 0;
        // Set before the arrival, which is when the flags are taken.
        flags = MainCenterSeams::ContinuedMatching{c.ssd, c.hszd};
        Arrive(Scene(1001));
        Frames(5);
        EXPECT_EQ(DialogShown(), c.dialog);
        if (DialogShown()) ClickDialog("BG/BtnOK");
        EXPECT_EQ(arena, c.arena);
        EXPECT_EQ(battlefield, c.battlefield);
    }
}

}  // namespace
}  // namespace center_test
