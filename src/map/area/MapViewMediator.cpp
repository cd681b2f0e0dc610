/*
 * Runs the map screen: it opens it, switches between area and world tab, places the NPC markers,
 * follows the hero and his route, and turns taps into walks. The tab toggle steers the drawing: on
 * means world, off means area, and its listener redraws the tab. For the area tab,
 * InitSecondaryData loads the scene row and records first; InitMap then sets Size_Image, which the
 * conversions between world and image use. After that, Step refreshes hero, flag and dots from the
 * scene's current route. Callbacks reach the mediator through a weak pointer to self_ and do
 * nothing once it is gone.
 */
#include "map/area/MapViewMediator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <sstream>

#include "assets/ResourcesMgr.h"
#include "assets/patch/UpdateGame.h"
#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewTaskPo.h"
#include "core/records/SystemParamPo.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "host/physics/Physics.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "map/area/MapView.h"
#include "map/worldmap/MapBtn_MapView.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/ITriggerTask.h"
#include "util/string/StringUtil.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

namespace {

constexpr float kTabToggleWidth = 58.6f;
constexpr float kTabToggleSeconds = 0.5f;

// The next three are values of table data: the first is compared with a monster row's monsterType,
// the second with a task's type and the third with a task row's taskCondition.
constexpr std::int32_t kNpcType = 2;
constexpr std::int32_t kMainLine = 1;
constexpr std::int32_t kStoryDialogue = 701;
constexpr const char* kQuestSprite = "mainicon_gth";
constexpr const char* kQuestAtlas = "SpriteSheet/main_ui";
constexpr float kQuestScale = 0.7f;
constexpr float kSearchRowHeight = 48;

// The first number of a "a|b" table text; none when it is not a finite number.
std::optional<float> FirstNumber(const std::string& text) {
    // Without a bar, find gives npos and the whole text is taken. "300|200" gives 300; "300m|200"
    // and " 300|200" give none, because the part before the bar must be a number from its first to
    // its last character.
    const std::string_view first = std::string_view(text).substr(0, text.find('|'));
    float value = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), value);
    if (first.empty() || error != std::errc{} || end != first.data() + first.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string PointText(const glm::vec3& p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

void AnchorAtOrigin(host::GameObject& object) {
    if (auto* rect = object.GetComponent<host::RectTransform>()) {
        rect->SetAnchorMin(glm::vec2(0));
        rect->SetAnchorMax(glm::vec2(0));
    }
}

// The image's rectangle in canvas units and the scale from its own units to them.
struct ImageFrame {
    glm::vec2 min{0, 0};
    glm::vec2 localMin{0, 0};
    glm::vec2 scale{1, 1};
};

// Supplies the mapping canvas = min + (local - localMin) * scale. ImageToCanvas applies it
// forwards and the end of a tap applies it backwards.
std::optional<ImageFrame> FrameOf(const MapView* view) {
    if (!view || !view->Grid_SecondaryMap) return std::nullopt;
    const auto* rect = view->Grid_SecondaryMap->GetGameObject().GetComponent<host::RectTransform>();
    if (!rect) return std::nullopt;
    const host::Rect world = rect->WorldRect();
    const host::Rect local = rect->LocalRect();
    ImageFrame frame{world.min, local.min, glm::vec2(1)};
    // An image not yet laid out can have a zero size; the scale then stays 1, which avoids
    // dividing by zero here and when a tap is converted back.
    if (local.size.x > 0 && local.size.y > 0 && world.size.x > 0 && world.size.y > 0)
        frame.scale = world.size / local.size;
    return frame;
}

// The tab toggle's rectangle slides to its tab's height in half a second; its arrow turns at once.
// A switch during a slide ends that slide and starts its own.
void ShapeTabToggle(MapView& view, float fromHeight, float toHeight, float arrowDegrees) {
    if (!view.Toggle_WorldMap) return;
    host::GameObject& toggle = view.Toggle_WorldMap->GetGameObject();
    if (view.Toggle_Checkmark)
        view.Toggle_Checkmark->GetGameObject().GetTransform().SetLocalEulerAngles(
            glm::vec3(0, 0, arrowDegrees));
    auto* rect = toggle.GetComponent<host::RectTransform>();
    if (!rect) return;
    // Two running slides would both write the size, so the old one ends before the new start
    // height is set.
    host::TweenManager::Instance().KillTweensOf(rect);
    rect->SetSizeDelta(glm::vec2(rect->SizeDelta().x, fromHeight));
    // The toggle can be destroyed during the slide. The getter and setter therefore find the
    // rectangle anew through this handle and do nothing when it is empty.
    const host::Handle<host::GameObject> owner{&toggle};
    const auto size = [owner]() -> host::RectTransform* {
        return owner ? owner->GetComponent<host::RectTransform>() : nullptr;
    };
    auto tween = std::make_shared<host::ValueTween<glm::vec2>>(
        [size] {
            host::RectTransform* shaped = size();
            return shaped ? shaped->SizeDelta() : glm::vec2(0);
        },
        [size](const glm::vec2& value) {
            if (host::RectTransform* shaped = size()) shaped->SetSizeDelta(value);
        },
        glm::vec2(kTabToggleWidth, toHeight), kTabToggleSeconds);
    // The target is what lets KillTweensOf above find this slide at the next switch.
    tween->SetTarget(rect);
    tween->SetLink([owner] { return static_cast<bool>(owner); });
    host::TweenManager::Instance().Start(tween);
}

}  // namespace

MapViewMediator::MapViewMediator() : TableMediator(NAME), self_(std::make_shared<MapViewMediator*>(this)) {
    // The team model is asked for again where the map reads it.
    if (host::Facade* facade = host::Facade::Current()) facade->RetrieveProxy("TeamProxy");
    UIViewLoader::RegisterView<MapView>(MapView::kAssetName, {MapView::kAssetName});
    MapBtn_MapView::RegisterComponent();
}

// Empties the shared slot, so that a holder still keeping it alive reads null and not a dead
// mediator. This is why the callbacks test both the lock and the pointer inside it.
MapViewMediator::~MapViewMediator() { *self_ = nullptr; }

MapViewMediator* MapViewMediator::Current() { return host::Registered<MapViewMediator>(); }

host::InterestTable<MapViewMediator> MapViewMediator::Interests() {
    using M = MapViewMediator;
    // A close by notification runs the same handler as the close button. The handler returns at
    // once when no map is open, so a surplus notification does no harm.
    return {
        {N::MAPVIEW_OPEN, &M::OnOpen},
        {N::MAPVIEW_CLOSE, &M::OnClickBtn_Close},
        {N::MAPVIEW_SHOWSECONDARYMAP, &M::OnShowSecondary},
        {N::ON_SCENE_LOADED, &M::OnSceneLoaded},
        {N::SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW, &M::OnPrompt},
    };
}

void MapViewMediator::OnOpen() { ShowView(); }

void MapViewMediator::ShowView() {
    OpenScreenFor<MapView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                           &MapViewMediator::OnViewReady);
}

