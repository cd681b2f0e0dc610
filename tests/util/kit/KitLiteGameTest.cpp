// The kit's helpers that reach the game's data and its neighbours: item names, grey images, task
// clicks and the animators of models.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NotificationCapture.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewTaskPo.h"
#include "core/seam/SeamOverride.h"
#include "host/anim/Animator.h"
#include "host/bundle/BundleRegistry.h"
#include "host/log/Log.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"
#include "util/kit/IAniCtrlCharacter.h"
#include "util/kit/ITriggerTask.h"
#include "util/kit/KitLite.h"
#include "util/kit/KitLiteSeams.h"

namespace {

namespace fs = std::filesystem;
using N = NotificationConstant;

// Gives each test an engine on a manual clock, a set of seam overrides and a record of the log
// messages. The kit reaches its neighbours through seams, so a test that installs none sees how
// the kit acts without them. Shared state is reset both before and after a test, so neither an
// earlier test nor this one leaks into the next.
class KitLiteGame : public ::testing::Test {
protected:
    void SetUp() override {
        TestReset::All();
        host::Resources::ResetForTests();
        host::Log::ResetForTests();
        // The listener is added after the log's reset, so the record starts empty and holds what
        // the test itself causes. It keeps the message and drops the stack and type.
        logSubscription = host::Log::Subscribe([this](const std::string& message, const std::string&,
                                                      host::LogType) { logs.push_back(message); });
    }
    void TearDown() override {
        // Some tests switch this on to see debug messages, so it is switched off here for the
        // tests that follow.
        DebugUtil::isDebug = false;
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        // The path is empty unless the test called Tables, and then there is no folder to remove.
        if (!folder.empty()) test::RemoveTree(folder);
        host::Resources::ResetForTests();
        host::Log::ResetForTests();
        TestReset::All();
    }

