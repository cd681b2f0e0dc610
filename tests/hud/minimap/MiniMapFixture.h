#pragma once

#include <memory>
#include <string>

#include "assets/ResourcesMgr.h"
#include "core/constants/NotificationConstant.h"
#include "hud/HudWidgetFixture.h"
#include "hud/minimap/MainUIMiniMapView.h"
#include "hud/minimap/MainUIMiniMapViewMediator.h"
#include "hud/minimap/MiniMapSeams.h"
#include "hud/minimap/SliceImage.h"
#include "role/RoleInfoProxy.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"
#include "world/characters/Robot.h"

namespace minimap_test {

using N = NotificationConstant;

// The scenes of the minimap's tests. In scene 500 the picture is 500 pixels square over a
// 250 x 250 world seen straight down, so that a world point (x, 0, z) lies at picture pixel
// (x + z, z - x + 250). Every row names every column: a table reads the columns of its first row.
inline constexpr const char* kScenes =
    R"(<R id="500" name="试炼场" type="1" pkType="0" miniMap="map500" miniMapX="500" miniMapZ="500" mapSize="250|250" miniMapBasePoint="0|0" miniMapStaff="0|0|0|0" lookDownAngle="90" funtionClose="0" hiddenButtonList=""/>)"
    R"(<R id="501" name="藏图" type="1" pkType="0" miniMap="map500" miniMapX="500" miniMapZ="500" mapSize="250|250" miniMapBasePoint="0|0" miniMapStaff="0|0|0|0" lookDownAngle="90" hiddenButtonList="3|10" funtionClose="0"/>)"
    R"(<R id="502" name="阵营场" type="6" pkType="2" miniMap="map500" miniMapX="500" miniMapZ="500" mapSize="250|250" miniMapBasePoint="0|0" miniMapStaff="0|0|0|0" lookDownAngle="90" funtionClose="0" hiddenButtonList=""/>)"
    R"(<R id="503" name="无图" type="1" pkType="0" miniMap="missing" miniMapX="400" miniMapZ="400" mapSize="200|200" miniMapBasePoint="0|0" miniMapStaff="0|0|0|0" lookDownAngle="90" funtionClose="0" hiddenButtonList=""/>)"
    R"(<R id="504" name="禁图" type="1" pkType="0" miniMap="map500" miniMapX="500" miniMapZ="500" mapSize="250|250" miniMapBasePoint="0|0" miniMapStaff="0|0|0|0" lookDownAngle="90" funtionClose="256" hiddenButtonList=""/>)"
    R"(<R id="505" name="战场" type="4" pkType="0" miniMap="map500" miniMapX="500" miniMapZ="500" mapSize="250|250" miniMapBasePoint="0|0" miniMapStaff="0|0|0|0" lookDownAngle="90" funtionClose="0" hiddenButtonList=""/>)";

inline constexpr const char* kMonsters =
    R"(<R id="9001" name="村长" monsterType="1" subType="2" CampType="0" miniMapIcon="mainicon_npc"/>)"
    R"(<R id="9002" name="狼" monsterType="2" subType="2" CampType="0" miniMapIcon="mainicon_monster"/>)"
    R"(<R id="9003" name="草药" monsterType="1" subType="2" CampType="1" miniMapIcon="mainicon_gather"/>)"
    R"(<R id="9004" name="石头" monsterType="1" subType="2" CampType="0" miniMapIcon="mainicon_gather"/>)"
    R"(<R id="9005" name="旗" monsterType="7" subType="2" CampType="0" miniMapIcon="mainicon_monster"/>)";

inline constexpr const char* kParams = R"(<R id="103" param="505"/>)";

// The HUD's minimap bound to its mediator, in scene 500 with the hero at the world's origin.
class MiniMapTest : public hud_test::HudWidgetTest {
protected:
    void SetUp() override {
        HudWidgetTest::SetUp();
        WriteTables({{"Scene", kScenes}, {"NewMonster", kMonsters}, {"SystemParam", kParams}});
        // The pictures of these scenes and of the fixture's as the resource manager holds them once
        // loaded; "missing" has none.
        for (const char* name : {"map500", "map_3101"}) {
            const std::string key = std::string(ResourcesMgr::SPRITE_BUNDLE_NAME_SUFFIX) + name;
            ResourcesMgr::getInstance().sprites[key] = host::Sprite{key, name};
        }
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<RoleInfoProxy>()); },
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<MainUIMiniMapViewMediator>());
                   },
                   {N::MAPVIEW_OPEN, N::OPEN_MGZD_MINI_MAP, N::GAME_ENVIRONMENT_VIEW_TIME_OPEN,
                    N::GANG_WARS_FINAL_OPEN_MINI_MAP_UI});
        mediator = facade->RetrieveMediator<MainUIMiniMapViewMediator>(MainUIMiniMapViewMediator::NAME);
        facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().camp = 1;
    }
    void TearDown() override {
        SceneController::loadingFinished = false;
        HudWidgetTest::TearDown();
    }

    void EnterScene(int id) {
        SceneController::curScenePo = *StaticDataManager::Instance().GetStaticData<ScenePo>(id);
    }

    // Scene 500, the hero at the origin, the HUD built and its minimap handed over.
    MainUIMiniMapView& Bind(int scene = 500) {
        EnterScene(scene);
        hero = &MakeHero(100, 100);
        hero->roleId = 7001;
        hero->camp = 1;
        hud = &BuildMiniMap();
        auto* view = hud->FindChild("RightTop")->GetComponent<MainUIMiniMapView>();
        EXPECT_NE(view, nullptr);
        Say(N::MAIN_UI_SHOW_MINI_MAP, host::Handle<MainUIMiniMapView>(view));
        return *view;
    }
    // The HUD's "RightTop" template as the HUD screen places it, under an object of its own.
    host::GameObject& BuildMiniMap() {
        host::GameObject& root =
            host::GameObject::Create("HUD", host::GameObject::Find("UIRoot/CanvasLayers/Game"));
        std::shared_ptr<const host::Template> made =
            host::Resources::Instance().LoadTemplate("UI/MainUI/RightTop");
        EXPECT_NE(made, nullptr);
        host::Template::StripClone(made->Instantiate(&root));
        return root;
    }
    SceneController& Controller() { return *SceneController::instance(); }

    // A character of the kind at the world point, with its record.
    template <class Kind>
    Kind& Add(int id, int type, glm::vec3 position, int templateId = 0) {
        host::GameObject& object = host::GameObject::Create("c" + std::to_string(id));
        Kind& character = object.AddComponent<Kind>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = id;
        character.characterVo->type = type;
        character.characterVo->monsterTemplateId = templateId;
        // Alive: a monster that appears with no hit points is dead and leaves the scene.
        character.characterVo->batHp = character.characterVo->batHpMax = 100;
        object.GetTransform().SetPosition(position);
        Controller().addCharacter(character);
        return character;
    }
    // Redraws on the next frame whose number is a multiple of three.
    void Redraw() {
        const long long start = engine->Time().frameCount;
        do {
            Frame();
        } while (engine->Time().frameCount == start || engine->Time().frameCount % 3 != 0);
    }
    // The sprite names of the marks shown, in order.
    std::vector<std::string> Marks(MainUIMiniMapView& view) const {
        std::vector<std::string> names;
        for (const auto& mark : view.List_Icon_Use()) names.push_back(mark ? mark->sprite.name : "<gone>");
        return names;
    }

    MainUIMiniMapViewMediator* mediator = nullptr;
    CharacterVo* hero = nullptr;
    host::GameObject* hud = nullptr;
};

}  // namespace minimap_test