void MapViewMediator::OnViewReady(MapView& view) {
    // This can run again for a map that is already open. The block is skipped then, because a
    // second AddListener would make each click and tab switch act twice.
    if (!View()) {
        // Has to be set before the calls below, since SetTargetPos and showSecondaryMap reach the
        // screen through View().
        view_ = &view;
        view.Prepare();
        AddListener(view);
        SetTargetPos(Pos_Default);
        // A toggle that is already off sees no change from the SetIsOn(false) further down, so the
        // area tab is drawn here directly. If the toggle is on, that later call makes the listener
        // draw it.
        if (view.Toggle_WorldMap && !view.Toggle_WorldMap->IsOn()) showSecondaryMap();
    }
    if (RoleInfoProxy* role = RoleInfoProxy::Current()) mRoleBaseInfoVO = role->roleBaseInfo();
    if (view.Toggle_WorldMap) view.Toggle_WorldMap->SetIsOn(false);
    if (SceneController::curScenePo) {
        curMapID = SceneController::curScenePo->id;
        if (view.Text_SecondaryMapName) view.Text_SecondaryMapName->text = SceneController::curScenePo->name;
    }
    host::UserLines::Say(
        "map: " + std::string(kPath) + " opens on " +
        (SceneController::curScenePo ? SceneController::curScenePo->name : std::string("?")));
}

void MapViewMediator::AddListener(MapView& view) {
    std::weak_ptr<MapViewMediator*> weak = self_;
    BindClick(view.Btn_Close, weak, &MapViewMediator::OnClickBtn_Close);
    BindClick(view.Btn_Search, weak, &MapViewMediator::OnClickBtn_Search);
    BindClick(view.Btn_Fomalhaut, weak, &MapViewMediator::OnClickBtn_Fomalhaut);
    BindClick(view.Btn_Faction, weak, &MapViewMediator::OnClickBtn_Faction);
    // The two tab buttons only set the toggle. OnValueChange does the drawing, so each way of
    // switching tabs ends in the same code.
    BindClick(view.Btn_World, weak, [](MapViewMediator& m) {
        MapView* shown = m.View();
        if (shown && shown->Toggle_WorldMap) shown->Toggle_WorldMap->SetIsOn(true);
    });
    BindClick(view.Btn_Secondary, weak, [](MapViewMediator& m) {
        MapView* shown = m.View();
        if (shown && shown->Toggle_WorldMap) shown->Toggle_WorldMap->SetIsOn(false);
    });
    if (view.Toggle_WorldMap) {
        view.Toggle_WorldMap->onValueChanged.AddListener([weak](bool on) {
            if (const auto self = weak.lock(); self && *self) (*self)->OnValueChange(on);
        });
    }
    view.update = [weak] {
        if (const auto self = weak.lock(); self && *self) (*self)->Step();
    };
    if (view.Grid_SecondaryMap) {
        // The image keeps a single pointer relay. Its callbacks are assigned, not added, so
        // binding again replaces them.
        auto& pointer = view.Grid_SecondaryMap->GetGameObject().GetOrAddComponent<MapImagePointer>();
        pointer.onDown = [weak](host::PointerEventData& data) {
            if (const auto self = weak.lock(); self && *self) (*self)->OnDragToRatStart(data);
        };
        pointer.onDrag = [weak](host::PointerEventData& data) {
            if (const auto self = weak.lock(); self && *self) (*self)->OnDrag(data);
        };
        pointer.onUp = [weak](host::PointerEventData& data) {
            if (const auto self = weak.lock(); self && *self) (*self)->OnDragToRatEnd(data);
        };
    }
}

void MapViewMediator::OnClickBtn_Close() {
    MapView* view = View();
    if (!view) return;
    // Cleared before the screen is hidden, so that a close arriving while it hides finds no open
    // map and returns. The local pointer still serves for the asset name.
    view_ = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, true);
    host::UserLines::Say("map: closes");
}

void MapViewMediator::OnShowSecondary() {
    MapView* view = View();
    if (view && view->Toggle_WorldMap) view->Toggle_WorldMap->SetIsOn(false);
}

void MapViewMediator::OnSceneLoaded(const host::Notification&) {
    MapView* view = View();
    if (!view) return;
    // The area tab's image, markers and records still belong to the scene left behind. The switch
    // to the world tab hides them; showSecondaryMap rebuilds them for the new scene when the
    // toggle next goes off.
    if (view->Toggle_WorldMap) view->Toggle_WorldMap->SetIsOn(true);
    if (view->Text_SecondaryMapName && SceneController::curScenePo)
        view->Text_SecondaryMapName->text = SceneController::curScenePo->name;
}