    // Writes the given table rows into a fresh temporary folder that the kit's lookups then read.
    // A failed ASSERT in here ends this helper and marks the test as failed, but the test body
    // still goes on after the call.
    void Tables(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::string pattern = (fs::temp_directory_path() / "kit_lite_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // string holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // Stored before the rows are written, so TearDown removes the folder even if writing
        // fails.
        folder = pattern;
        host::BundleRegistry::SetFolder(folder);
        std::string error;
        ASSERT_TRUE(WriteNormalTableRows(rows, error)) << error;
    }

    // Declared before the engine, which is built from it.
    host::ManualClock clock;
    host::Engine engine{clock};
    SeamOverride seams;
    fs::path folder;
    std::vector<std::string> logs;
    int logSubscription = 0;
};

TEST_F(KitLiteGame, ItemNamesTakeTheRefineTitleOfOwnedEquipment) {
    Tables({{"Affinage", R"(<R id="1" affinageLevel="1" propertyRaise="100" name="精一"/>)"
                         R"(<R id="2" affinageLevel="2" propertyRaise="200" name="精二"/>)"
                         R"(<R id="3" affinageLevel="2" propertyRaise="300" name="又二"/>)"}});
    NewItemPo helmet;
    helmet.name = "铁盔";
    helmet.type = 2;
    // Copied from the helmet, so the item type is what decides between the two; the name just
    // tells the results apart.
    NewItemPo stone = helmet;
    stone.name = "宝石";
    stone.type = 12;
    ItemVO refined;
    refined.refineLv = 2;
    ItemVO plain;
    ItemVO beyond;
    beyond.refineLv = 9;
    struct Case {
        const NewItemPo* row;
        const ItemVO* owned;
        std::string name;
    };
    // A null first pointer stands for no item row and a null second one for an item that is not
    // owned. At refine level 2 both 精二 and 又二 fit, and the table's order decides; a level without
    // a row leaves the bare name.
    const Case cases[] = {
        {nullptr, &refined, ""},    {&helmet, &refined, "精二·铁盔"},  // the first row of the level
        {&helmet, nullptr, "铁盔"}, {&helmet, &plain, "铁盔"},
        {&helmet, &beyond, "铁盔"},  // no title for the level
        {&stone, &refined, "宝石"},  // not equipment
    };
    for (const Case& c : cases) EXPECT_EQ(KitLite::GetItemName(c.row, c.owned), c.name) << c.name;
}

// The trial arena's experience copy is the scene parameter 177 names, asked of the world.
TEST_F(KitLiteGame, TheExperienceCopyIsTheSceneOfParameter177) {
    Tables({{"SystemParam", R"(<R id="177" param="7020"/>)"}});
    // Holds what the world answers; an empty value means that it names no scene.
    std::optional<std::int32_t> scene;
    const struct {
        std::optional<std::int32_t> scene;
        bool copy;
    } cases[] = {{7020, true}, {7021, false}, {std::nullopt, false}};
    // Has to run before the seam below is set, since it checks the answer when nobody can tell the
    // scene.
    EXPECT_FALSE(KitLite::IsSSDExperienceCopy()) << "no world";
    // The lambda refers to the variable, so one installation serves the cases: the loop changes
    // the value and asks again.
    seams.Set(KitLiteSeams::Instance().currentSceneId, [&scene] { return scene; });
    for (const auto& c : cases) {
        scene = c.scene;
        EXPECT_EQ(KitLite::IsSSDExperienceCopy(), c.copy) << c.scene.value_or(-1);
    }
}

TEST_F(KitLiteGame, GreyImagesTakeTheBuiltInGreyMaterialAndGiveItBack) {
    host::GameObject& panel = host::GameObject::Create("Panel");
    host::Image& icon = host::GameObject::Create("Icon", &panel).AddComponent<host::Image>();
    host::GameObject& hidden = host::GameObject::Create("Hidden", &panel);
    host::Image& frame = host::GameObject::Create("Frame", &hidden).AddComponent<host::Image>();
    // Hides the second image through its parent, so reaching it takes a walk that includes
    // inactive children.
    hidden.SetActive(false);

    // Without the material, grey draws with the default one; it is looked for again next time.
    KitLite::SetGray(icon, true);
    EXPECT_TRUE(icon.material.name.empty());

    // Added only now, after the first attempt found nothing. The next call picks it up, which
    // shows that a failed lookup is not remembered.
    host::Resources::Instance().Add("SpriteDefaultGray", "shader=UI/Gray\n");
    KitLite::SetGrayAll(panel, true);
    EXPECT_EQ(icon.material.name, "SpriteDefaultGray");
    EXPECT_EQ(icon.material.shader, "UI/Gray");
    EXPECT_EQ(frame.material.name, "SpriteDefaultGray") << "inactive images too";
    EXPECT_EQ(icon.Describe(), "material=SpriteDefaultGray");

    // Loaded once and kept.
    host::Resources::ResetForTests();
    // Turning grey off gives both images the default material, the one with the empty name, again
    // including the image under the inactive parent.
    KitLite::SetImagesGray(panel, false);
    EXPECT_TRUE(icon.material.name.empty());
    EXPECT_TRUE(frame.material.name.empty());
    // The resource is no longer registered at this point, so grey can only come from the material
    // kept earlier.
    KitLite::SetImageGray(frame, true);
    EXPECT_EQ(frame.material.name, "SpriteDefaultGray");
}

// A task as the quest model would hand it over.
class Task final : public ITriggerTask {
public:
    // Takes just the values that the kit's decisions depend on here; the other answers below are
    // fixed.
    Task(std::int32_t id, std::int32_t type, std::string changeResource = "") : id_(id), type_(type) {
        row_.changeResource = std::move(changeResource);
    }
    std::int32_t GetID() const override { return id_; }
    std::int32_t GetTaskType() const override { return type_; }
    // Points into this object, so the row is valid only as long as the task lives. A null stands
    // for a task without a table row.
    const NewTaskPo* GetNewTaskPo() const override { return withRow ? &row_ : nullptr; }
    std::int32_t GetTriggerStatus() const override { return 1; }
    std::string GetConditionProcess() const override { return {}; }
    bool GetIsResetTaskType() const override { return false; }
    void SetIsResetTaskType(bool) override {}
    bool IsBelongToMode(std::int32_t) const override { return true; }
    // Public so that a test can take the row away after building the task.
    bool withRow = true;

private:
    std::int32_t id_;
    std::int32_t type_;
    NewTaskPo row_;
};

// The neighbours of a task click, each answering as the case says and noting what it was asked.
struct ClickWorld {
    bool parade = false;
    bool needRoad = false;
    std::optional<KitLiteSeams::TeamPlace> team;
    // One list shared by the seams, so a comparison checks the order of the calls across
    // neighbours as well as their arguments.
    std::vector<std::string> calls;

