/*
 * Draws the minimap around the hero and answers its taps. OnShowMiniMap adopts the view and binds
 * its events; showMap then takes the scene's row, picture and picture size, which Project uses to
 * turn world positions into picture points. Each tick of the view runs refreshView, which centers
 * the map on the hero, turns his arrow and lays out the marks. MarkSprite decides which sprite a
 * character gets, and mapOnClick which map, if any, a tap opens.
 */
#include "hud/minimap/MainUIMiniMapViewMediator.h"

#include <exception>
#include <string_view>

#include "assets/ResourcesMgr.h"
#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/SystemParamPo.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "hud/HudDump.h"
#include "hud/HudSystemOpenSeams.h"
#include "hud/minimap/MainUIMiniMapView.h"
#include "hud/minimap/MiniMapSeams.h"
#include "hud/minimap/SliceImage.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"
#include "world/characters/Robot.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

namespace {

constexpr int kDeadStatus = 5;
constexpr std::int32_t kBattlefieldParam = 103;
constexpr std::int32_t kParam93 = 93;
constexpr std::int32_t kGangWarsFinalParam = 209;
constexpr std::int32_t kNoMapParam = 294;
constexpr std::int32_t kForbidMapBit = 256;

const SystemParamPo* Param(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
}

// Set: the row exists and its text is not empty.
const SystemParamPo* SetParam(std::int32_t id) {
    const SystemParamPo* row = Param(id);
    return row && !row->param.empty() ? row : nullptr;
}

std::optional<std::int32_t> CurrentSceneId() {
    const auto& scene = SceneController::curScenePo;
    return scene ? std::optional<std::int32_t>(scene->id) : std::nullopt;
}

// False when the row is missing or empty or no scene is current; a param of "30" holds only while
// scene 30 is the current one.
bool ParamIsCurrentScene(std::int32_t id) {
    const SystemParamPo* row = SetParam(id);
    const auto scene = CurrentSceneId();
    return row && scene && StringUtil::TryParseInt(row->param) == *scene;
}

Hero* CurrentHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

// Null without a scene controller, a hero or his record. The pointer is borrowed from the hero, so
// use it within the call and do not keep it.
const CharacterVo* HeroRecord() {
    Hero* hero = CurrentHero();
    return hero ? hero->characterVo.get() : nullptr;
}

const NewMonsterPo* MonsterRecord(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<NewMonsterPo>(id);
}

std::optional<host::Sprite> LoadMapSprite(const std::string& name) {
    return ResourcesMgr::getInstance().loadSpriteSync(MainUIMiniMapViewMediator::kMapFolder, name);
}

// An accepted main-line quest of the story condition ends at this NPC record.
bool EndsMainLineStory(std::int32_t npcId) {
    const NewTaskProxy* tasks = NewTaskProxy::Current();
    if (!tasks) return false;
    for (const IQuestTask* task : tasks->GetITriggerTasksByTaskType(TaskType::MainLine)) {
        const NewTaskPo* row = task->GetNewTaskPo();
        if (row && row->taskCondition == static_cast<std::int32_t>(TaskFinishCondi::Story) &&
            row->endNpcId == npcId)
            return true;
    }
    return false;
}

}  // namespace

MainUIMiniMapViewMediator::MainUIMiniMapViewMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        endlessCorridorProxy_ = facade->RetrieveProxy<EndlessCorridorProxy>();
        marryWeddingProxy_ = facade->RetrieveProxy("MarryWeddingProxy");
        roleProxy_ = facade->RetrieveProxy<RoleInfoProxy>();
    }
    MainUIMiniMapView::RegisterComponent();
    // The probe captures nothing and looks the mediator up on each call, so it does not depend on
    // the mediator that added it staying alive.
    HudDump::AddWidget(NAME, [] {
        host::Facade* current = host::Facade::Current();
        auto* self = current ? current->RetrieveMediator<MainUIMiniMapViewMediator>(NAME) : nullptr;
        return self && self->View();
    });
}

host::InterestTable<MainUIMiniMapViewMediator> MainUIMiniMapViewMediator::Interests() {
    using M = MainUIMiniMapViewMediator;
    return {
        {N::MAIN_UI_SHOW_MINI_MAP, &M::OnShowMiniMap},
        {N::ROLE_LOGIN_GAME_SERVER_SUCCESS, &M::OnRoleLogin},
        {N::ON_SCENE_LOADED, &M::OnSceneLoaded},
        {N::UI_ENDLESS_CORRIDOR_UPDATE_MAP_NAME, &M::OnCorridorMapName},
    };
}