void MapViewMediator::OnPrompt(const host::Notification& n) {
    MapView* view = View();
    const std::string* text = n.BodyAs<std::string>();
    // A prompt of another type, or one whose body is not a string, leaves the title as it is.
    if (!view || n.Type().value_or("") != "ChangeMapTips" || !text) return;
    if (view->Text_SecondaryMapName) view->Text_SecondaryMapName->text = *text;
}

void MapViewMediator::OnValueChange(bool on) {
    if (on) {
        showWorldMap();
    } else {
        showSecondaryMap();
    }
}

void MapViewMediator::showWorldMap() {
    MapView* view = View();
    if (!view) return;
    SetShown(view->GO_SecondaryMap, false);
    SetShown(view->GO_WorldMap, true);
    SetShown(view->Btn_Search, false);
    if (view->Text_SecondaryMapName)
        if (host::GameObject* parent = view->Text_SecondaryMapName->GetGameObject().Parent())
            parent->SetActive(false);
    SetShown(view->Panel_NPC_Search_Root, false);
    // The toggle jumps to a height of 140 and slides to 237 with its arrow turned by 180 degrees.
    // The area tab does the reverse with its own pair of heights, 260 to 124, and the arrow at 0.
    ShapeTabToggle(*view, 140, 237, 180);
    InitWorldMap();
}

void MapViewMediator::InitWorldMap() {
    MapView* view = View();
    if (!view) return;
    std::string line = "world map:";
    for (const auto& handle : view->List_MapButton) {
        MapBtn_MapView* button = handle.Get();
        if (!button) continue;
        button->ShowUI();
        // The log line names only buttons that have both a scene row and a name image after
        // ShowUI, so it can list fewer than are shown.
        if (button->mScenePo && button->m_imageNameBg)
            line += " " + button->mScenePo->name + "(" + button->m_imageNameBg->sprite.name + ")";
    }
    host::UserLines::Say(line);
}

void MapViewMediator::OnClickBtn_Fomalhaut() {
    // Level 10 is enough; level 9 gets the tip and nothing else happens.
    if (mRoleBaseInfoVO.level < 10) {
        PopTips::ShowPopTips("人物等级不足10");
        return;
    }
    const SystemParamPo* schools = StaticDataManager::Instance().GetStaticData<SystemParamPo>(146);
    const std::vector<std::string> scenes =
        schools ? StringUtil::Split(schools->param, '|') : std::vector<std::string>{};
    // The school number is a zero-based index into the list: with "11|12|13", clan 1 gives scene
    // 12. The test for a negative number must come before the cast, which would turn it into a
    // huge index. Text that is not a number gives none as well.
    const auto scene =
        mRoleBaseInfoVO.clan >= 0 && static_cast<std::size_t>(mRoleBaseInfoVO.clan) < scenes.size()
            ? StringUtil::TryParseInt(scenes[static_cast<std::size_t>(mRoleBaseInfoVO.clan)])
            : std::nullopt;
    // A school the table does not list has no home to go to.
    if (!scene) {
        host::Log::Warning("map: no home scene for school " + std::to_string(mRoleBaseInfoVO.clan));
        return;
    }
    // A scene that still has to be downloaded gets the download prompt, and no teleport is
    // requested; the player has to press again afterwards.
    if (UpdateGame* update = UpdateGame::Instance(); update && update->isNeedDownloadByScene(*scene)) {
        update->showDownloadMiniMessage(*scene);
        return;
    }
    host::UserLines::Say("map: home school teleport to " + std::to_string(*scene));
    // The map closes in the callback and not here, so it stays open until the callback runs. The
    // callback captures nothing and sends only notifications, so it does not need this mediator to
    // be alive.
    Message::SceneMessage::RequestMapTeleport(*scene,
                                              [] {
                                                  NotifyFacade(N::INTERRUPT_TASK_AUTO_EXECUTION,
                                                               std::string("mapview866"));
                                                  NotifyFacade(N::MAPVIEW_CLOSE);
                                                  NotifyFacade(N::SET_CAMPFIGHTINFOPANEL_VIS, false);
                                              },
                                              {});
}

void MapViewMediator::OnClickBtn_Faction() {
    // Level 16 is the first that passes, as the tip's text says.
    if (mRoleBaseInfoVO.level > 15) {
        NotifyFacade(N::FACTION_BONFIRE_START);
    } else {
        PopTips::ShowPopTips("人物等级不足16");
    }
}

void MapViewMediator::showSecondaryMap() {
    MapView* view = View();
    if (!view) return;
    ShapeTabToggle(*view, 260, 124, 0);
    SetShown(view->GO_SecondaryMap, true);
    SetShown(view->GO_WorldMap, false);
    SetShown(view->Btn_Search, true);
    if (view->Text_SecondaryMapName)
        if (host::GameObject* parent = view->Text_SecondaryMapName->GetGameObject().Parent())
            parent->SetActive(true);
    // The order counts. Old markers go first because InitMap appends to their list, and
    // InitSecondaryData must come before InitMap, which reads the scene row, the records and the
    // monster rows it gathers.
    ClearNpcMarkers();
    InitSecondaryData();
    InitMap();
}

void MapViewMediator::ClearNpcMarkers() {
    // A marker destroyed along with its screen leaves an empty handle, which is skipped; the list
    // is emptied either way.
    for (const auto& marker : List_Text_NPCName)
        if (host::GameObject* object = marker.Get()) host::Engine::DestroyImmediate(*object);
    List_Text_NPCName.clear();
}

