#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/MessagerMgr.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/anim/Animator.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "tests/world/PlayerFixture.h"
#include "world/WorldCombatSeams.h"
#include "world/characters/AniVoidEvent.h"
#include "world/characters/CharacterEvent.h"
#include "world/characters/Knight.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"
#include "world/characters/WeddingCarEvent.h"

namespace {

host::AnimationEvent Event(float time, std::string name, std::string text = "", int number = 0) {
    host::AnimationEvent event;
    event.time = time;
    event.functionName = std::move(name);
    event.stringParameter = std::move(text);
    event.intParameter = number;
    return event;
}

// What the cutscene controller hears on the world's bus.
struct StoryEar {
    StoryEar() {
        for (const char* name : {"STORY_QTE", "STORY_NEXT"})
            MessagerMgr::getInstance().addMessageLister(this, name, MsgHandler::Of<&StoryEar::OnQte>(this));
    }
    ~StoryEar() { MessagerMgr::resetInstance(); }
    void OnQte(const std::any&, const MsgArgs* args) {
        std::string line = "message";
        if (args) {
            for (const std::any& value : args->paramList)
                line += " " + std::to_string(std::any_cast<int>(value));
        }
        heard.push_back(line);
    }
    std::vector<std::string> heard;
};

class CharacterEventTest : public PlayerWorld {
protected:
    void TearDown() override {
        WorldCombatSeams::ResetForTests();
        PlayerWorld::TearDown();
    }
    // A model of the world fixtures (its animator plays its first clip from the start).
    static host::GameObject& FixtureModel(const std::string& name) {
        std::string error;
        auto model = host::ModelTemplate::Parse(FixtureText("world/" + name + ".json"), error);
        EXPECT_TRUE(model) << error;
        return model ? model->Instantiate() : host::GameObject::Create(name);
    }
    // A model whose one clip carries the events, played by an animator.
    static host::GameObject& ModelWithClip(std::vector<host::AnimationEvent> events,
                                           const std::string& name = "Model") {
        host::GameObject& model = host::GameObject::Create(name);
        auto controller = std::make_shared<host::AnimatorController>();
        controller->states.push_back({"Act", 2.0f, false, "", std::move(events), {}});
        model.AddComponent<host::Animator>().SetRuntimeController(controller);
        return model;
    }
};

// The clip events of a fighting model by name: the combat event goes to the running action through
// the combat seam (dropped while it is empty), the cutscene ones become cutscene messages only
// while a cutscene plays, and the camera and trail events do nothing.
TEST_F(CharacterEventTest, ClipEventsReachTheActionAndTheCutsceneByName) {
    struct Case {
        const char* what;
        bool cutscene, combat;
        std::vector<std::string> heard, paths;
        int actions;
    };
    for (const Case& c : {Case{"outside a cutscene, no combat", false, false, {}, {}, 0},
                          Case{"outside a cutscene, with combat", false, true, {}, {}, 1},
                          Case{"in a cutscene", true, true, {"message", "message 3"}, {"Cam01"}, 1}}) {
        SCOPED_TRACE(c.what);
        StoryEar ear;
        std::vector<std::string> paths;
        WorldSeams& world = WorldSeams::Instance();
        seams.Set(SharedFactsSeams::Instance().isPlayingCG, [c] { return c.cutscene; });
        seams.Set(world.playCameraPath, [&paths](const std::string& name) { paths.push_back(name); });
        int actions = 0;
        Player& player = MakePlayer(77);
        if (c.combat) {
            seams.Set(WorldCombatSeams::Instance().processActionEvent,
                      [&](Character& who, const host::AnimationEvent& event) {
                          EXPECT_EQ(&who, &player);
                          EXPECT_EQ(event.stringParameter, "hit1");
                          EXPECT_FLOAT_EQ(event.floatParameter, 0.5f);
                          EXPECT_EQ(event.intParameter, 2);
                          ++actions;
                      });
        }
        // Its clip: cameraPath "finished" and "Cam01", storyQte 3, a combat event, zoomIn, showTrail.
        host::GameObject& model = FixtureModel("ActorClips");
        CharacterEvent::attachTo(player, model);
        ASSERT_NE(model.GetComponent<CharacterEvent>(), nullptr);
        Frames(30);
        EXPECT_EQ(ear.heard, c.heard);
        EXPECT_EQ(paths, c.paths);
        EXPECT_EQ(actions, c.actions);
        host::Engine::Destroy(model);
        player.dispose();
        Frame();
        WorldCombatSeams::ResetForTests();
        seams.Set(WorldSeams::Instance().playCameraPath, nullptr);
    }
}

// Players, monsters, knights and cutscene actors take clip events; other characters do not, and a
// model keeps the one receiver it has.
TEST_F(CharacterEventTest, TheReceiverGoesOnTheModelsOfActingCharacters) {
    struct Case {
        const char* what;
        Character* character;
        bool receives;
    };
    auto make = [](auto& object, int type) -> Character& {
        auto& character = object;
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = 90 + type;
        character.characterVo->type = type;
        return character;
    };
    Player& player = MakePlayer(77);
    Character& monster = make(host::GameObject::Create("m").AddComponent<Monster>(), RoleType::MONSTER);
    Character& knight = make(host::GameObject::Create("k").AddComponent<Knight>(), RoleType::KNIGHT);
    Character& actor = make(host::GameObject::Create("a").AddComponent<Character>(), RoleType::STORY_ROLE);
    Character& npc = make(host::GameObject::Create("n").AddComponent<NPC>(), RoleType::NPC);
    for (const Case& c :
         {Case{"player", &player, true}, Case{"monster", &monster, true}, Case{"knight", &knight, true},
          Case{"cutscene actor", &actor, true}, Case{"npc", &npc, false}}) {
        host::GameObject& model = host::GameObject::Create("Model");
        CharacterEvent::attachTo(*c.character, model);
        CharacterEvent::attachTo(*c.character, model);
        const auto receivers = model.GetComponents<CharacterEvent>();
        EXPECT_EQ(receivers.size(), c.receives ? 1u : 0u) << c.what;
        if (c.receives) {
            EXPECT_EQ(receivers.front()->character(), c.character) << c.what;
        }
    }
    // The model a player is dressed in gets it on the way.
    host::GameObject& body = Body();
    player.addModelObj(body, player.Trans().Position(), player.Trans().EulerAngles(), false);
    ASSERT_NE(body.GetComponent<CharacterEvent>(), nullptr);
    EXPECT_EQ(body.GetComponent<CharacterEvent>()->character(), &player);
}

TEST_F(CharacterEventTest, APreviewModelSwallowsCombatEvents) {
    int actions = 0;
    seams.Set(WorldCombatSeams::Instance().processActionEvent,
              [&actions](Character&, const host::AnimationEvent&) { ++actions; });
    host::GameObject& model = ModelWithClip({Event(0.1f, "actionEventHandler", "hit1")});
    model.AddComponent<AniVoidEvent>();
    Frames(10);
    EXPECT_EQ(actions, 0);
}

// The parade's flowers: the first pass only loads them; later passes play them at the right hand,
// or, on a model without the hand bone, at the model itself (the missing bone logged once).
class WeddingFlowersTest : public CharacterEventTest {
protected:
    void SetUp() override {
        CharacterEventTest::SetUp();
        BundleOf("effect_bundle_sahua_tx01.bundle",
                 {{"Effect/sahua_tx01.json", R"({"name": "Flowers", "children": [{"name": "Burst"}]})"}});
        BundleOf("effect_bundle_sahua_tx02.bundle", {{"Effect/sahua_tx02.json", R"({"name": "Petals"})"}});
    }
    // A procession model of the fixtures at (4, 0, 4): its hand bone 1.5 up and 0.5 along +x, or
    // none.
    host::GameObject& Girl(bool hand) {
        host::GameObject& model = FixtureModel(hand ? "WeddingGirl" : "WeddingGirlNoHand");
        model.GetTransform().SetPosition({4, 0, 4});
        return model;
    }
    int MissingBoneLines() const {
        int count = 0;
        for (const std::string& line : logged) count += line.find("no hand bone") != std::string::npos;
        return count;
    }
};

TEST_F(WeddingFlowersTest, TheFirstPassLoadsAndLaterPassesPlayAtTheHandOrTheModel) {
    struct Case {
        const char* what;
        bool hand;
        glm::vec3 at;
        int missingLines;
    };
    for (const Case& c :
         {Case{"with the hand bone", true, {4.5f, 1.5f, 4}, 0}, Case{"without it", false, {4, 0, 4}, 1}}) {
        SCOPED_TRACE(c.what);
        logged.clear();
        host::GameObject& girl = Girl(c.hand);
        auto& flowers = girl.AddComponent<WeddingCarEvent>();
        flowers.playEffect();
        EXPECT_FALSE(flowers.objEffect) << "on its way";
        Frames(5);
        ASSERT_TRUE(flowers.objEffect);
        EXPECT_FALSE(flowers.objEffect->ActiveSelf()) << "the first pass shows nothing";
        EXPECT_EQ(static_cast<bool>(flowers.parent), c.hand);
        for (int pass = 0; pass < 2; ++pass) {
            flowers.playEffect();
            EXPECT_TRUE(flowers.objEffect->ActiveSelf());
            const glm::vec3 shown = flowers.objEffect->GetTransform().Position();
            EXPECT_NEAR(glm::length(shown - c.at), 0, 1e-4f) << "pass " << pass;
            EXPECT_EQ(flowers.objEffect->Parent(), nullptr) << "the flowers stay where they were thrown";
        }
        EXPECT_EQ(MissingBoneLines(), c.missingLines);
        // The second kind hangs on the hand when there is one.
        flowers.loadEffect2();
        Frames(5);
        ASSERT_TRUE(flowers.objEffect2);
        EXPECT_TRUE(flowers.objEffect2->ActiveSelf());
        EXPECT_EQ(flowers.objEffect2->Parent() != nullptr, c.hand);
        host::Engine::Destroy(girl);
        Frame();
    }
}

}  // namespace