void MainUIMiniMapViewMediator::OnShowMiniMap(const host::Handle<MainUIMiniMapView>& view) {
    // A live view is kept: a repeated show only rewrites the scene name, because binding again
    // would add a second update listener and redraw twice per tick.
    if (!View()) {
        if (MainUIMiniMapView* live = view.Get()) {
            view_ = live;
            // Create has to come before bindEvent, which reads the button handles Create fills; a
            // button still unbound would get no click handler.
            live->Create();
            bindEvent();
            initView();
        }
    }
    ShowCurrentSceneName();
}

void MainUIMiniMapViewMediator::ShowCurrentSceneName() {
    MainUIMiniMapView* view = View();
    if (view && SceneController::curScenePo) view->showSceneName(SceneController::curScenePo->name);
}

void MainUIMiniMapViewMediator::OnRoleLogin() {
    if (!View() || !SceneController::curScenePo) return;
    ShowCurrentSceneName();
    showMap(SceneController::curScenePo->id);
}

void MainUIMiniMapViewMediator::OnSceneLoaded() {
    if (!View() || !SceneController::curScenePo) return;
    ShowCurrentSceneName();
    showMap(SceneController::curScenePo->id);
    // Only a scene load tests the entry again; the login path redraws the map and leaves the
    // object's active state alone.
    setEntryState();
}

void MainUIMiniMapViewMediator::OnCorridorMapName() {
    MainUIMiniMapView* view = View();
    if (!view || !endlessCorridorProxy_) return;

    const EndlessRorridorVO& stage = endlessCorridorProxy_->m_endlessRorridorVo;
    const std::string scene = SceneController::curScenePo ? SceneController::curScenePo->name : std::string();
    // For a scene named X with m_guanKaNum 3 and m_layerNum 2 this shows "X第3关第2层"; with no
    // current scene the text starts at "第".
    view->showSceneName(scene + "第" + std::to_string(stage.m_guanKaNum) + "关第" +
                        std::to_string(stage.m_layerNum) + "层");
}

void MainUIMiniMapViewMediator::bindEvent() {
    MainUIMiniMapView* view = View();
    if (!view) return;
    host::Handle<MainUIMiniMapView> bound = view_;
    // The view may outlive a facade that tests rebuild: ask the current one for this mediator.
    auto self = [] { return host::Registered<MainUIMiniMapViewMediator>(); };
    view->onUpdateHandler.AddListener([self] {
        if (MainUIMiniMapViewMediator* mediator = self()) mediator->refreshView();
    });
    if (host::Button* tap = view->btnMap.Get())
        PointerClickListener::Get(tap->GetGameObject()).onClick = [self](host::GameObject*) {
            MainUIMiniMapViewMediator* mediator = self();
            // A tap during a wedding parade ends here, before any of mapOnClick's scene rules; the
            // clock button has no such test.
            if (!mediator || MiniMapSeams::WeddingParade(true)) return;
            mediator->mapOnClick();
        };
    if (host::Button* clock = view->btnEnvironment.Get())
        PointerClickListener::Get(clock->GetGameObject()).onClick = [self](host::GameObject*) {
            if (MainUIMiniMapViewMediator* mediator = self()) mediator->environmentOnClick();
        };
}

void MainUIMiniMapViewMediator::initView() {
    if (SceneController::curScenePo) showMap(SceneController::curScenePo->id);
}

void MainUIMiniMapViewMediator::showMap(std::int32_t sceneId) {
    const ScenePo* row = StaticDataManager::Instance().GetStaticData<ScenePo>(sceneId);
    if (!row) return;
    // A copy, so that later projections do not depend on the static data row staying in place.
    curScenPo_ = *row;
    const std::optional<host::Sprite> sprite = LoadMapSprite(row->miniMap);
    if (!sprite) return;
    MainUIMiniMapView* view = View();
    SliceImage* map = view ? view->map.Get() : nullptr;
    if (map) {
        map->sprite = *sprite;
        map->GetGameObject().SetActive(true);
        map->color.a = 1;
        // The sprite and color above are written as plain fields, so this call is what asks for
        // the mesh to be rebuilt with the new picture.
        map->SetVerticesDirty();
    }
    // The size comes from the scene's row and not from the loaded sprite, so the two numbers in
    // the data set the scale Project works in.
    imageSize_ = glm::vec2(static_cast<float>(row->miniMapX), static_cast<float>(row->miniMapZ));
}

