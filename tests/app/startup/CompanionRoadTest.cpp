// The companions through the client as the executable builds it against the realm's companion desk
// on 127.0.0.1: once the HUD's role widget is bound it asks for the list, the companion in battle
// and the dead list; the model then holds the four companions in display order, the one in battle
// and the dead one's count-down, whose end asks the realm for its revival. A lock, battle or rest
// and a rename go over the wire and come back into the model; a refused rename tips its key.

#include "ClientWorldRoad.h"

#include <chrono>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/clock/GameApp.h"
#include "features/companions/model/TovanProxy.h"
#include "realm/companions/CompanionDesk.h"
#include "ui/preview/RenderTextureKit.h"

namespace world_road {
namespace {

class CompanionRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        // The executable's screens keep the kit whose frame runs the models' per-frame work.
        host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
        engine->Scenes().DontDestroyOnLoad(kit);
        kit.AddComponent<RenderTextureKit>();
        companions.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] {
            const TovanProxy* model = TovanProxy::Current();
            return model && model->tovanVOList.size() == 4 && model->curFightingTovan &&
                   !model->tovanDeadInfoList.empty();
        })) << AllSaid();
    }
    static TovanProxy& Model() { return *TovanProxy::Current(); }
    // Plays the game clock on in fifth-second steps. Each heartbeat gets its answer before the clock
    // goes further, as it would in real seconds; otherwise a loaded machine's realm answers too late
    // and the client closes the connection for five heartbeats unanswered.
    void PlayOn(double seconds) {
        for (double played = 0; played < seconds; played += 0.2) {
            Frame(0.2);
            const auto deadline = std::chrono::steady_clock::now() + kPatience;
            while (GameApp::pingCount.load() > 0 && std::chrono::steady_clock::now() < deadline) Frame(0.0);
        }
    }
    bool Asked(std::int32_t commandId, std::int64_t id) const {
        for (const realm::CompanionDesk::Request& request : companions.Requests())
            if (request.commandId == commandId && request.id == id) return true;
        return false;
    }

    realm::CompanionDesk companions;
};

TEST_F(CompanionRoad, TheRoleWidgetFillsTheModelAndTheDeadCompanionIsRevivedWhenItsTimeIsUp) {
    std::vector<std::int32_t> asked;
    for (const realm::CompanionDesk::Request& request : companions.Requests())
        asked.push_back(request.commandId);
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(std::vector<std::int32_t>(asked.begin(), asked.begin() + 3),
              (std::vector<std::int32_t>{19102, 19121, 19124}));

    std::vector<std::int64_t> shown;
    for (const auto& vo : Model().GetSortTovanVOListData()) shown.push_back(vo->id);
    EXPECT_EQ(shown, (std::vector<std::int64_t>{5001, 5002, 5003, 5004}));
    EXPECT_EQ(Model().curFightingTovan->id, 5001);
    EXPECT_EQ(Model().curFightingTovan->sceneHeroId, 7101);
    const TovanProxy::Tovan dead = Model().GetTovanVO(5002);
    ASSERT_NE(dead, nullptr);
    EXPECT_GT(dead->GetDeadTime(), 25);

    // Thirty seconds on the game clock later (forty are played) the model asks for the revival, and the
    // realm's 19122 with 0 seconds clears the record.
    PlayOn(40.0);
    ASSERT_TRUE(FramesUntil([&] { return Asked(19123, 5002); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([] { return Model().tovanDeadInfoList.empty(); })) << AllSaid();
    EXPECT_EQ(dead->GetDeadTime(), 0);
}

TEST_F(CompanionRoad, LockBattleAndRenameComeBackIntoTheModelAndARefusalTips) {
    Model().RequestHeroLock(5004);
    Model().RequestHeroSetIsFight(5004);
    Model().RequestHeroChangeName(5004, "云中鹤");
    ASSERT_TRUE(FramesUntil([] {
        const TovanProxy::Tovan vo = Model().GetTovanVO(5004);
        return vo && vo->name == "云中鹤" && Model().curFightingTovan && Model().curFightingTovan->id == 5004;
    })) << AllSaid();
    EXPECT_EQ(Model().GetTovanVO(5004)->isLock, 1);
    EXPECT_EQ(Model().GetTovanVO(5004)->isFight, 1);
    EXPECT_EQ(Model().GetTovanVO(5001)->isFight, 0) << "one companion fights at a time";

    companions.RefuseNext(19112, 3);
    Model().RequestHeroChangeName(5004, "小鹤");
    ASSERT_TRUE(FramesUntil([] {
        for (const std::string& tip : Tips())
            if (tip == LocalizationText::GetText("Tovan_mztc")) return true;
        return false;
    })) << AllSaid();
    EXPECT_EQ(Model().GetTovanVO(5004)->name, "云中鹤");
}

TEST_F(CompanionRoad, TheCompanionInBattleKeepsItsPassiveSkillsWhenTheBattleInfoFollowsTheList) {
    // The battle info comes after the list and carries the passive skills again: it must not
    // empty them.
    ASSERT_TRUE(FramesUntil([&] { return Asked(19121, 0); })) << AllSaid();
    ASSERT_EQ(Model().curFightingTovan->id, 5001);
    EXPECT_EQ(Model().curFightingTovan->skillListB, (std::vector<std::int32_t>{3001, 3003}));
    EXPECT_EQ(Model().GetTovanVO(5001)->skillListB, (std::vector<std::int32_t>{3001, 3003}));
    EXPECT_TRUE(Model().GetTovanVO(5002)->skillListB.empty());
}

TEST_F(CompanionRoad, AStudyAndARebirthComeBackIntoTheModelAndARefusedStudyLeavesTheSkills) {
    Model().RequestTovanLearnPassiveSkill(5003, 12, {});
    Model().RequestTovanRebirth(5003);
    ASSERT_TRUE(FramesUntil([] {
        const TovanProxy::Tovan vo = Model().GetTovanVO(5003);
        return vo && vo->rebirthCount == 1 && !vo->skillListB.empty();
    })) << AllSaid();
    EXPECT_EQ(Model().GetTovanVO(5003)->skillListB, (std::vector<std::int32_t>{12}));
    EXPECT_EQ(Model().GetTovanVO(5003)->lv, 60) << "the level is kept";

    // A refusal carries no record: the model keeps the skills.
    companions.RefuseNext(19131, 4);
    Model().RequestTovanLearnPassiveSkill(5003, 13, {12});
    Model().RequestHeroLock(5003);
    // 5003 starts locked; the lock reply comes after the refusal.
    ASSERT_TRUE(FramesUntil([] { return Model().GetTovanVO(5003)->isLock == 0; })) << AllSaid();
    EXPECT_EQ(Model().GetTovanVO(5003)->skillListB, (std::vector<std::int32_t>{12}));
}

}  // namespace
}  // namespace world_road