    // The lambdas hold this object's address, so it must stay in place and alive while the seams
    // can be called. They read the fields at call time, not at installation.
    void Install(SeamOverride& seams) {
        KitLiteSeams& kit = KitLiteSeams::Instance();
        seams.Set(kit.isMarryMajorCharacterDemenstrationCheck, [this](bool showTip) {
            // Noted with its argument, so a click that asked for the check without a tip would
            // fail the comparison.
            calls.push_back(showTip ? "parade check, tip" : "parade check");
            return parade;
        });
        seams.Set(kit.needAutoFindRoad, [this](std::int32_t taskId) {
            calls.push_back("road of " + std::to_string(taskId));
            return needRoad;
        });
        // Unlike its neighbours this one records nothing, so the expected call lists do not show
        // that the team was asked.
        seams.Set(kit.myTeamPlace, [this] { return team; });
        seams.Set(kit.showPopTip, [this](const std::string& text) { calls.push_back("tip " + text); });
        seams.Set(kit.startTriggerTaskItemImpl,
                  [this](ITriggerTask& task) { calls.push_back("start " + std::to_string(task.GetID())); });
        seams.Set(kit.clearInterruptedByStory, [this] { calls.push_back("clear interrupted"); });
    }
};

TEST_F(KitLiteGame, AClickedTaskStartsUnlessTheParadeItsTypeOrAFollowedCaptainStopsIt) {
    using Team = KitLiteSeams::TeamPlace;
    struct Case {
        const char* what;
        bool parade;
        std::int32_t type;
        bool needRoad;
        std::optional<Team> team;
        std::vector<std::string> calls;
        std::vector<std::string> heard;
    };
    // The full run of a click that is let through: the parade is checked, then the road, then the
    // task starts and the interruption mark is cleared.
    const std::vector<std::string> starts = {"parade check, tip", "road of 42", "start 42",
                                             "clear interrupted"};
    const std::vector<std::string> navigates = {N::CLOSE_NPCDIALOGPANEL, N::OnClick_Task_Navigation};
    // The checks go from first to last. A parade ends the click after its own check, and type 21
    // ends it before the road is asked. The two team flags are being captain and following: only a
    // follower who is not captain, on a task that needs a road, gets the tip. That click has
    // closed the dialog already, so one notification is heard. The last row has the same follower
    // but no need for a road, and starts.
    const Case cases[] = {
        {"the parade", true, 1, false, std::nullopt, {"parade check, tip"}, {}},
        {"type 21", false, 21, false, std::nullopt, {"parade check, tip"}, {}},
        {"following the captain",
         false,
         1,
         true,
         Team{false, true},
         {"parade check, tip", "road of 42", "tip Task_ncygsmswfcz"},
         {N::CLOSE_NPCDIALOGPANEL}},
        {"the captain", false, 1, true, Team{true, true}, starts, navigates},
        {"not following", false, 1, true, Team{false, false}, starts, navigates},
        {"no team", false, 1, true, std::nullopt, starts, navigates},
        {"no path-finding", false, 1, false, Team{false, true}, starts, navigates},
    };
    for (const Case& c : cases) {
        // New overrides, world and capture for each case, so calls and notifications start empty
        // every time.
        SeamOverride local;
        ClickWorld world{c.parade, c.needRoad, c.team, {}};
        world.Install(local);
        NotificationCapture facade({N::CLOSE_NPCDIALOGPANEL, N::OnClick_Task_Navigation});
        Task task(42, c.type);
        KitLite::StartTriggerTaskItemImplByManuallyClick(task);
        EXPECT_EQ(world.calls, c.calls) << c.what;
        std::vector<std::string> heard;
        for (const host::Notification& n : facade.Heard()) heard.push_back(n.Name());
        EXPECT_EQ(heard, c.heard) << c.what;
        if (heard.size() == 2) {
            // The body has to hold exactly a 32-bit integer; any_cast throws for another type,
            // even another integer type.
            EXPECT_EQ(std::any_cast<std::int32_t>(facade.Heard()[1].Body()), 42) << c.what;
        }
    }
}

TEST_F(KitLiteGame, AClickWithoutTheNeighboursClosesTheDialogAndNavigatesAndIsLoggedInDebug) {
    NotificationCapture facade({N::CLOSE_NPCDIALOGPANEL, N::OnClick_Task_Navigation});
    DebugUtil::isDebug = true;
    // Moves time to 1.5 s and steps once, so the debug line has a time that can be checked: 1.5,
    // then the task id 7.
    clock.Advance(1.5);
    engine.Step();
    Task task(7, 1);
    KitLite::StartTriggerTaskItemImplByManuallyClick(task);
    ASSERT_EQ(facade.Heard().size(), 2u);
    EXPECT_EQ(facade.Heard()[0].Name(), N::CLOSE_NPCDIALOGPANEL);
    EXPECT_EQ(facade.Heard()[1].Name(), N::OnClick_Task_Navigation);
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.front(), "##StartTriggerTaskItemImplByManuallyClick    1.5    7");