// Asks the scene controller for the current scene's deployment and then reads the table the
// controller holds. The result points into that table, so callers copy it before they sort or keep
// it. forSearch changes only the wording of the log lines, and null means there is no table or no
// record list.
const std::vector<SceneDeployEntityRecordPo>* MapViewMediator::DeployRecords(bool forSearch) const {
    SceneController* scene = SceneController::instance();
    if (scene && SceneController::curScenePo)
        scene->GetSceneDeployEntityRecordPoById(SceneController::curScenePo->id, 0);
    const auto* table = scene && scene->sceneDeployEntitiesPo ? &*scene->sceneDeployEntitiesPo : nullptr;
    const std::string id = std::to_string(curMapID);
    if (!table) {
        host::Log::Error(forSearch ? "请策划检查：" + id + "的配置"
                                   : "请策划大爷确定是否有：" + id + "怪物配置");
        return nullptr;
    }
    if (!table->sceneDeployEntityRecordPoList) {
        host::Log::Error(forSearch ? "请策划检查：" + id + "的配置的解析后的对应场景的部署数据"
                                   : "该场景没有配怪");
        return nullptr;
    }
    return &*table->sceneDeployEntityRecordPoList;
}

void MapViewMediator::InitSecondaryData() {
    // Without a current scene, the id and row from the last time stay in use.
    if (SceneController::curScenePo) {
        curMapID = SceneController::curScenePo->id;
        curScenePo = SceneController::curScenePo;
    }
    MapView* view = View();
    if (view && Pos_Target == Pos_Default) SetShown(view->Tran_Target, false);
    // Emptied before the early returns, so that a scene without preset monsters shows its image
    // with no markers and not with those of the scene before.
    Dic_MonsterID_MonsterPo.clear();
    List_SceneDeployEntityRecordPo.clear();
    if (!curScenePo || curScenePo->isPresetMonster != 1) return;
    const auto* records = DeployRecords(false);
    if (!records) return;
    List_SceneDeployEntityRecordPo = *records;
    for (const SceneDeployEntityRecordPo& record : List_SceneDeployEntityRecordPo) {
        // Several records can place the same monster, and its row is fetched once. An id without a
        // row is left out of the map, and InitMap logs it when it meets the record.
        if (Dic_MonsterID_MonsterPo.count(record.monsterid)) continue;
        if (const auto* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(record.monsterid))
            Dic_MonsterID_MonsterPo.emplace(record.monsterid, *monster);
    }
}

// Turns world x, z and height into a position in image units, measured from the image's lower-left
// corner. None means there is no scene row, or that the conversion threw; the exception ends here
// and becomes a warning, so callers only have to test the result.
std::optional<glm::vec2> MapViewMediator::ImagePos(float x, float z, float height) const {
    if (!curScenePo) return std::nullopt;
    try {
        return Util_ZAD::GetChangePos01(glm::vec2(x, z), Size_Image.x, Size_Image.y, *curScenePo, height);
    } catch (const std::exception& error) {
        host::Log::Warning(std::string("map: scene row cannot place points: ") + error.what());
        return std::nullopt;
    }
}

void MapViewMediator::InitMap() {
    MapView* view = View();
    if (!view || !curScenePo) return;
    SetShown(view->Panel_NPC_Search_Root, false);
    const auto sprite = ResourcesMgr::getInstance().loadSpriteSync(kSpriteFolder, curScenePo->miniMap);
    // Without the sprite, the earlier image and Size_Image stay and no markers are placed.
    if (!sprite || !view->Grid_SecondaryMap) return;
    if (curScenePo->miniMapX == 0 || curScenePo->miniMapZ == 0)
        host::Log::Error("请策划场景检查配表:" + std::to_string(curScenePo->id));
    host::Image& image = *view->Grid_SecondaryMap;
    image.sprite = *sprite;
    Size_Image =
        glm::vec2(static_cast<float>(curScenePo->miniMapX), static_cast<float>(curScenePo->miniMapZ));
    if (auto* rect = image.GetGameObject().GetComponent<host::RectTransform>())
        rect->SetSizeDelta(Size_Image);
    // With the pivot at the lower left, minus half the size puts the image's middle on its
    // parent's origin: an image of 1000 x 600 goes to (-500, -300).
    image.GetTransform().SetLocalPosition(glm::vec3(-Size_Image.x / 2, -Size_Image.y / 2, 0));

    // These point into List_SceneDeployEntityRecordPo, so that list must not change until the loop
    // below is done.
    std::vector<const SceneDeployEntityRecordPo*> sorted;
    for (const auto& record : List_SceneDeployEntityRecordPo) sorted.push_back(&record);
    // Orders by the monster row's id. Records without a row count as 0 and come first, and records
    // of the same monster keep their table order because the sort is stable.
    std::stable_sort(sorted.begin(), sorted.end(), [this](const auto* a, const auto* b) {
        const auto ma = Dic_MonsterID_MonsterPo.find(a->monsterid);
        const auto mb = Dic_MonsterID_MonsterPo.find(b->monsterid);
        const std::int32_t ia = ma == Dic_MonsterID_MonsterPo.end() ? 0 : ma->second.id;
        const std::int32_t ib = mb == Dic_MonsterID_MonsterPo.end() ? 0 : mb->second.id;
        return ia < ib;
    });
    host::GameObject* parent = view->Tran_Grid_Text ? &view->Tran_Grid_Text->GetGameObject() : nullptr;
    if (!parent) return;
    const NewTaskProxy* tasks = NewTaskProxy::Current();
    for (const SceneDeployEntityRecordPo* record : sorted) {
        const auto found = Dic_MonsterID_MonsterPo.find(record->monsterid);
        if (found == Dic_MonsterID_MonsterPo.end()) {
            Util_ZAD::LogZad("找不到这个怪物ID：" + std::to_string(record->monsterid));
            continue;
        }
        const NewMonsterPo& monster = found->second;
        // Only NPCs with a list number get a marker; 0 keeps an NPC off the map and, in
        // ShowSearch, out of the search list.
        if (monster.npcListNum == 0 || monster.monsterType != kNpcType) continue;
        const auto at = ImagePos(record->x, record->z, record->y);
        // Ends the whole loop and does not just skip the record, because the scene row behind a
        // failed conversion is the same for all the records.
        if (!at) return;
        const ITriggerTask* task = tasks ? tasks->GetITriggerTaskByEndNpcID(record->monsterid) : nullptr;
        const NewTaskPo* taskRow = task ? task->GetNewTaskPo() : nullptr;
        host::GameObject* marker = nullptr;
        // The quest icon appears only for an NPC at which a main-line task with the story-dialogue
        // condition ends. Other NPCs get their name as text, and so does a quest NPC when the icon
        // template is not bound.
        if (task && task->GetTaskType() == kMainLine && taskRow && taskRow->taskCondition == kStoryDialogue &&
            view->Image_Template) {
            marker = &host::GameObject::Instantiate(view->Image_Template->GetGameObject(), parent);
            if (auto* icon = marker->GetComponent<host::Image>()) {
                if (const auto questSprite = SpriteLoader::LoadSprite(kQuestAtlas, kQuestSprite))
                    icon->sprite = *questSprite;
                // Comes after the sprite is set, because the native size is taken from the sprite.
                icon->SetNativeSize();
            }
            marker->GetTransform().SetLocalScale(glm::vec3(kQuestScale));
            marker->SetName("Quest_" + std::to_string(record->monsterid));
        } else if (view->Text_NpcName_Template) {
            marker = &host::GameObject::Instantiate(view->Text_NpcName_Template->GetGameObject(), parent);
            if (auto* text = marker->GetComponent<host::Text>()) text->text = monster.name;
            marker->SetName("Npc_" + std::to_string(record->monsterid));
        }
        if (!marker) continue;
        AnchorAtOrigin(*marker);
        marker->GetTransform().SetLocalPosition(glm::vec3(at->x, at->y, 0));
        marker->SetActive(true);
        List_Text_NPCName.emplace_back(marker);
    }
}