// Deactivating the view's own object also stops its Update, so no redraw runs while the function
// group is hidden.
void MainUIMiniMapViewMediator::setEntryState() {
    if (MainUIMiniMapView* view = View())
        view->GetGameObject().SetActive(HudSystemOpenSeams::isFunctionGroupNeedShow(kMiniMapRow));
}

void MainUIMiniMapViewMediator::refreshView() {
    Hero* hero = CurrentHero();
    if (!hero) return;
    // This moves center_ to the hero, and UpdateMonster subtracts center_ from every mark. Run the
    // other way round, the marks would trail the map by one redraw.
    updateMapPos(hero->Trans().Position());
    updatePlayerRotation(hero->Trans().EulerAngles());
    UpdateMonster();
}

// World x and z are the ground plane, and the height y is passed on separately. An empty result
// means there is nothing to place: updateMapPos then leaves the center where it was, and
// UpdateMonster skips the mark.
std::optional<glm::vec2> MainUIMiniMapViewMediator::Project(const glm::vec3& worldPos) {
    if (!curScenPo_) return std::nullopt;
    // Without a picture size every point would fall on the picture's corner, under the hero.
    if (imageSize_.x <= 0 || imageSize_.y <= 0) {
        // insert reports true only the first time an id enters the set, so a failure met on every
        // redraw is logged once. The catch below shares the set, so a scene logs one of the two
        // messages.
        if (unplacedRows_.insert(curScenPo_->id).second)
            host::Log::Error("minimap: scene " + std::to_string(curScenPo_->id) +
                             " has no picture size, no marks are placed");
        return std::nullopt;
    }
    try {
        return Util_ZAD::GetChangePos01(glm::vec2(worldPos.x, worldPos.z), imageSize_.x, imageSize_.y,
                                        *curScenPo_, worldPos.y);
    } catch (const std::exception& error) {
        // A row whose map texts cannot be read places nothing; said once per row.
        if (unplacedRows_.insert(curScenPo_->id).second)
            host::Log::Error("minimap: scene " + std::to_string(curScenPo_->id) +
                             " cannot be placed: " + error.what());
        return std::nullopt;
    }
}

void MainUIMiniMapViewMediator::updateMapPos(const glm::vec3& worldPos) {
    if (!curScenPo_) {
        // Covers a view adopted before any scene was current: the first redraw after the scene is
        // known loads its row here.
        if (SceneController::curScenePo) showMap(SceneController::curScenePo->id);
        if (!curScenPo_) return;
    }
    const std::optional<glm::vec2> point = Project(worldPos);
    if (!point) return;
    center_ = *point;
    MainUIMiniMapView* view = View();
    if (SliceImage* map = view ? view->map.Get() : nullptr) map->SetCenter(center_);
}

// The heading about the world's vertical axis becomes a turn in the map's plane with the opposite
// sign: a yaw of 90 gives a z angle of -90.
void MainUIMiniMapViewMediator::updatePlayerRotation(const glm::vec3& eulerAngles) {
    MainUIMiniMapView* view = View();
    if (host::RectTransform* arrow = view ? view->player.Get() : nullptr)
        arrow->GetTransform().SetLocalEulerAngles(glm::vec3(0, 0, -eulerAngles.y));
}

void MainUIMiniMapViewMediator::ClearList_Icon() {
    if (MainUIMiniMapView* view = View()) view->icons.ReleaseAll();
}

// Orders by sibling index, highest first: indexes 5 and 2 give -1, so 5 comes before 2, and equal
// indexes give 0.
int MainUIMiniMapViewMediator::sortUnUseIcon(const host::Image& a, const host::Image& b) {
    const int left = a.GetGameObject().GetSiblingIndex();
    const int right = b.GetGameObject().GetSiblingIndex();
    return left == right ? 0 : (left > right ? -1 : 1);
}

// The edges count as inside, and the offset is measured from the hero's point, not from the
// picture's corner.
bool MainUIMiniMapViewMediator::InWindow(glm::vec2 offset) {
    // Written so that a position that is not a number lies outside.
    return offset.x >= -kHalfWindowX && offset.x <= kHalfWindowX && offset.y >= -kHalfWindowY &&
           offset.y <= kHalfWindowY;
}

