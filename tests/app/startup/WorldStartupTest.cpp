// What start-up hands the world (the layer names, the template components), and the entries of the
// world's seams that the built subsystems fill when they register.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include "WorldStartup.h"
#include "base/singleton/TestReset.h"
#include "core/bus/MsgHandler.h"
#include "core/facade/ClassCatalog.h"
#include "core/facts/SharedFactsSeams.h"
#include "registry/RegisterAllClasses.h"

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Template.h"
#include "login/flow/UserProxy.h"
#include "role/RoleSeams.h"
#include "world/SceneSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneController.h"

namespace {

// Checks the world's start-up wiring on a bare engine with a manual clock, with no client or
// server running. Much of what is tested lives in process-wide singletons and static tables, so
// the fixture clears them before and after each test. Registration is left to each test, because
// one of them must first see a seam empty. The last test builds a scene by hand and follows a chat
// line from the scene controller to the speaker's head bar.
class WorldStartupTest : public testing::Test {
protected:
    void SetUp() override {
        Reset();
        engine = std::make_unique<host::Engine>(clock);
    }
    void TearDown() override {
        // The engine goes before the resets, so its objects are destroyed while the seams and
        // layer tables are still in place.
        engine.reset();
        Reset();
    }
    // Every subsystem registers, which fills the seams it provides.
    static void Register() {
        // The catalog lives only for this call. What the tests rely on is the side effect: the
        // seams filled during registration stay filled until Reset.
        ClassCatalog catalog;
        RegisterAllClasses(catalog);
    }
    // Each of these holds state shared by the whole process. A reset left out would let one test's
    // layers, components or seams show up in the next, and the check for an unfilled seam would
    // then depend on test order.
    static void Reset() {
        TestReset::All();
        host::Layers::ResetForTests();
        host::Template::ResetComponentsForTests();
        RoleSeams::ResetForTests();
        WorldSeams::ResetForTests();
        SceneSeams::ResetForTests();
    }
    // Declared before the engine, which is constructed on it, so the clock also outlives the
    // engine on destruction.
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
};

TEST_F(WorldStartupTest, TheLayersAndTemplateComponentsAreThere) {
    InstallWorldStartup();
    const struct {
        int layer;
        const char* name;
    } layers[] = {{8, "Nav"}, {10, "Character"}, {13, "Monster"}};
    // Checked in both directions, since a name could resolve to its number without the number
    // giving the name back.
    for (const auto& row : layers) {
        EXPECT_EQ(host::Layers::LayerToName(row.layer), row.name);
        EXPECT_EQ(host::Layers::NameToLayer(row.name), row.layer);
    }
    for (const char* type : {"MeshCollider", "BoxCollider", "CapsuleCollider", "Animator", "Transform"})
        EXPECT_TRUE(host::Template::HasComponent(type)) << type;
    // A second call changes nothing.
    InstallWorldStartup();
    EXPECT_EQ(host::Layers::LayerToName(8), "Nav");
}

TEST_F(WorldStartupTest, TheSeamsAnswerFromTheBuiltSubsystems) {
    SceneSeams& scene = SceneSeams::Instance();
    // Proves the seam starts empty, so that finding it filled afterwards can be credited to
    // Register.
    ASSERT_FALSE(SharedFactsSeams::Instance().isSelectRole.Filled());
    Register();

    ASSERT_TRUE(SharedFactsSeams::Instance().isSelectRole.Filled());
    // The flag is flipped both ways to show that the seam reads it at each call instead of keeping
    // the value from registration.
    UserProxy::isSelectRole = true;
    EXPECT_TRUE(SharedFactsSeams::SelectingRole());
    UserProxy::isSelectRole = false;
    EXPECT_FALSE(SharedFactsSeams::SelectingRole());
    // The cutscene player answers: no cutscene plays.
    ASSERT_TRUE(SharedFactsSeams::Instance().isPlayingCG.Filled());
    EXPECT_FALSE(SharedFactsSeams::PlayingCG());
    ASSERT_TRUE(scene.quality.Filled());
    // A filled seam may still have no answer: without a facade there are no settings to read, and
    // the result is nullopt rather than a default quality.
    EXPECT_EQ(scene.quality(), std::nullopt) << "no facade, no settings";

    // The role model's world part: without a map there is no hero, whatever curUid says.
    EXPECT_EQ(RoleSeams::HeroUid(), std::nullopt);
    // With no hero or character to act on, both setters report false, so a caller can tell that
    // nothing was changed.
    EXPECT_FALSE(RoleSeams::SetHeroBatHpMax(500));
    EXPECT_FALSE(RoleSeams::RenameCharacter(10001, "x"));
}

}  // namespace

namespace {

TEST_F(WorldStartupTest, APlayersChatLineReachesTheHeadBarAsTyped) {
    Register();
    SceneController& scene = host::GameObject::Create("SceneController").AddComponent<SceneController>();
    host::GameObject& object = host::GameObject::Create("speaker");
    Character& speaker = object.AddComponent<Character>();
    // The character gets its data and role id before it is added to the scene; the chat message
    // below names its speaker by that same id, 880001.
    speaker.characterVo = std::make_shared<CharacterVo>();
    speaker.characterVo->type = RoleType::NPC;
    speaker.characterVo->roleId = 880001;
    scene.addCharacter(speaker);
    host::GameObject& barObject = host::GameObject::Create("bar");
    CharacterInfoBar& bar = barObject.AddComponent<CharacterInfoBar>();
    // The link is made in both directions: the bar is given its character, and the character is
    // given the bar's object.
    bar.setCharacter(&speaker);
    speaker.characterInfoBar = &barObject;
    // Typed markup chosen to do harm if passed through raw: the closing tag would end the bubble's
    // own colour early, and the quad would be drawn as a picture.
    const std::string line = "hi</color><quad name=100/>";
    MsgArgs chat;
    chat.paramList.emplace_back(std::pair<std::int64_t, std::string>(880001, line));
    scene.receiveChat({}, &chat);
    // Only the outer colour tags are real markup. The typed line sits between them in escaped
    // form, so it shows as the characters the player entered.
    EXPECT_EQ(bar.txtChatMsg->text, "<color=#d1f4ff>" + host::RichText::Escape(line) + "</color>");
    // The crafted picture does not count as a big emoticon: the bubble keeps its background.
    EXPECT_TRUE(bar.chatMsgBg->GetGameObject().ActiveSelf());
}

}  // namespace