// While the hero rides, the horse is the body that moves, so position, heading and walking are
// taken from it. If the horse's handle is empty, the hero himself is used.
Character* MapViewMediator::curHero() {
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    if (!hero) return nullptr;
    if (hero->isRidingHorse && hero->horse) return hero->horse.Get();
    return hero;
}

void MapViewMediator::SetTargetPos(glm::vec2 targetPos) {
    // Stored even with no map open; InitSecondaryData later compares it with Pos_Default, the
    // value that stands for "no target".
    Pos_Target = targetPos;
    MapView* view = View();
    if (!view) return;
    if (targetPos != Pos_Default) {
        if (view->Tran_Target) {
            view->Tran_Target->GetGameObject().SetActive(true);
            view->Tran_Target->GetTransform().SetLocalPosition(glm::vec3(targetPos, 0));
        }
    } else {
        // Without a target there is no route to show, so the dots go back to the idle pool
        // together with the flag.
        SetShown(view->Tran_Target, false);
        ClearList_UsePoint();
    }
}

void MapViewMediator::ClearList_UsePoint() {
    MapView* view = View();
    if (!view) return;
    for (const auto& dot : view->List_Use_Point) {
        // A dot whose object has been destroyed goes into neither list; live ones are hidden and
        // kept for TakeDot.
        if (host::GameObject* object = dot.Get()) {
            object->SetActive(false);
            view->List_UnUse_Point.push_back(dot);
        }
    }
    view->List_Use_Point.clear();
}

void MapViewMediator::ResetPoint() {
    SetTargetPos(Pos_Default);
    ClearList_UsePoint();
}

void MapViewMediator::Step() {
    MapView* view = View();
    if (!view) return;
    const host::Engine* engine = host::Engine::Current();
    const long long frame = engine ? engine->Time().frameCount : 0;
    // Refreshes on each kRefreshFrames-th frame, and only while the area tab shows. Without an
    // engine the frame number is 0, which passes the test on each call. The hero's marker moves
    // before the line is drawn, because UpdateLine judges the arrival by that marker.
    if (frame % kRefreshFrames == 0 && view->Toggle_WorldMap && !view->Toggle_WorldMap->IsOn()) {
        UpdateHeroPos();
        UpdateLine();
    }
    if (host::Input::GetKeyDown(host::KeyCode::F)) PlaceCorners();
}

void MapViewMediator::PlaceCorners() {
    MapView* view = View();
    if (!view || !curScenePo) return;
    const auto wx = FirstNumber(curScenePo->mapSize);
    const auto bx = FirstNumber(curScenePo->miniMapBasePoint);
    const std::string_view size(curScenePo->mapSize), base(curScenePo->miniMapBasePoint);
    // The test for npos is needed: npos + 1 wraps to 0, and a text without a bar would then give
    // its first number as the second one too.
    const auto wz = size.find('|') == std::string_view::npos
                        ? std::nullopt
                        : FirstNumber(std::string(size.substr(size.find('|') + 1)));
    const auto bz = base.find('|') == std::string_view::npos
                        ? std::nullopt
                        : FirstNumber(std::string(base.substr(base.find('|') + 1)));
    if (!wx || !bx || !wz || !bz) return;
    // The base point is the corner with the lowest x and z. Base (10, 20) and size (100, 50) give
    // (10, 20), (110, 20), (10, 70) and (110, 70), in the order of the corner widgets.
    const glm::vec2 corners[4] = {{*bx, *bz}, {*bx + *wx, *bz}, {*bx, *bz + *wz}, {*bx + *wx, *bz + *wz}};
    for (std::size_t i = 0; i < 4; ++i) {
        host::Transform* corner = view->List_Tran(i);
        const auto at = ImagePos(corners[i].x, corners[i].y, 0);
        if (corner && at) corner->SetLocalPosition(glm::vec3(*at, 0));
    }
}

