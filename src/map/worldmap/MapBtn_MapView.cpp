/*
 * Runs one scene button of the world map. SetUp finds or creates the label, background and click
 * target; ShowUI then loads the scene row for ID_Map and draws the level and background. OnClick
 * works from the row and role data those calls stored, so a tap does nothing until ShowUI has
 * found a row. A tap that passes the checks ends in a teleport request.
 */
#include "map/worldmap/MapBtn_MapView.h"

#include <nlohmann/json.hpp>

#include "assets/patch/UpdateGame.h"
#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/activity/QOVActivityProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "util/string/StringUtil.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

void MapBtn_MapView::RegisterComponent() {
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json& properties) {
        MapBtn_MapView& button = object.AddComponent<MapBtn_MapView>();
        // A missing or non-integer property leaves ID_Map at 0.
        if (const auto id = properties.find("ID_Map"); id != properties.end() && id->is_number_integer())
            button.ID_Map = id->get<std::int32_t>();
    });
}

// Both ends are included: with mapLv 30 and a limit of 50, levels 30 to 50 are open; with a limit
// of 0, every level from 30 up is.
bool MapBtn_MapView::IsOpen(const ScenePo& scene, std::int32_t level) {
    return level >= scene.mapLv && (scene.mapLvLimit < 1 || level <= scene.mapLvLimit);
}

std::string MapBtn_MapView::BackgroundOf(std::int32_t sceneId, bool open) {
    // Closed wins over the scene's own background, so 201003 gives "Bg4" while closed and "Bg3"
    // once open.
    if (!open) return "Bg4";
    if (sceneId == 204001 || sceneId == 204002 || sceneId == 204003) return "Bg2";
    if (sceneId == 201003) return "Bg3";
    return "Bg1";
}

void MapBtn_MapView::SetUp() {
    if (RoleInfoProxy* role = RoleInfoProxy::Current()) mRoleBaseInfoVO = role->roleBaseInfo();
    host::GameObject& self = GetGameObject();
    // Children already in the template are reused and only missing ones are created, so calling
    // this again doesn't duplicate them.
    host::GameObject* label = self.FindChild("Text_Name");
    if (!label) {
        label = &host::GameObject::Create("Text_Name", &self);
        host::Template::AddWidget(*label, "Text");
    }
    Text_Name = label->GetComponent<host::Text>();
    host::GameObject* background = self.FindChild("NameBg123");
    if (!background) {
        background = &host::GameObject::Create("NameBg123", &self);
        host::Template::AddWidget(*background, "Image");
    }
    m_imageNameBg = background->GetComponent<host::Image>();
    if (!self.GetComponent<host::Button>()) host::Template::AddWidget(self, "Button");
    const host::Handle<MapBtn_MapView> handle(this);
    BindClick(self.GetComponent<host::Button>(), handle, &MapBtn_MapView::OnClick);
}

void MapBtn_MapView::ShowUI() {
    // A hidden button keeps its earlier row and look, so ShowUI has to be called once it is
    // visible.
    if (!GetGameObject().ActiveInHierarchy()) return;
    const ScenePo* row = StaticDataManager::Instance().GetStaticData<ScenePo>(ID_Map);
    if (!row) {
        // Dropping the old row disables the tap; otherwise OnClick would judge ID_Map by another
        // scene's rules.
        mScenePo.reset();
        host::Log::Error("这个ID不存在:" + std::to_string(ID_Map) + ";请策划检查配置");
        return;
    }
    mScenePo = *row;
    // The role data is a copy, so it is taken again here to pick up a level gained since SetUp.
    if (RoleInfoProxy* role = RoleInfoProxy::Current()) mRoleBaseInfoVO = role->roleBaseInfo();
    if (Text_Name)
        Text_Name->SetMarkup(
            host::Markup::Own(Util_ZAD::SetStringColor("Lv " + std::to_string(row->mapLv), "FFFFFFFF")));
    if (m_imageNameBg) {
        const std::string name = BackgroundOf(ID_Map, IsOpen(*row, mRoleBaseInfoVO.level));
        const auto sprite = SpriteLoader::LoadSprite(kAtlas, name);
        // When loading gives nothing, the sprite is still set by atlas and name.
        m_imageNameBg->sprite = sprite ? *sprite : host::Sprite{kAtlas, name};
    }
}

// The checks run from activity to level to current scene to download, and the first that applies
// ends the tap with its own response.
void MapBtn_MapView::OnClick() {
    if (!mScenePo) return;
    const ScenePo& scene = *mScenePo;
    if (!scene.gamesystemID.empty()) {
        bool open = false;
        // One open activity in the "|" list is enough; parts that aren't numbers are skipped. An
        // empty list means the scene isn't tied to an activity.
        for (const std::string& part : StringUtil::Split(scene.gamesystemID, '|')) {
            const auto id = StringUtil::TryParseInt(part);
            if (id && QOVActivityProxy::IsActivityOpen(*id)) {
                open = true;
                break;
            }
        }
        if (!open) {
            PopTips::ShowPopTips("活动未开启无法进入!");
            return;
        }
    }
    // This is the level as of the last SetUp or ShowUI, not a fresh reading.
    const std::int32_t level = mRoleBaseInfoVO.level;
    if (level < scene.mapLv || level > scene.mapLvLimit) {
        PopTips::ShowPopTips("你的等级不能进入该场景");
        return;
    }
    // The player is already in this scene, so the secondary map is requested in place of a
    // teleport.
    if (SceneController::curScenePo && SceneController::curScenePo->id == ID_Map) {
        NotifyFacade(N::MAPVIEW_SHOWSECONDARYMAP);
        return;
    }
    if (UpdateGame* update = UpdateGame::Instance(); update && update->isNeedDownloadByScene(ID_Map)) {
        update->showDownloadMiniMessage(ID_Map);
        return;
    }
    host::UserLines::Say("world map: teleports to " + scene.name);
    // The notices that interrupt the automatic task and close the map travel as a callback with
    // the request; this method doesn't send them itself.
    Message::SceneMessage::RequestMapTeleport(ID_Map,
                                              [] {
                                                  NotifyFacade(N::INTERRUPT_TASK_AUTO_EXECUTION,
                                                               std::string("mapbtn_mapview"));
                                                  NotifyFacade(N::MAPVIEW_CLOSE);
                                                  NotifyFacade(N::SET_CAMPFIGHTINFOPANEL_VIS, false);
                                                  NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1);
                                              },
                                              {});
}
