#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "role/screens/RoleScreensFixture.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace hud_test {

// The screens' engine and root with the HUD template built on the game layer, and a scene with a
// hero whose record the test sets.
class HudWidgetTest : public role_screens_test::RoleScreensTest {
protected:
    void TearDown() override {
        SceneController::curScenePo.reset();
        SceneController::isInDungeon = false;
        role_screens_test::RoleScreensTest::TearDown();
    }

    // The HUD template under the game layer; the widget components must be registered first.
    host::GameObject& BuildHud() {
        std::shared_ptr<const host::Template> made =
            host::Resources::Instance().LoadTemplate("UI/MainUI/MainUIPrefab");
        EXPECT_NE(made, nullptr);
        host::GameObject& hud = made->Instantiate(host::GameObject::Find("UIRoot/CanvasLayers/Game"));
        host::Template::StripClone(hud);
        return hud;
    }

    // A scene controller and its hero with the given battle HP.
    CharacterVo& MakeHero(int hp, int hpMax) {
        host::GameObject& scene = host::GameObject::Create("SceneController");
        SceneController& controller = scene.AddComponent<SceneController>();
        host::GameObject& object = host::GameObject::Create("hero");
        Hero& hero = object.AddComponent<Hero>();
        hero.characterVo = std::make_shared<CharacterVo>();
        hero.characterVo->batHp = hp;
        hero.characterVo->batHpMax = hpMax;
        controller.setHero(&hero);
        return *hero.characterVo;
    }

    static bool Active(host::GameObject& root, const std::string& path) {
        host::GameObject* object = root.FindChild(path);
        return object && object->ActiveSelf();
    }
    static std::string TextAt(host::GameObject& root, const std::string& path) {
        host::GameObject* object = root.FindChild(path);
        host::Text* text = object ? object->GetComponent<host::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static host::Image* ImageAt(host::GameObject& root, const std::string& path) {
        host::GameObject* object = root.FindChild(path);
        return object ? object->GetComponent<host::Image>() : nullptr;
    }
    // Every name the ear heard, in order.
    std::vector<std::string> Heard() const { return facade->Names(); }
    // The bodies heard under a name.
    template <class T>
    std::vector<T> BodiesOf(const std::string& name) const {
        std::vector<T> bodies;
        for (const auto& heard : facade->heard)
            if (heard.name == name)
                if (const T* body = std::any_cast<T>(&heard.body)) bodies.push_back(*body);
        return bodies;
    }
    int CountOf(const std::string& name) const {
        int count = 0;
        for (const auto& heard : facade->heard) count += heard.name == name;
        return count;
    }
};

}  // namespace hud_test