// Rebuilds the marks on every redraw: all go back to the pool, then each character with a record,
// a sprite name, a projected point and a place inside the window takes one. The release comes
// before the return for a missing scene or template, so old marks disappear then instead of
// lingering.
void MainUIMiniMapViewMediator::UpdateMonster() {
    MainUIMiniMapView* view = View();
    if (!view) return;
    ClearList_Icon();
    host::Image* templ = view->Image_Template.Get();
    // The template is itself a child of the map picture, so it must be hidden or it would show as
    // a mark of its own.
    if (templ) templ->GetGameObject().SetActive(false);
    SceneController* scene = SceneController::instance();
    if (!scene || !templ) return;
    for (const auto& [id, handle] : scene->characterMap()) {
        const Character* character = handle.Get();
        if (!character || !character->characterVo) continue;
        // Asked before projecting, so a character that gets no mark costs no projection.
        const std::string name = MarkSprite(*character);
        if (name.empty()) continue;
        const std::optional<glm::vec2> point = Project(character->Trans().Position());
        if (!point) continue;
        // With the hero at picture point (200, 150), a character at (230, 140) has the offset (30,
        // -10), which is also the mark's local position if it lies in the window.
        const glm::vec2 offset = *point - center_;
        if (!InWindow(offset)) continue;
        const host::ImagePool::Taken taken = view->icons.Take(*templ);
        host::Image& mark = *taken.image;
        // A sprite that cannot be loaded is replaced by a bare one with the same atlas and name;
        // the test below leaves the mark's size alone when the pixel size is not positive.
        mark.sprite = SpriteLoader::LoadSprite(kAtlas, name).value_or(host::Sprite{kAtlas, name});
        if (auto* rect = mark.GetGameObject().GetComponent<host::RectTransform>();
            rect && mark.sprite.pixelSize.x > 0 && mark.sprite.pixelSize.y > 0)
            rect->SetSizeDelta(mark.sprite.pixelSize);
        const bool small = taken.made ? name == "mainicon_wenhao" : name == "mainicon_gth";
        // The scale is written for full-size marks too, since a pooled image may still carry 0.7
        // from its earlier use.
        mark.GetTransform().SetLocalScale(small ? glm::vec3(0.7f) : glm::vec3(1));
        mark.GetTransform().SetLocalPosition(glm::vec3(offset, 0));
    }
}

// Works in two stages: the record's type gives a base icon, then the relation to the hero may
// replace it, tried in the order teammate, enemy, same camp in an activity scene, quest ender. The
// first match wins, so a teammate whom isEnemy would also accept stays Point_Blue. An empty name
// means no mark.
std::string MainUIMiniMapViewMediator::MarkSprite(const Character& character) const {
    const CharacterVo& vo = *character.characterVo;
    const auto* npc = dynamic_cast<const NPC*>(&character);
    // An id of 0 counts as having no record, and the tests on subType, monsterType and the quest
    // ender are then not trusted to monsterPo.
    const bool npcOwnRecord = npc && npc->monsterPo.id != 0;
    std::string base;
    if (vo.type == 5) {
        if (const NewMonsterPo* row = MonsterRecord(vo.monsterTemplateId)) {
            RoleInfoProxy* role = roleProxy_ ? roleProxy_ : RoleInfoProxy::Current();
            const std::int32_t camp = role ? role->roleBaseInfo().camp : 0;
            // Returns ahead of the teammate and enemy tests, so with camp 2 in the row and camp 2
            // for the player there is no mark at all. A row with camp 0 belongs to no side and
            // goes on.
            if (row->CampType != 0 && row->CampType == camp) return {};
            base = row->miniMapIcon;
        }
    } else if (vo.type == 1) {
        const auto* monster = dynamic_cast<const Monster*>(&character);
        // A monster excluded here only loses its base icon; it still goes through the relation
        // tests below and can end up as Point_Red.
        if (monster && monster->monsterPo.id != 0 && monster->monsterPo.subType != 1 &&
            monster->monsterPo.monsterType != 7)
            if (const NewMonsterPo* row = MonsterRecord(vo.monsterTemplateId)) base = row->miniMapIcon;
    } else if (vo.type == 2) {
        if (npcOwnRecord && npc->monsterPo.subType != 1)
            if (const NewMonsterPo* row = MonsterRecord(vo.monsterTemplateId)) base = row->miniMapIcon;
    }

    const CharacterVo* hero = HeroRecord();
    // The roleId test keeps the hero's own entry from being marked as a teammate.
    if (isFriend(vo) && (!hero || vo.roleId != hero->roleId)) return "Point_Blue";
    if (isEnemy(vo)) {
        if (npc) {
            const int kind = npc->monsterPo.monsterType;
            // NPCs of kinds 5, 7 and 9, and those without a record, keep their base icon even as
            // enemies. The return below also ends the search before the quest icon.
            if (npcOwnRecord && kind != 5 && kind != 7 && kind != 9) return "Point_Red";
            return base;
        }
        // In this copy a robot of camp 1 is drawn as a friend although isEnemy held; robots of
        // other camps go on to red.
        if (dynamic_cast<const Robot*>(&character) && KitLite::IsSSDExperienceCopy() && vo.camp == 1)
            return "Point_Blue";
        return "Point_Red";
    }
    const auto& scene = SceneController::curScenePo;
    if (hero && vo.camp == hero->camp && scene && scene->type == SceneController::SCENE_TYPE_ACTIVITY)
        return "Point_Green";
    if (npcOwnRecord && EndsMainLineStory(npc->monsterPo.id)) return "mainicon_gth";
    return base;
}