void MapViewMediator::UpdateHeroPos() {
    MapView* view = View();
    Character* hero = curHero();
    if (!view || !hero || !view->Tran_Hero) return;
    host::Transform& marker = view->Tran_Hero->GetTransform();
    const host::Transform& body = hero->Trans();
    // The turn about the world's upright axis becomes a turn in the image's plane, with the
    // opposite sign.
    marker.SetLocalEulerAngles(glm::vec3(0, 0, -body.LocalEulerAngles().y));
    const glm::vec3 p = body.Position();
    // The height is cut to a whole number towards zero, 3.8 to 3, so that small rises and dips do
    // not make the marker tremble.
    if (const auto at = ImagePos(p.x, p.z, static_cast<float>(static_cast<int>(p.y))))
        marker.SetLocalPosition(glm::vec3(*at, 0));
}

// Hands out a route dot and enters it in the used list. Idle dots are taken from the back, and
// those whose object is gone are dropped on the way. Only when none is left is a new one copied,
// from the first used dot or else from the template. The caller has to place the dot and switch it
// on, as idle ones are hidden.
host::GameObject* MapViewMediator::TakeDot() {
    MapView* view = View();
    if (!view) return nullptr;
    while (!view->List_UnUse_Point.empty()) {
        host::Handle<host::GameObject> dot = view->List_UnUse_Point.back();
        view->List_UnUse_Point.pop_back();
        if (dot) {
            view->List_Use_Point.push_back(dot);
            return dot.Get();
        }
    }
    host::GameObject* first = view->List_Use_Point.empty() ? nullptr : view->List_Use_Point.front().Get();
    if (!first) first = view->Point_Template ? &view->Point_Template->GetGameObject() : nullptr;
    if (!first) return nullptr;
    host::GameObject& copy = host::GameObject::Instantiate(*first, first->Parent());
    view->List_Use_Point.emplace_back(&copy);
    return &copy;
}

void MapViewMediator::UpdateLine() {
    MapView* view = View();
    if (!view) return;
    SceneController* scene = SceneController::instance();
    const auto route = scene ? scene->getHeroFindPath() : std::nullopt;
    path = route.value_or(std::vector<glm::vec3>{});
    // No route, or a last point that cannot be placed, leaves the target at Pos_Default;
    // SetTargetPos then hides the flag and clears the dots. So the flag follows the hero's route,
    // and each refresh replaces the position that a search pick has set.
    glm::vec2 target = Pos_Default;
    if (!path.empty()) {
        const glm::vec3& last = path.back();
        if (const auto at = ImagePos(last.x, last.z, last.y)) target = *at;
    }
    SetTargetPos(target);
    if (target == Pos_Default) return;
    // The dots are laid afresh at each refresh. Returning them to the pool first lets TakeDot
    // reuse them, and new ones are copied only when the route needs more.
    ClearList_UsePoint();
    Character* hero = curHero();
    if (!hero) return;
    std::vector<glm::vec2> points;
    const glm::vec3 start = hero->Trans().Position();
    const auto first = ImagePos(start.x, start.z, start.y);
    if (!first) return;
    points.push_back(*first);
    for (const glm::vec3& corner : path) {
        const auto at = ImagePos(corner.x, corner.z, corner.y);
        if (!at) return;
        points.push_back(*at);
    }
    // A spacing of zero or less would divide by zero below, so it counts as 1.
    const float interval = view->mInterval > 0 ? view->mInterval : 1.0f;
    const std::size_t n = points.size() - 1;
    float behind = 0;
    // Goes from the target back to the hero, so that the dots keep their places near the flag
    // while the hero's end shortens. With four points n is 3, and the first round takes the
    // stretch from points[2] to points[3].
    for (std::size_t k = 0; k < n; ++k) {
        const glm::vec2 from = points[n - 1 - k];
        const glm::vec2 to = points[n - k];
        // Carries the spacing across corners. With interval 10 and a last stretch of 25, dots lie
        // 10 and 20 from the target and carry becomes 5. The next stretch is measured from 5
        // beyond its end, so its first dot lies 5 past the corner, 30 from the target.
        const float carry = behind - std::floor(behind / interval) * interval;
        const float length = glm::distance(from, to);
        behind += length;
        // Two equal points would divide by zero in the direction below. Their length adds nothing
        // to the distance, so skipping them does not disturb the spacing.
        if (length <= 0) continue;
        const glm::vec2 u = (to - from) / length;
        const glm::vec2 e = to + u * carry;
        const int count = static_cast<int>(glm::distance(e, from) / interval);
        // Counting starts at 1, so that no dot lies on the target itself, where the flag stands.
        for (int i = 1; i <= count; ++i) {
            host::GameObject* dot = TakeDot();
            if (!dot) return;
            dot->SetActive(true);
            dot->GetTransform().SetLocalPosition(glm::vec3(e - u * interval * static_cast<float>(i), 0));
        }
    }
    // The hero counts as arrived when his marker is less than one image unit from the flag; flag
    // and dots then go.
    if (view->Tran_Hero && glm::distance(glm::vec3(view->Tran_Hero->GetTransform().LocalPosition()),
                                         glm::vec3(target, 0)) < 1.0f)
        ResetPoint();
}