    // A chosen task only goes to the task model.
    std::vector<std::int32_t> started;
    // Installed after the click above, so the list holds what the direct call below starts and
    // nothing from the click.
    seams.Set(KitLiteSeams::Instance().startTriggerTaskItemImpl,
              [&started](ITriggerTask& chosen) { started.push_back(chosen.GetID()); });
    // Forgets the two notifications of the click; otherwise the last check could not tell that the
    // direct start sends none.
    facade.ClearHeard();
    KitLite::StartTriggerTaskItemImpl(task);
    EXPECT_EQ(started, std::vector<std::int32_t>{7});
    EXPECT_TRUE(facade.Heard().empty());
}

TEST_F(KitLiteGame, OnlyAMainLineTaskThatChangesTheModelIsACamouflage) {
    // The one task that meets all the conditions: type 1, a row, and a resource in that row. Each
    // of the other three lacks exactly one of them.
    Task disguise(1, 1, "160008");
    Task plain(2, 1);
    Task side(3, 2, "160008");
    Task rowless(4, 1, "160008");
    rowless.withRow = false;
    EXPECT_TRUE(KitLite::IsCamouflageMainLineTask(disguise));
    EXPECT_FALSE(KitLite::IsCamouflageMainLineTask(plain));
    EXPECT_FALSE(KitLite::IsCamouflageMainLineTask(side));
    EXPECT_FALSE(KitLite::IsCamouflageMainLineTask(rowless));
}

// An override delivered when the test says, as the resource manager's loads arrive.
struct OverrideLoads {
    // Keeps the requested ids for good, while the waiting list shrinks with each delivery.
    std::vector<std::int32_t> asked;
    std::vector<KitLiteSeams::OverrideArrived> waiting;

