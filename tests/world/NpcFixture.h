#pragma once

#include <string>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "tests/world/headbar/SaidLines.h"
#include "tests/world/SpawnFixture.h"
#include "world/NpcSeams.h"
#include "world/characters/Hero.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneController.h"

// The spawn test's map and tables with a scene controller whose hero stands at a point, and the
// lines said over heads, read from the real bubbles of the bars this fixture hangs.
class NpcTest : public SpawnTest {
protected:
    NpcTest() {
        SceneController::curUid = scene.hero;
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
        engine.AddFrameCallback([this] { said.Poll(); });
    }
    ~NpcTest() override {
        NpcSeams::ResetForTests();
        SceneController::ResetForTests();
    }

    Hero& MakeHero(glm::vec3 at) {
        Hero& made = Make<Hero>(RoleType::PLAYER, at, scene.hero);
        controller->setHero(&made);
        return made;
    }

    // The character's head bar, as its creation would hang it, its bubble watched.
    void GiveHeadBar(Character& character) {
        character.characterInfoBar = &host::GameObject::Create("bar");
        said.Watch(character.characterInfoBar->AddComponent<CharacterInfoBar>());
    }

    // Frames of 0.1 s until the frame counter is a multiple of n (at least one frame).
    void FramesToMultipleOf(int n) {
        do {
            Frame();
        } while (engine.Time().frameCount % n != 0);
    }

    SceneController* controller = nullptr;
    SaidLines said;
};