bool MainUIMiniMapViewMediator::isFriend(const CharacterVo& vo) {
    if (!HeroRecord()) return false;
    return SharedFactsSeams::InMyTeam(vo.roleId);
}

// The scene's pkType picks the rule, and without a hero or a scene nobody is an enemy. A hero of
// camp 1 has a character of camp 2 as enemy under type 2, but under type 1 only if both have
// pkMode 1.
bool MainUIMiniMapViewMediator::isEnemy(const CharacterVo& vo) {
    const CharacterVo* hero = HeroRecord();
    const auto& scene = SceneController::curScenePo;
    if (!hero || !scene) return false;
    switch (scene->pkType) {
        case 1:
            return hero->pkMode == 1 && vo.pkMode == 1;
        case 2:
            return vo.camp != hero->camp;
        case 3:
            // An unknown answer counts as a different camp, so such a character is an enemy.
            return !SharedFactsSeams::SameCamp(vo.roleId).value_or(false);
        default:
            return false;
    }
}

void MainUIMiniMapViewMediator::environmentOnClick() { NotifyFacade(N::GAME_ENVIRONMENT_VIEW_TIME_OPEN); }

// The scene rules are tried in order and the first match ends the tap: some open a map of their
// own, some do nothing, one shows a tip. The ordinary map opens only past all of them, outside
// dungeons and while the hero is not dead.
void MainUIMiniMapViewMediator::mapOnClick() {
    const auto sceneId = CurrentSceneId();
    if (ParamIsCurrentScene(kBattlefieldParam)) {
        NotifyFacade(N::OPEN_MGZD_MINI_MAP);
        return;
    }
    if (KitLite::IsSSDExperienceCopy()) return;
    if (ParamIsCurrentScene(kParam93)) return;
    // The row's text may be empty here: it splits into a single empty field and fails the size
    // test below.
    if (const SystemParamPo* finals = Param(kGangWarsFinalParam); finals && sceneId) {
        // Empty fields are kept because the scene id is found by its position: "7|8|9|30" gives
        // four fields, and the fourth, 30, is the one compared.
        const std::vector<std::string> fields = [&] {
            std::vector<std::string> parts;
            std::string_view text = finals->param;
            for (std::size_t bar; (bar = text.find('|')) != std::string_view::npos;
                 text.remove_prefix(bar + 1))
                parts.emplace_back(text.substr(0, bar));
            parts.emplace_back(text);
            return parts;
        }();
        if (fields.size() > 3 && StringUtil::TryParseInt(fields[3]) == *sceneId) {
            NotifyFacade(N::GANG_WARS_FINAL_OPEN_MINI_MAP_UI, std::int32_t{1});
            return;
        }
    }
    if (const SystemParamPo* none = SetParam(kNoMapParam); none && sceneId) {
        std::string_view text = none->param;
        while (true) {
            const std::size_t bar = text.find('|');
            // Here each field is a scene id of its own: with "30|31" in scene 31, 30 fails, then
            // 31 matches and the tap ends. Without a further bar substr takes the rest of the
            // text, so the last field is tested before the loop breaks.
            const std::string_view field = text.substr(0, bar);
            if (!field.empty() && StringUtil::TryParseInt(field) == *sceneId) return;
            if (bar == std::string_view::npos) break;
            text.remove_prefix(bar + 1);
        }
    }
    // Reads a single bit of funtionClose: 256 and 257 forbid the map, 255 does not.
    if (SceneController::curScenePo && (SceneController::curScenePo->funtionClose & kForbidMapBit) != 0) {
        PopTips::ShowPopTips(LocalizationText::GetText("Scene_dqcjwfdkxdt"));
        return;
    }
    const Hero* hero = CurrentHero();
    // A missing hero or fms counts as not dead, so the map can still open then.
    const bool dead = hero && hero->fms && hero->fms->currentStatus() == kDeadStatus;
    if (!SceneController::isInDungeon && !dead) NotifyFacade(N::MAPVIEW_OPEN);
}
