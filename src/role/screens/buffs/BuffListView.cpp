/*
 * Fills the buff popup with a row for each buff that has a table icon and a cool-down.
 * showBuffList empties the root, places a template per buff and adds a BuffListItemView, whose
 * showItem draws the icon and texts and then listens to the cool-down. From there OnTick rewrites
 * only the time, until OnDestroy takes the listener off.
 */
#include "role/screens/buffs/BuffListView.h"

#include "assets/ResourcesMgr.h"
#include "core/data/StaticDataManager.h"
#include "core/records/BuffPo.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/screens/buffs/BuffDescription.h"
#include "role/screens/buffs/BuffView.h"
#include "ui/view/UIViewLoader.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"
#include "util/sceneobject/SceneObjectUtility.h"
#include "util/time/ShowTimeUtil.h"

namespace {

const BuffPo* Row(std::int32_t id) { return StaticDataManager::Instance().GetStaticData<BuffPo>(id); }

}  // namespace

void BuffListItemView::Awake() {
    host::GameObject& self = GetGameObject();
    icon = SceneObjectUtility::GetChildComponent<host::Image>(self, "Icon");
    txtName = SceneObjectUtility::GetChildComponent<host::Text>(self, "TxtName");
    txtTime = SceneObjectUtility::GetChildComponent<host::Text>(self, "TxtTime");
    txtDes = SceneObjectUtility::GetChildComponent<host::Text>(self, "TxtDes");
}

void BuffListItemView::showItem(BufferVO* vo) {
    if (!vo) return;
    const BuffPo* row = Row(vo->id);
    if (!row || row->icon.empty()) return;
    // Set before the cool-down is looked up by it; OnDestroy uses the same id to look again.
    buffID = vo->id;
    if (icon) BuffItemView::ShowIcon(*icon, row->icon);
    if (txtName) txtName->text = row->name;
    // Text may write a negative param back as 0, which is why the buff is not const here.
    const std::string description = BuffDescription::Text(row->description, row->descriptionParam, *vo);
    if (txtDes) txtDes->text = description;
    gameCD = GameCDMgr::getInstance().getGameCD(buffID);
    if (gameCD) {
        gameCD->addTimeTickListener(this, &BuffListItemView::OnTick);
    } else {
        host::Engine::Destroy(GetGameObject());
    }
}

std::string BuffListItemView::TimeText(const GameCD& cd) {
    if (cd.isPermanent) return "永久";
    // The fraction is cut off before the test: 3600.9 counts as 3600 and keeps the minute form,
    // and 3601 is the first to take the hour form.
    const auto seconds = static_cast<std::int64_t>(cd.leftTime());
    return seconds > 3600 ? ShowTimeUtil::buildHourMinSec(seconds * 1000)
                          : ShowTimeUtil::buildMinSec(seconds * 1000);
}

void BuffListItemView::OnTick(GameCD& cd) {
    if (txtTime) txtTime->text = TimeText(cd);
}

void BuffListItemView::OnDestroy() {
    // The cool-down may outlive the row, or be gone already.
    if (auto cd = GameCDMgr::getInstance().getGameCD(buffID)) cd->removeListener(this);
    // The manager may hold another cool-down under this id by now, so the one this row joined is
    // left separately.
    if (gameCD) gameCD->removeListener(this);
    gameCD.reset();
}

void BuffListView::Awake() {
    DeclaredView::Awake();
    buffListItemTemplate = ResourcesMgr::Load(kItemTemplate);
}

host::GameObject& BuffListView::root() {
    if (host::GameObject* found = SceneObjectUtility::GetChild(GetGameObject(), "ItemRoot")) return *found;
    host::GameObject& made = host::GameObject::Create("ItemRoot", &GetGameObject());
    made.AddComponent<host::RectTransform>();
    return made;
}

void BuffListView::showBuffList(std::vector<BufferVO>* list) {
    if (!list || list->empty()) return;
    host::GameObject& rows = root();
    SceneObjectUtility::removeAllChild(&rows);
    // The old rows are gone by this point, so without a template the list stays empty.
    if (!buffListItemTemplate) return;
    for (BufferVO& vo : *list) {
        const BuffPo* row = Row(vo.id);
        // The same conditions showItem checks, asked before placing, so that a buff it would
        // refuse leaves no blank row behind.
        if (!GameCDMgr::getInstance().getGameCD(vo.id) || !row || row->icon.empty()) continue;
        auto* placed =
            UIViewLoader::LoadUITemplate<host::RectTransform>(*buffListItemTemplate, rows.GetTransform());
        // showItem does not keep the pointer, so the list need only live until this call returns.
        if (placed) placed->GetGameObject().AddComponent<BuffListItemView>().showItem(&vo);
    }
}
