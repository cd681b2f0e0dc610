#pragma once

#include <string>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "tests/world/SpawnFixture.h"
#include "world/NpcSeams.h"
#include "world/characters/Hero.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneController.h"

// The spawn test's map and tables with a scene controller whose hero stands at a point, and the
// chat bubbles said over heads (a bubble "shows" while the test says so).
class NpcTest : public SpawnTest {
protected:
    struct Said {
        std::string line;
        float seconds;
        float headOffset;
    };

    NpcTest() {
        SceneController::curUid = scene.hero;
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
        NpcSeams& sources = NpcSeams::Instance();
        seams.Set(sources.showChatMsg,
                  [this](Character&, const std::string& line, float seconds, float offset) {
                      said.push_back({line, seconds, offset});
                  });
        seams.Set(sources.isChatShowing, [this](Character&) { return bubbleShows; });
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

    // The character's head bar, as its creation would hang it.
    static void GiveHeadBar(Character& character) {
        character.characterInfoBar = &host::GameObject::Create("bar");
        character.characterInfoBar->AddComponent<CharacterInfoBar>();
    }

    // Frames of 0.1 s until the frame counter is a multiple of n (at least one frame).
    void FramesToMultipleOf(int n) {
        do {
            Frame();
        } while (engine.Time().frameCount % n != 0);
    }

    SceneController* controller = nullptr;
    std::vector<Said> said;
    bool bubbleShows = false;
};