    void Install(SeamOverride& seams) {
        // Storing the callback instead of calling it leaves a gap between request and arrival, in
        // which a test can check that nothing happened yet or destroy the model.
        seams.Set(KitLiteSeams::Instance().loadAnimatorOverride,
                  [this](std::int32_t resId, KitLiteSeams::OverrideArrived arrived) {
                      asked.push_back(resId);
                      waiting.push_back(std::move(arrived));
                  });
    }
    // Answers the oldest request; an empty value means the load failed. At least one request must
    // be waiting, as front is undefined on an empty vector.
    void Deliver(std::optional<host::ModelTemplate::Override> clips) {
        auto arrived = waiting.front();
        // Taken off the list before it is called, so a callback that asks for another load finds
        // the list in order.
        waiting.erase(waiting.begin());
        arrived(std::move(clips));
    }
    static host::ModelTemplate::Override Clips() {
        host::ModelTemplate::Override clips;
        clips.name = "160003";
        // Replaces the idle clip with one of 2.5 s. The base controller's idle lasts 1 s, so the
        // length tells which one plays.
        clips.clips["idle"] = host::AnimationClip{"idle_emei", 2.5f, {}};
        return clips;
    }
};

// A model whose animator sits on an inactive child, as a preview model arrives.
host::Animator& ModelAnimator(host::GameObject& model) {
    host::GameObject& body = host::GameObject::Create("Body", &model);
    auto controller = std::make_shared<host::AnimatorController>();
    controller->name = "base";
    controller->states = {{"Run", 0.6f, true, "", {}}, {"idle", 1.0f, true, "", {}}};
    host::Animator& animator = body.AddComponent<host::Animator>();
    animator.SetRuntimeController(controller);
    // Switched off last, once the animator is in place. The tests then see whether the kit shows
    // it again.
    body.SetActive(false);
    return animator;
}

TEST_F(KitLiteGame, AModelTakesItsOverrideShowsItsAnimatorAndIdlesThenCallsBack) {
    OverrideLoads loads;
    loads.Install(seams);
    host::GameObject& model = host::GameObject::Create("Model");
    host::Animator& animator = ModelAnimator(model);
    int loaded = 0;
    KitLite::UpdateModelAniCtrl(model, 160003, [&loaded] { ++loaded; });
    EXPECT_EQ(loads.asked, std::vector<std::int32_t>{160003});
    EXPECT_EQ(loaded, 0) << "not before the override arrives";
    // Everything checked below results from this delivery: the new controller, the active body,
    // the idle state with its replaced clip and the single callback.
    loads.Deliver(OverrideLoads::Clips());
    EXPECT_EQ(loaded, 1);
    ASSERT_NE(animator.RuntimeController(), nullptr);
    EXPECT_EQ(animator.RuntimeController()->name, "160003");
    EXPECT_TRUE(animator.GetGameObject().ActiveSelf());
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("idle"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().length, 2.5f);

    // An override that does not load does nothing, nor does one for a model gone meanwhile.
    KitLite::UpdateModelAniCtrl(model, 160003, [&loaded] { ++loaded; });
    loads.Deliver(std::nullopt);
    host::GameObject& gone = host::GameObject::Create("Gone");
    ModelAnimator(gone);
    KitLite::UpdateModelAniCtrl(gone, 160003, [&loaded] { ++loaded; });
    // Destroyed between request and delivery, so the arriving override has to notice that its
    // model is gone. The count stays at 1 because neither this delivery nor the failed one before
    // it calls back.
    host::Engine::DestroyImmediate(gone);
    loads.Deliver(OverrideLoads::Clips());
    EXPECT_EQ(loaded, 1);
}

TEST_F(KitLiteGame, WithoutAResourceManagerAModelKeepsItsAnimatorAndIsLoadedAtOnce) {
    host::GameObject& model = host::GameObject::Create("Model");
    host::Animator& animator = ModelAnimator(model);
    int loaded = 0;
    KitLite::UpdateModelAniCtrl(model, 160001, [&loaded] { ++loaded; });
    // No load seam is set, so the callback runs within the call itself. This differs from a load
    // that fails, after which the callback does not run at all.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(animator.RuntimeController()->name, "base");
}

// A world character's kit side.
class DummyCharacter : public host::Component, public IAniCtrlCharacter {
public:
    std::int64_t batHp = 0;
    // Notes both callbacks in one list, so their order can be compared too.
    std::vector<std::string> calls;
    void DoChangeTrailEffect() override { calls.push_back("trail"); }
    std::int64_t GetBatHp() const override { return batHp; }
    void SetDieState() override { calls.push_back("die"); }
};

TEST_F(KitLiteGame, APlayersAnimatorTakesItsOverrideThenTheCharacterRefreshesAndLiesDownAtZeroHp) {
    OverrideLoads loads;
    loads.Install(seams);
    bool cutscene = false;
    // Reads the local variable at each call, so the loop can switch the cutscene on for a single
    // case.
    seams.Set(SharedFactsSeams::Instance().isPlayingCG, [&cutscene] { return cutscene; });
    struct Case {
        const char* what;
        std::int64_t hp;
        bool cutscene;
        std::vector<std::string> calls;
    };
    // Zero hp lays the character down, but not during a cutscene; the trail is refreshed in each
    // case, and before the fall.
    const Case cases[] = {
        {"dead", 0, false, {"trail", "die"}},
        {"alive", 120, false, {"trail"}},
        {"dead in a cutscene", 0, true, {"trail"}},
    };
    for (const Case& c : cases) {
        host::GameObject& player = host::GameObject::Create("Player");
        DummyCharacter& character = player.AddComponent<DummyCharacter>();
        character.batHp = c.hp;
        cutscene = c.cutscene;
        host::Animator& animator = ModelAnimator(player);
        KitLite::UpdatePlayerAniCtrl(animator, character, 160003);
        // The character must stay untouched until the override has arrived.
        EXPECT_TRUE(character.calls.empty()) << c.what;
        // Each round delivers its own single request, so the waiting list is empty again before
        // the next player asks.
        loads.Deliver(OverrideLoads::Clips());
        EXPECT_EQ(character.calls, c.calls) << c.what;
        EXPECT_EQ(animator.RuntimeController()->name, "160003") << c.what;
        EXPECT_TRUE(animator.GetGameObject().ActiveSelf()) << c.what;
    }
}

TEST_F(KitLiteGame, APlayersOverrideThatDoesNotLoadIsLogged) {
    OverrideLoads loads;
    loads.Install(seams);
    // Switched on before the call, because this test expects the failure message in the log.
    DebugUtil::isDebug = true;
    host::GameObject& player = host::GameObject::Create("Player");
    DummyCharacter& character = player.AddComponent<DummyCharacter>();
    host::Animator& animator = ModelAnimator(player);
    KitLite::UpdatePlayerAniCtrl(animator, character, 160005);
    loads.Deliver(std::nullopt);
    // Compares the whole record, so any further message would fail the test as well.
    EXPECT_EQ(logs, std::vector<std::string>{"玩家职业的动画控制器加载失败 resid:160005"});
    // After a failed load the character is not refreshed, the base controller stays and the body
    // remains hidden, which leaves the player as it was before the request.
    EXPECT_TRUE(character.calls.empty());
    EXPECT_EQ(animator.RuntimeController()->name, "base");
    EXPECT_FALSE(animator.GetGameObject().ActiveSelf());
}

}  // namespace