// Keeps the image covering the view while it is dragged. For a view 800 wide and an image 1000
// wide, x may run from 400 - 1000 = -600 to -400. An image no larger than the view is centred on
// that axis. The size test also keeps the lower limit below the upper one, which std::clamp
// requires.
glm::vec3 MapViewMediator::ClampPan(glm::vec3 position, glm::vec2 size) {
    if (size.x > kViewWidth) {
        position.x = std::clamp(position.x, kHalfViewWidth - size.x, -kHalfViewWidth);
    } else {
        position.x = -size.x / 2;
    }
    if (size.y > kViewHeight) {
        position.y = std::clamp(position.y, kHalfViewHeight - size.y, -kHalfViewHeight);
    } else {
        position.y = -size.y / 2;
    }
    position.z = 0;
    return position;
}

void MapViewMediator::OnDragToRatStart(const host::PointerEventData& data) {
    // Each drag moves prePos on, but the time stays that of the press. Whether a release is a tap
    // is thus decided by the duration alone, not by the distance moved.
    prePos = data.position;
    const host::Engine* engine = host::Engine::Current();
    time = engine ? engine->Time().time : 0;
}

void MapViewMediator::OnDrag(const host::PointerEventData& data) {
    MapView* view = View();
    if (!view || !view->Grid_SecondaryMap) return;
    // An image smaller than the view both ways has nothing to pan and stays centred.
    if (kViewWidth > Size_Image.x && kViewHeight > Size_Image.y) return;
    host::Transform& image = view->Grid_SecondaryMap->GetTransform();
    // The movement is counted from the last event and not from the press, so prePos must be moved
    // on each time; otherwise the earlier movement would be added again.
    const glm::vec2 moved = data.position - prePos;
    prePos = data.position;
    image.SetLocalPosition(ClampPan(image.LocalPosition() + glm::vec3(moved, 0), Size_Image));
}

void MapViewMediator::OnDragToRatEnd(const host::PointerEventData& data) {
    MapView* view = View();
    const host::Engine* engine = host::Engine::Current();
    const double now = engine ? engine->Time().time : 0;
    // Clock sums may leave an exact 0.2 s a hair short; a hair is not a tap.
    if (now - time + 1e-9 >= kTapSeconds) return;
    const auto frame = FrameOf(view);
    if (!frame) return;
    // The reverse of ImageToCanvas. With min (100, 50), scale 2 and localMin (0, 0), a release at
    // (300, 250) is image point (100, 100).
    TapAt((data.position - frame->min) / frame->scale + frame->localMin);
}

// Without an image the point comes back unchanged.
glm::vec2 MapViewMediator::ImageToCanvas(glm::vec2 local) const {
    const auto frame = FrameOf(View());
    return frame ? frame->min + (local - frame->localMin) * frame->scale : local;
}

glm::vec3 MapViewMediator::PosAmendment(const glm::vec3& p) {
    const float h = static_cast<float>(static_cast<double>(p.y) * 1.7320508075688772 / 1.4142135623730951);
    return glm::vec3(p.x - h, 0, p.z + h);
}

// A tap gives only a flattened ground point, while the hero needs a point on the real surface.
// PosAmendment keeps x + z, so the surface point must lie on the line with the same sum. The
// search steps along that line over the map's width, casts a ray down at each step and takes the
// first hit that flattens to within one unit of the tap.
std::optional<glm::vec3> MapViewMediator::FindTapPoint(glm::vec2 ground, float baseX, float widthX) {
    const int layer = host::Layers::NameToLayer(kNavLayer);
    // Without the layer there is no mask to cast against, so the tap finds nothing.
    if (layer < 0) return std::nullopt;
    const std::uint32_t mask = host::Physics::LayerMask(layer);
    const float line = ground.x + ground.y;
    const glm::vec3 target(ground.x, 0, ground.y);
    // Starts at the whole number next to baseX towards zero and goes up by 1, at the cost of one
    // ray a step. Base 10 and width 3 try x = 10, 11 and 12; where several points match, the
    // lowest x wins.
    for (double x = std::trunc(static_cast<double>(baseX)); x < static_cast<double>(baseX) + widthX; x += 1) {
        const float fx = static_cast<float>(x);
        const auto hit = host::Physics::Raycast(glm::vec3(fx, kRayHeight, line - fx), glm::vec3(0, -1, 0),
                                                kRayLength, mask);
        if (!hit) continue;
        if (glm::distance(PosAmendment(hit->point), target) < 1.0f) return hit->point;
    }
    return std::nullopt;
}

// True only when a walk was started. A tap with no scene, unreadable map sizes, no matching
// surface or no hero changes nothing. The flag is not set here: UpdateLine puts it at the end of
// the route once the hero has one.
bool MapViewMediator::TapAt(glm::vec2 local) {
    if (!curScenePo) return false;
    const auto wx = FirstNumber(curScenePo->mapSize);
    const auto bx = FirstNumber(curScenePo->miniMapBasePoint);
    if (!wx || !bx) return false;
    glm::vec2 ground;
    try {
        ground = Util_ZAD::GetChangePos(local, Size_Image.x, Size_Image.y, *curScenePo);
    } catch (const std::exception& error) {
        host::Log::Warning(std::string("map: scene row cannot place a tap: ") + error.what());
        return false;
    }
    const auto point = FindTapPoint(ground, *bx, *wx);
    if (!point) return false;
    Character* hero = curHero();
    SceneController* scene = SceneController::instance();
    if (!hero || !scene) return false;
    // Comes before findRoad, so that the reset ends the earlier movement and does not touch the
    // new walk.
    scene->resetHeroMove();
    hero->findRoad(*point, 1);
    Util_ZAD::LogZad("找到寻路点：" + PointText(*point));
    host::UserLines::Say("map: walks to " + PointText(*point));
    return true;
}

