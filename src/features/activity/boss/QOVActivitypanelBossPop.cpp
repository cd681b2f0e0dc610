/*
 * Fills a pop-up with one lord's details and sends the hero to that lord. initPopUI turns a
 * WorldBossPo row into texts, reward cells and the state of the go button, and stores the row's
 * scene and monster ids for the click. gotoClick then starts the walk and posts a close
 * notification, which the boss view mediator answers by hiding the pop-up. iconList carries the
 * cells from one fill to the next, so ClearIcons runs before new ones are added.
 */
#include "features/activity/boss/QOVActivitypanelBossPop.h"

#include <glm/vec3.hpp>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "features/activity/WorldBossPo.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

constexpr const char* kBossPopAtlas = "SpriteSheet/common_ui";
// The item kind whose cell shows the item's big icon.
constexpr std::int32_t kBigIconKind = 3;
// Walks to a monster of a scene and attacks it on arrival.
constexpr int kFindMonster = 2;

// Missing trailing fields give an empty string instead of a read past the end: for "a|b|10", index
// 2 gives "10" and index 3 gives "".
std::string Field(const std::vector<std::string>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

}  // namespace

void QOVActivitypanelBossPop::ClearIcons() {
    for (const host::Handle<host::GameObject>& icon : iconList)
        if (icon) host::Engine::Destroy(*icon);
    iconList.clear();
}

void QOVActivitypanelBossPop::initPopUI(std::int32_t id, std::int32_t playerLevel) {
    // Runs before the row check, as the mediator binds closeBtn and closeBtnLong right after this
    // method returns, row or no row.
    DeclareWidgets();
    const WorldBossPo* row = StaticDataManager::Instance().GetStaticData<WorldBossPo>(id);
    if (!row) return;
    const std::vector<std::string> fields = StringUtil::Split(row->description, '|');
    titleName->text = row->name;
    peoplenum->text = Field(fields, 2);
    openTime->text = Field(fields, 3);
    refreshTime->text = "刷新时间：" + Field(fields, 4);
    bossID = row->bossID;
    scenceID = row->scene;
    host::Handle<QOVActivitypanelBossPop> self(this);
    // The ids are read from the pop-up at click time, so a later refill changes where the button
    // leads.
    BindClick(goToBtn, self, [](QOVActivitypanelBossPop& pop) { pop.gotoClick(pop.scenceID, pop.bossID); });

    // A refill replaces the cells of the one before.
    ClearIcons();
    const auto& makeCell = ActivitySeams::Instance().createItemCell;
    const auto& showCell = ActivitySeams::Instance().showItemCell;
    const std::vector<std::string> awards =
        row->showAward.empty() ? std::vector<std::string>{} : StringUtil::Split(row->showAward, '|');
    for (const std::string& award : awards) {
        // An entry that does not parse counts as 0 and gets no cell: "101|x|0|102" leads to cells
        // for 101 and 102 at most.
        const std::int32_t itemId = StringUtil::TryParseInt(award).value_or(0);
        if (itemId == 0) continue;
        host::GameObject* cell = makeCell(itemId, 0, IconFather->GetGameObject(), nullptr);
        if (!cell) continue;
        const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
        if (item && item->type == kBigIconKind) showCell(*cell, itemId, 0, true);
        cell->GetTransform().SetLocalScale(glm::vec3(1));
        iconList.emplace_back(cell);
    }

    goEnabled_ =
        QOVActivitypanelBossViewProxy::PopGoEnabled(row->type, playerLevel, row->minLevel, row->maxLevel);
    // Button, raycast target and sprite follow one flag; goToImage is bound to the same "goToBtn"
    // widget as the button.
    goToBtn->interactable = goEnabled_;
    goToImage->raycastTarget = goEnabled_;
    goToImage->sprite =
        host::Sprite{.atlas = kBossPopAtlas, .name = goEnabled_ ? "img_big_btn_0" : "img_big_btn_1"};
    host::UserLines::Say("on screen: lord " + row->name + ": " + peoplenum->text + ", " + openTime->text +
                         ", " + refreshTime->text + ", " + std::to_string(iconList.size()) + " rewards" +
                         (goEnabled_ ? ", go" : ", go locked"));
}

void QOVActivitypanelBossPop::gotoClick(std::int32_t scene, std::int32_t monster) {
    host::UserLines::Say("activity: walking to the lord " + (titleName ? titleName->text : std::string()) +
                         " (scene " + std::to_string(scene) + ", monster " + std::to_string(monster) + ")");
    SceneController::autoFindRoad(kFindMonster, scene, monster, glm::vec3(0), 0, 0, std::any(), "", true, 0,
                                  0);
    // Comes last, because closePopUI hides this very pop-up in response.
    NotifyFacade(N::UI_QOVACTIVITY_BOSS_POP_CLOSE);
}