void MapViewMediator::OnClickBtn_Search() {
    MapView* view = View();
    if (!view || !view->Panel_NPC_Search_Root) return;
    host::GameObject& panel = view->Panel_NPC_Search_Root->GetGameObject();
    // The button opens and closes the list by turns, and each opening builds the entries anew.
    if (panel.ActiveSelf()) {
        panel.SetActive(false);
        return;
    }
    panel.SetActive(true);
    ShowSearch(curMapID);
}

void MapViewMediator::ShowSearch(int id) {
    MapView* view = View();
    if (!view) return;
    Panel_NPC_Search_MapView& panel = view->Panel_NPC_Search;
    for (const auto& entry : panel.List_GO_NPC)
        if (host::GameObject* object = entry.Get()) host::Engine::DestroyImmediate(*object);
    panel.List_GO_NPC.clear();
    // Kept for OnSearchPick, which asks for the walk in the scene the list was built for.
    panel.curMapID = id;
    std::weak_ptr<MapViewMediator*> weak = self_;
    panel.Action_Target = [weak](glm::vec2 at) {
        if (const auto self = weak.lock(); self && *self) (*self)->SetTargetPos(at);
    };
    const auto* records = DeployRecords(true);
    if (!records || !panel.Grid || !panel.Template_NPC) return;
    // A copy, because sorting in place would reorder the scene controller's own table.
    std::vector<SceneDeployEntityRecordPo> sorted = *records;
    const auto listNum = [](const SceneDeployEntityRecordPo& record) {
        const auto* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(record.monsterid);
        return monster ? monster->npcListNum : 0;
    };
    // Orders by the list number, unlike the map's markers, which go by row id. Monsters without a
    // row count as 0 and are dropped in the loop.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& a, const auto& b) { return listNum(a) < listNum(b); });
    for (const SceneDeployEntityRecordPo& record : sorted) {
        const auto* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(record.monsterid);
        if (!monster || monster->npcListNum == 0 || monster->monsterType != kNpcType) continue;
        const auto at = ImagePos(record.x, record.z, record.y);
        if (!at) return;
        host::GameObject& entry =
            host::GameObject::Instantiate(panel.Template_NPC->GetGameObject(), panel.Grid);
        entry.SetName("NPC_" + std::to_string(record.monsterid));
        // The number of entries made so far is the row index, so the third one goes to -96.
        // Records that were skipped leave no gap.
        entry.GetTransform().SetLocalPosition(
            glm::vec3(0, -kSearchRowHeight * static_cast<float>(panel.List_GO_NPC.size()), 0));
        if (host::GameObject* label = entry.FindChild("Text_Name"))
            if (auto* text = label->GetComponent<host::Text>()) text->text = monster->name;
        if (auto* toggle = entry.GetComponent<host::Toggle>()) {
            toggle->group = host::Handle<host::ToggleGroup>(panel.mToggleGroup);
            // Set without a notification, and before the listener is added, so that building the
            // list does not count as a pick.
            toggle->SetIsOnWithoutNotify(false);
            const std::int32_t npcId = record.monsterid;
            const glm::vec2 target = *at;
            // The id and the position are captured by value, since the record and the converted
            // point are gone when the loop ends.
            toggle->onValueChanged.AddListener([weak, npcId, target](bool on) {
                if (const auto self = weak.lock(); self && *self) (*self)->OnSearchPick(on, npcId, target);
            });
        }
        entry.SetActive(true);
        panel.List_GO_NPC.emplace_back(&entry);
    }
}

void MapViewMediator::OnSearchPick(bool flag, std::int32_t npcId, glm::vec2 targetPos) {
    MapView* view = View();
    // Picking an entry also switches the group's earlier one off, which calls this with false;
    // only the entry switched on starts a walk.
    if (!flag || !view) return;
    if (auto action = view->Panel_NPC_Search.Action_Target) action(targetPos);
    const auto* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(npcId);
    host::UserLines::Say("map: search walks to " + (monster ? monster->name : std::to_string(npcId)));
    // The flag uses the position worked out when the list was built, while the walk is requested
    // by scene and NPC id.
    SceneController::autoFindRoad(2, view->Panel_NPC_Search.curMapID, npcId, glm::vec3(0), 0, 0, {}, "",
                                  false, 0, 0);
}

// Reads the state and changes nothing; positions are in image units. A closed map gives a single
// line, and a marker without a text component is reported as "(quest)".
std::string MapViewMediator::Describe() const {
    std::ostringstream out;
    MapView* view = View();
    out << "map: " << (view ? "open" : "closed");
    if (!view) return out.str() + "\n";
    out << ", scene " << curMapID << " ("
        << (view->Text_SecondaryMapName ? view->Text_SecondaryMapName->text : "") << "), "
        << (view->Toggle_WorldMap && view->Toggle_WorldMap->IsOn() ? "world" : "area") << " tab, image "
        << Size_Image.x << " x " << Size_Image.y << "\n";
    for (const auto& marker : List_Text_NPCName) {
        const host::GameObject* object = marker.Get();
        if (!object) continue;
        const auto* text = object->GetComponent<host::Text>();
        const glm::vec3 at = object->GetTransform().LocalPosition();
        out << "  marker " << object->Name() << " " << (text ? text->text : std::string("(quest)")) << " at ("
            << at.x << ", " << at.y << ")\n";
    }
    if (view->Tran_Hero) {
        const glm::vec3 at = view->Tran_Hero->GetTransform().LocalPosition();
        out << "  hero at (" << at.x << ", " << at.y << ")\n";
    }
    if (Pos_Target != Pos_Default) out << "  flag at (" << Pos_Target.x << ", " << Pos_Target.y << ")\n";
    out << "  route: " << path.size() << " points, " << view->List_Use_Point.size() << " dots\n";
    for (const std::string& name : view->Panel_NPC_Search.Names()) out << "  search entry " << name << "\n";
    return out.str();
}
