/*
 * Runs the fashion screen from opening to closing: notifications and clicks come in, the hero is
 * previewed in the chosen appearance, and the list, variants and unlock panel are filled to match.
 * OpenRoutine waits until the hero may be changed, then Loaded and bindView prepare the scene and
 * build the first tab. A cell click passes through onClickItem and setChooseOne to
 * roleDressSelectDress, which writes the preview into the model's dressNow and onto the hero.
 * selectGroupID remembers one choice per type across tab changes, while chooseVO, clickObj and
 * clickList hold the current one. Close drops this state and shows the other characters again.
 */
#include "features/fashion/dress/DressViewMediator.h"

#include <any>
#include <string>

#include "base/text/TextFormat.h"
#include "camera/CameraController.h"
#include "camera/EffectController.h"
#include "camera/RotateCamera.h"
#include "combat/message/BattleProxy.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/OpenSystemPo.h"
#include "core/records/TreasurePointPo.h"
#include "features/fashion/dress/DressItemView.h"
#include "features/fashion/dress/DressUnlockPanel.h"
#include "features/fashion/model/DressViewProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using Weak = std::weak_ptr<DressViewMediator*>;

Hero* SceneHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

RotateCamera* Orbit() {
    CameraController* cameras = CameraController::instance();
    return cameras ? cameras->rotateCamera.Get() : nullptr;
}

void Distance(CameraDistanceType state) {
    if (RotateCamera* orbit = Orbit()) orbit->setCameraDistanceState(state);
}

void ShowOthersLayerOn(host::Camera* camera, bool shown) {
    if (!camera) return;
    // For layer 11 the bit is 1 << 11 = 2048; setting or clearing just that bit leaves the
    // camera's other layers as they were.
    const std::uint32_t bit = 1u << DressViewMediator::kOthersLayer;
    camera->cullingMask = shown ? camera->cullingMask | bit : camera->cullingMask & ~bit;
}

// Layer 11 (the other characters' layer) off or back on the current world camera.
void ShowOthersLayer(bool shown) {
    CameraController* cameras = CameraController::instance();
    ShowOthersLayerOn(cameras ? cameras->getCurCamera() : nullptr, shown);
}

// The same on the orbit camera's own camera, which a cutscene or a scene camera may have replaced
// as the current one.
void ShowOrbitOthersLayer(bool shown) {
    const RotateCamera* orbit = Orbit();
    ShowOthersLayerOn(orbit ? orbit->getInstance() : nullptr, shown);
}

void ShowChild(host::GameObject& parent, const char* name, bool shown) {
    if (host::GameObject* child = parent.FindChild(name)) child->SetActive(shown);
}

std::string Title(DressType type) {
    switch (type) {
        case DressType::CLOTH:
            return "选择时装";
        case DressType::RIDE:
            return "选择坐骑";
        case DressType::WING:
            return "选择炫彩";
        case DressType::WEAPON:
            return "选择武饰";
    }
    // Reached when the value is none of the four types, which a cast from an integer can produce;
    // the title is then empty.
    return {};
}

// The unlock panel of the screen: one component on the view's object, finding its widgets there.
DressUnlockPanel& Panel(DressView& shown) {
    host::GameObject& root = shown.GetGameObject();
    // The component is looked up before it is added, so repeated calls work on one panel and its
    // state carries over between them.
    DressUnlockPanel* panel = root.GetComponent<DressUnlockPanel>();
    if (!panel) panel = &root.AddComponent<DressUnlockPanel>();
    panel->Bind();
    return *panel;
}

// Told with every title set; the mount title also starts the novice guide's step on it.
void SayTitle(DressType type) {
    host::UserLines::Say("fashion: " + Title(type));
    if (type == DressType::RIDE)
        NotifyFacade(N::START_DO_NOVICE, std::int32_t{DressViewMediator::kNoviceMountTitle});
}

// The engine is the fallback when there is no kit. With neither, the task is not scheduled at all.
void StartOnKit(host::Task task) {
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
        kit->StartCoroutine(std::move(task));
    else if (host::Engine* engine = host::Engine::Current())
        engine->StartCoroutine(std::move(task));
}

// One unlocked variant is enough for the whole group to count as unlocked. Entries must not be
// null, and an empty list gives false.
bool AnyUnlocked(const std::vector<DressVOPtr>& list) {
    for (const DressVOPtr& vo : list)
        if (vo->Unlocked()) return true;
    return false;
}

// A missing appearance or record counts as CLOTH, so a caller that must tell "nothing chosen" from
// clothes has to test the pointer itself, as checkClickTab does.
DressType TypeOf(const DressVOPtr& vo) {
    return vo && vo->po ? static_cast<DressType>(vo->po->type) : DressType::CLOTH;
}

// A member of a team who follows its captain.
bool FollowingTheCaptain() {
    const TeamProxy* team = TeamProxy::Current();
    if (!team || !team->m_MyTeam) return false;
    // The first entry marked IsSelf decides the answer; a captain does not count as following even
    // with IsFollow set.
    for (const auto& member : team->m_MyTeam->Members)
        if (member && member->IsSelf) return !member->IsCaptain && member->IsFollow;
    return false;
}

// An effect of the fashion screen on the chosen cell's "Effect" child.
void PlayOn(const host::Handle<host::GameObject>& cell, const char* name) {
    // This child is created by generateItemByType on each cell it builds. An empty handle or a
    // cell without the child plays nothing.
    host::GameObject* effect = cell ? cell->FindChild("Effect") : nullptr;
    EffectController* effects = EffectController::instance();
    if (effect && effects)
        effects->playEffect("Assets/Kelvast/Effect/other", name, effect, {0, 0, 0}, false, 1);
}

void RefreshTrail() {
    if (Hero* hero = SceneHero()) hero->DoChangeTrailEffect();
}

void Novice(std::int32_t trigger) { NotifyFacade(N::START_DO_NOVICE, trigger); }

// The opening: wait for the hero (and for it to get off its mount), check the level, the scene and
// the hero's state, then load the view.
host::Task OpenRoutine(Weak self, DressType type) {
    while (!SceneHero()) co_await host::WaitForEndOfFrame{};
    // Dismounting takes time: after the request the routine pauses 0.2 seconds, then polls each
    // frame until isRidingHorse drops. The poll also ends if the hero disappears, which the check
    // after it catches.
    if (Hero* hero = SceneHero(); hero && hero->isRidingHorse) {
        hero->requestDisMountMyHorse();
        co_await host::WaitForSeconds{0.2f};
        while (SceneHero() && SceneHero()->isRidingHorse) co_await host::WaitForEndOfFrame{};
    }
    // Fetched again because the hero may have been replaced or removed during the waits above.
    Hero* hero = SceneHero();
    if (!hero) co_return;
    // Takes the wings off kOthersLayer, which setCameInfo later hides from the cameras; without
    // this the hero's own wings would vanish with the other characters. Close sets that layer
    // again.
    hero->SetWingsLayer(0);
    const OpenSystemPo* open =
        StaticDataManager::Instance().GetStaticData<OpenSystemPo>(DressViewMediator::kOpenSystemRow);
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    // With no table row there is no level limit, and with no role the level counts as 0. For an
    // openLv of 30, level 29 is refused and level 30 passes.
    if (open && level < open->openLv) {
        PopTips::ShowPopTips(
            TextFormat::FormatPositional("外观功能{0}级开放！", {std::to_string(open->openLv)}));
        co_return;
    }
    NotifyFacade(N::BAGPACK_CLOSE);
    // funtionClose is a bit mask of what the scene forbids, so a set kOpenDressBit blocks the
    // screen. Without a scene record nothing is blocked.
    if (SceneController::curScenePo &&
        (SceneController::curScenePo->funtionClose & DressViewMediator::kOpenDressBit) != 0) {
        PopTips::ShowPopTips("当前场景无法打开外观!");
        co_return;
    }
    // A hero without a state machine is treated as idle. Jumping is tested separately from the
    // status, so a jump refuses the screen whatever the status says.
    const int status = hero->fms ? hero->fms->currentStatus() : CharacterStatusType::IDLE;
    if (hero->isJump() ||
        (status != CharacterStatusType::IDLE && status != CharacterStatusType::MOVE &&
         status != CharacterStatusType::PLAY_ANIMATION && status != CharacterStatusType::Battle)) {
        PopTips::ShowPopTips("当前状态下此功能暂不可用");
        co_return;
    }
    // Moving, playing an animation and Battle pass the check above, so the hero is brought to idle
    // here before the view loads.
    if (status != CharacterStatusType::IDLE && hero->fms)
        hero->fms->changeStatus(CharacterStatusType::IDLE, true);
    OpenScreenFor<DressView>(self, DressView::kPath, {CanvasLayerOption::Game, true, true, false},
                             [type](DressViewMediator& m, DressView& view) { m.Loaded(view, type); });
}

}  // namespace

// self_ is a shared cell holding a pointer to this object, and coroutines and handlers keep weak
// references to that cell. They must check both that the cell still exists and that the pointer in
// it is not null.
DressViewMediator::DressViewMediator()
    : TableMediator(NAME), self_(std::make_shared<DressViewMediator*>(this)) {
    UIViewLoader::RegisterView<DressView>(DressView::kAssetName, {DressView::kAssetName});
}

// Nulling the pointer covers a holder that has already locked the cell and so keeps it alive; for
// the others the weak reference expires.
DressViewMediator::~DressViewMediator() { *self_ = nullptr; }

host::InterestTable<DressViewMediator> DressViewMediator::Interests() {
    return {
        {N::DRESS_VIEW_OPEN, &DressViewMediator::OnOpen},
        {N::DRESS_VIEW_OPEN_ITEM, &DressViewMediator::OnOpenItem},
        {N::DRESS_ON_ONE, &DressViewMediator::OnDressOn},
        {N::DRESS_OFF_CURRENT, &DressViewMediator::OnDressOff},
        {N::DRESS_VIEW_UPDATE, &DressViewMediator::OnViewUpdate},
        {N::DRESS_UNLOCK_ONE, &DressViewMediator::OnUnlockOne},
        {N::TREASURE_POINT_VIEW_UPDATE, &DressViewMediator::setPoint},
        {N::TREASURE_POINT_LEVEL_UP, &DressViewMediator::OnLevelUpRedPoint},
        {N::ENTERTEAM_THIS_INSTANT, &DressViewMediator::OnLeave},
        {N::ROLE_CHANGE_SCENE, &DressViewMediator::OnLeave},
    };
}

DressViewProxy* DressViewMediator::Model() { return DressViewProxy::Current(); }

void DressViewMediator::OnOpen(const host::Notification& n) {
    DressType type = DressType::CLOTH;
    // The body may carry the type as a plain integer or as a DressType. Any other body, or a value
    // outside the range from CLOTH to WEAPON, opens the clothes tab; the range test needs those
    // two to stay the lowest and highest enumerators.
    if (const auto* value = std::any_cast<std::int32_t>(&n.Body())) type = static_cast<DressType>(*value);
    if (const auto* value = std::any_cast<DressType>(&n.Body())) type = *value;
    if (type < DressType::CLOTH || type > DressType::WEAPON) type = DressType::CLOTH;
    StartOnKit(OpenRoutine(self_, type));
}

// Only stores the id, which Loaded reads later. It therefore has to arrive before the screen has
// loaded to affect that opening.
void DressViewMediator::OnOpenItem(std::int32_t dressId) { openDressID = dressId; }

void DressViewMediator::Loaded(DressView& shown, DressType type) {
    view_ = &shown;
    clicktype = type;
    bindView(type);
    DRESS_VIEW_OPEN = true;
    for (const std::int32_t trigger : {53, 315, 413}) Novice(trigger);
    DressViewProxy* model = Model();
    if (model) model->m_isViewOpen = true;
    // The appearance asked for before opening: every cell whose group starts with it.
    const DressViewProxy::GroupMap* groups = model && openDressID != 0 ? model->getDataByType(type) : nullptr;
    // Simulates a click on the cell whose first variant is openDressID; a later variant of a group
    // is not matched. onClickItem must not rebuild groupObjMap, because this loop is still
    // iterating over it.
    if (groups)
        for (const auto& [group, cell] : groupObjMap) {
            const auto list = groups->find(group);
            if (cell && list != groups->end() && !list->second.empty() &&
                list->second.front()->dressId == openDressID)
                onClickItem(*cell.Get(), list->second, type, list->second.front());
        }
    if (shown.m_redPoint) SetShown(shown.m_redPoint, model && model->CheckDressIfCanLevelUp());
}

// The order matters: the worn appearances have to be in selectGroupID before generateItemByType
// runs, since that map decides which cell is preselected. The title is set after the list is
// built.
void DressViewMediator::bindView(DressType type) {
    setCameInfo(type);
    selectGroupID.clear();
    if (DressViewProxy* model = Model())
        for (const DressVOPtr& vo : model->getDressList())
            if (vo->Worn() && vo->po) selectGroupID[vo->po->type] = vo;
    if (DressView* shown = view()) {
        BindButtons(*shown);
        SetTextOf(shown->dressName, "");
        SetTextOf(shown->dressContent, "");
        SetTextOf(shown->dressAdds, "");
    }
    generateItemByType(type);
    setPoint();
    if (DressView* shown = view()) SetTextOf(shown->m_title, Title(type));
    SayTitle(type);
}

void DressViewMediator::BindButtons(DressView& shown) {
    const Weak self = self_;
    BindClick(shown.closeBtn, self, [](DressViewMediator& m) { m.Close(); });
    BindClick(shown.levelUpBtn, self, [](DressViewMediator&) { NotifyFacade(N::TREASURE_POINT_VIEW_OPEN); });
    BindClick(shown.clothBtn, self, [](DressViewMediator& m) {
        m.OnTabChoose(DressType::CLOTH);
        Novice(414);
    });
    // Unlike the other tabs, this one can be refused, because it puts a mount under the hero.
    // Fighting is tested first, so a follower in battle sees the battle message.
    BindClick(shown.rideBtn, self, [](DressViewMediator& m) {
        if (BattleProxy::inBattle) {
            PopTips::ShowPopTips("战斗中无法执行此操作");
            return;
        }
        if (FollowingTheCaptain()) {
            PopTips::ShowPopTips("跟随状态无法执行此操作");
            return;
        }
        m.OnTabChoose(DressType::RIDE);
    });
    BindClick(shown.directionBtn, self, [](DressViewMediator& m) { m.SlideRightPanel(); });
    BindClick(shown.wingBtn, self, [](DressViewMediator& m) { m.OnTabChoose(DressType::WING); });
    BindClick(shown.weaponBtn, self, [](DressViewMediator& m) { m.OnTabChoose(DressType::WEAPON); });
}

void DressViewMediator::SlideRightPanel() {
    DressView* shown = view();
    if (!shown || !shown->rightView) return;
    StartOnKit(SlideRoutine(self_));
}

// The weak reference is taken by value so that it lives in the coroutine across its waits. After
// each wait the mediator, the view and the panel are looked up anew, and the slide ends quietly if
// one of them is gone.
host::Task DressViewMediator::SlideRoutine(std::weak_ptr<DressViewMediator*> self) {
    for (;;) {
        co_await host::WaitForSeconds{0.01f};
        const auto alive = self.lock();
        DressView* shown = alive && *alive ? (**alive).view() : nullptr;
        auto* rect = shown && shown->rightView
                         ? shown->rightView->GetGameObject().GetComponent<host::RectTransform>()
                         : nullptr;
        if (!rect) co_return;
        glm::vec2 at = rect->AnchoredPosition();
        // AnimaState 1 means the panel rests at RIGHT and this slide goes to LEFT; any other value
        // sends it to RIGHT.
        const bool left = shown->AnimaState == 1;
        at.x += left ? -SPEED : SPEED;
        const bool arrived = left ? at.x <= LEFT : at.x >= RIGHT;
        // The last step can overshoot by less than one SPEED, so the position is pinned to the
        // exact end.
        if (arrived) at.x = left ? LEFT : RIGHT;
        rect->SetAnchoredPosition(at);
        if (!arrived) continue;
        // Flipped only on arrival, because the direction is read from it again at each step. The
        // arrow shown then points the way the next slide will go: goLeft at RIGHT, goRight at
        // LEFT.
        shown->AnimaState = left ? 0 : 1;
        if (shown->directionBtn) {
            ShowChild(shown->directionBtn->GetGameObject(), "goLeft", !left);
            ShowChild(shown->directionBtn->GetGameObject(), "goRight", left);
        }
        co_return;
    }
}

// Clears the stage for the preview: other roles are hidden through CharacterMgr and through the
// layer masks of both cameras. A mount needs the far distance; for the other types the mount model
// is removed and the camera comes to medium.
void DressViewMediator::setCameInfo(DressType type) {
    CharacterMgr::getInstance().setRolesVisibel(false, -1);
    ShowOthersLayer(false);
    ShowOrbitOthersLayer(false);
    Hero* hero = SceneHero();
    if (type != DressType::RIDE) {
        if (hero) hero->removeHorseModel();
        Distance(CameraDistanceType::medium);
    } else {
        Distance(CameraDistanceType::far);
    }
    if (SceneController* scene = SceneController::instance()) {
        // The hero stays stopped while the screen is open; Close sets heroIsMove back to true.
        scene->heroIsMove = false;
        scene->heroRunStop();
    }
}

void DressViewMediator::OnTabChoose(DressType type) {
    if (DressView* shown = view()) SetTextOf(shown->m_title, Title(type));
    SayTitle(type);
    generateItemByType(type);
    // OnDressOff reads m_dressType to find what is worn on the current tab, so it has to follow
    // each tab change.
    if (DressViewProxy* model = Model()) model->m_dressType = type;
}

// Rebuilds the list for one type from nothing: resets the widgets, makes a cell per non-empty
// group and places it on its page, then selects the remembered group or the first unlocked one. It
// can run repeatedly while the view is open.
void DressViewMediator::generateItemByType(DressType type) {
    DressView* shown = view();
    if (!shown) return;
    // Without a chosen appearance the view's Update blanks the remaining-time label until a new
    // one is selected.
    shown->chooseVo = nullptr;
    const std::pair<host::Button*, DressType> tabs[] = {{shown->clothBtn, DressType::CLOTH},
                                                        {shown->rideBtn, DressType::RIDE},
                                                        {shown->wingBtn, DressType::WING},
                                                        {shown->weaponBtn, DressType::WEAPON}};
    for (const auto& [button, tab] : tabs) {
        if (!button) continue;
        ShowChild(button->GetGameObject(), "shadow", tab == type);
        ShowChild(button->GetGameObject(), "Image", tab == type);
    }
    // Has to precede the instantiation below, because DestroyChildren marks whatever the grids
    // hold at that moment and would take the new cells too.
    for (host::Component* grid : std::initializer_list<host::Component*>{
             shown->dressesGrid, shown->dressLimitGrid, shown->groupDressGrid, shown->idGrid})
        if (grid) DressView::DestroyChildren(grid->GetGameObject());
    Panel(*shown).resetTimelimit();
    // The cells these handles point to have just been marked for destruction, so the map must not
    // keep them.
    groupObjMap.clear();
    for (host::Component* part : std::initializer_list<host::Component*>{
             shown->groupDressRoot, shown->timeLimitRoot, shown->dressLimitRoot, shown->conditionBtn,
             shown->condition_2_parent})
        SetShown(part, false);
    SetTextOf(shown->dressName, "");
    SetTextOf(shown->dressContent, "");
    SetTextOf(shown->dressAdds, "");
    const Weak self = self_;
    // The callback is stored in the view and fires when a slide arrives at a page, which redraws
    // the dots. It goes through the weak reference because it may fire after the mediator is gone.
    shown->pageEvent = [self](std::int32_t page) {
        if (const auto alive = self.lock(); alive && *alive && (**alive).view())
            (**alive).view()->setPageIndex(page);
    };
    DressViewProxy* model = Model();
    if (type == DressType::RIDE) {
        const std::int32_t horse = model ? model->getHorseResourceId() : 0;
        // An id of zero or less means no mount model to show.
        if (horse > 0)
            if (Hero* hero = SceneHero()) hero->addHorseModel(horse);
        Distance(CameraDistanceType::far);
    }
    const DressViewProxy::GroupMap* groups = model ? model->getDataByType(type) : nullptr;
    if (groups && !groups->empty() && shown->dressItem && shown->dressesGrid) {
        // The grid gives the cells' size and spacing; the pages place them.
        if (auto* grid = shown->dressesGrid->GetGameObject().GetComponent<host::GridLayoutGroup>())
            grid->SetEnabled(false);
        // The template is switched on so that its copies start active, and is hidden again after
        // the loop.
        host::GameObject& cellTemplate = shown->dressItem->GetGameObject();
        cellTemplate.SetActive(true);
        const auto selected = selectGroupID.find(static_cast<std::int32_t>(type));
        shown->setPageNum(static_cast<std::int32_t>(groups->size()));
        shown->setPageIndex(1);
        bool chosen = false;
        std::int32_t i = 0;
        for (const auto& [groupId, list] : *groups) {
            // Empty groups are skipped without raising i, so the cells that follow close up and
            // leave no gap.
            if (list.empty()) continue;
            host::GameObject& cell =
                host::GameObject::Instantiate(cellTemplate, &shown->dressesGrid->GetGameObject());
            cell.SetName("Item_" + std::to_string(i));
            host::GameObject::Create("Effect", &cell);
            cell.GetTransform().SetLocalScale({1, 1, 1});
            if (auto* rect = cell.GetComponent<host::RectTransform>())
                rect->SetAnchoredPosition(shown->getPos(i));
            // OnDressOff and Loaded use this map to get from a group id back to its cell.
            groupObjMap[groupId] = &cell;
            const DressVOPtr& first = list.front();
            if (host::GameObject* image = cell.FindChild("Image"))
                if (auto* graphic = image->GetComponent<host::Image>())
                    graphic->sprite = host::Sprite{"SpriteSheet/icon", first->po->imageBig};
            if (host::GameObject* outline = cell.FindChild("outline"))
                if (auto* graphic = outline->GetComponent<host::Image>())
                    graphic->sprite = host::Sprite{"SpriteSheet/common_ui",
                                                   "quality_icon_" + std::to_string(first->po->quality)};
            ShowChild(cell, "select", false);
            const bool unlocked = AnyUnlocked(list);
            ShowChild(cell, "lock", !unlocked);
            cell.GetOrAddComponent<DressItemView>().Set(cell, list, type, first);
            if (auto* button = cell.GetComponent<host::Button>()) {
                // The list is a reference into the model's map, while the click comes later, so
                // the handler keeps its own copy. The handle lets it do nothing once the cell has
                // been destroyed.
                const std::vector<DressVOPtr> members = list;
                const host::Handle<host::GameObject> at(&cell);
                BindClick(button, self, [at, members, type](DressViewMediator& m) {
                    // Passing the first member makes a click on a cell start at the group's first
                    // variant, replacing the variant remembered for that type.
                    if (at) m.onClickItem(*at.Get(), members, type, members.front());
                });
            }
            if (!chosen) {
                // With nothing remembered, the first unlocked group is taken: for groups 4
                // (locked), 7 and 9 (both unlocked), met in that order, it is 7. If a variant of
                // group 9 is remembered, the cell of group 9 is taken, locked or not.
                const bool pick = selected == selectGroupID.end()
                                      ? unlocked
                                      : selected->second && selected->second->po &&
                                            selected->second->po->groupid == groupId;
                if (pick) {
                    // Set before the call because setChooseOne may write selectGroupID; from here
                    // on the selected iterator is no longer read.
                    chosen = true;
                    // Goes to setChooseOne rather than onClickItem, which would store a pick
                    // first; this way a remembered variant survives the rebuild.
                    setChooseOne(cell, list, type);
                }
            }
            ++i;
        }
        cellTemplate.SetActive(false);
    }
    checkClickTab(type);
}

// Records the pick and then shows it. The selection has to be stored before setChooseOne, which
// looks it up to decide which variant to highlight. Without tempChoose the first entry of the list
// is used.
void DressViewMediator::onClickItem(host::GameObject& obj, const std::vector<DressVOPtr>& list,
                                    DressType type, const DressVOPtr& tempChoose) {
    if (list.empty()) return;
    DressVOPtr pick = tempChoose ? tempChoose : list.front();
    selectGroupID[static_cast<std::int32_t>(TypeOf(pick))] = pick;
    chooseVO = pick;
    setChooseOne(obj, list, type);
    Novice(415);
}

void DressViewMediator::setChooseOne(host::GameObject& obj, const std::vector<DressVOPtr>& list,
                                     DressType type) {
    DressView* shown = view();
    if (!shown || list.empty()) return;
    // These three are what OnDressOn and OnUnlockOne replay to refresh the selection after a
    // change.
    clickObj = &obj;
    clickList = list;
    clicktype = type;
    if (shown->groupDressGrid) DressView::DestroyChildren(shown->groupDressGrid->GetGameObject());
    SetShown(shown->timeLimitRoot, false);
    SetShown(shown->conditionBtn, false);
    SetShown(shown->condition_2_parent, false);
    if (shown->dressLimitGrid) DressView::DestroyChildren(shown->dressLimitGrid->GetGameObject());
    Panel(*shown).Clear();
    // The old mark is cleared before the new one is set. When the same cell is clicked again, the
    // reverse order would leave it unmarked.
    if (lastObj) ShowChild(*lastObj.Get(), "select", false);
    ShowChild(obj, "select", true);
    lastObj = &obj;
    // Variants are offered only for lists longer than LIMIT_COUNT; the branch further down handles
    // a list of exactly one, which needs no choice.
    if (static_cast<std::int32_t>(list.size()) > LIMIT_COUNT && shown->groupDressRoot &&
        shown->groupDressItem && shown->groupDressGrid) {
        SetShown(shown->groupDressRoot, true);
        host::GameObject& variantTemplate = shown->groupDressItem->GetGameObject();
        variantTemplate.SetActive(true);
        // The strip moves 25 units left per variant, so 4 variants put it at -100.
        if (auto* rect = shown->groupDressGrid->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetAnchoredPosition({-25.0f * static_cast<float>(list.size()), 0});
        const auto selected = selectGroupID.find(static_cast<std::int32_t>(type));
        DressVOPtr pick;
        host::GameObject* pickObj = nullptr;
        const Weak self = self_;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const DressVOPtr& vo = list[i];
            host::GameObject& variant =
                host::GameObject::Instantiate(variantTemplate, &shown->groupDressGrid->GetGameObject());
            variant.SetName(variantTemplate.Name() + "_" + std::to_string(i));
            variant.GetTransform().SetLocalScale({1, 1, 1});
            if (host::GameObject* image = variant.FindChild("img"))
                if (auto* graphic = image->GetComponent<host::Image>())
                    graphic->sprite =
                        host::Sprite{"SpriteSheet/dress", vo->po ? vo->po->imageSmall : std::string()};
            // A state of 0 or below shows the lock; from 1 upwards it is hidden.
            ShowChild(variant, "lock", vo->dressLockState < 1);
            if (auto* button = variant.GetComponent<host::Button>()) {
                const host::Handle<host::GameObject> at(&variant);
                const std::vector<DressVOPtr> members = list;
                BindClick(button, self, [at, vo, type, members](DressViewMediator& m) {
                    if (at) m.onClickGroupItem(*at.Get(), vo, type, members);
                });
            }
            // If a choice is remembered for this type, only the variant with the same dressId
            // matches. Otherwise the first unlocked variant does, and with none unlocked nothing
            // is preselected.
            const bool isPick = selected != selectGroupID.end()
                                    ? selected->second && selected->second->dressId == vo->dressId
                                    : !pick && vo->Unlocked();
            if (isPick && !pickObj) {
                pick = vo;
                pickObj = &variant;
            }
        }
        // Applied after the loop because onClickGroupItem writes selectGroupID, which the loop
        // reads through the selected iterator.
        if (pick && pickObj) {
            onClickGroupItem(*pickObj, pick, type, list);
            chooseVO = pick;
        }
        variantTemplate.SetActive(false);
    } else if (list.size() == 1) {
        // A single appearance skips the variant strip and goes straight to the preview and the
        // unlock panel.
        chooseVO = list.front();
        roleDressSelectDress(chooseVO, type);
        setLimitInfo(chooseVO, false);
    }
    // Needs chooseVO already updated, since the camera distance depends on the type of the chosen
    // appearance.
    checkClickTab(type);
}

// Makes one variant the current choice: moves the mark, remembers it for its type, previews it on
// the hero and fills the unlock panel. As with the cells, the old mark goes off before the new one
// goes on, so clicking the same variant twice keeps it marked.
void DressViewMediator::onClickGroupItem(host::GameObject& obj, const DressVOPtr& vo, DressType type,
                                         const std::vector<DressVOPtr>& list) {
    if (!vo) return;
    if (lastGroupObj) ShowChild(*lastGroupObj.Get(), "select", false);
    ShowChild(obj, "select", true);
    lastGroupObj = &obj;
    lastChooseVO = chooseVO;
    selectGroupID[static_cast<std::int32_t>(TypeOf(vo))] = vo;
    chooseVO = vo;
    roleDressSelectDress(vo, type);
    setLimitInfo(vo, static_cast<std::int32_t>(list.size()) > LIMIT_COUNT);
    Novice(316);
}

// Puts one appearance into its slot of dressNow, leaves the other clothing slots alone and dresses
// the hero from the whole set. Choosing wings with resource 501 sets wingAvatar to 501 and horseId
// to 0, while modelAvatar and weaponAvatar stay, so earlier previews remain visible together.
void DressViewMediator::roleDressSelectDress(const DressVOPtr& vo, DressType type) {
    DressViewProxy* model = Model();
    Hero* hero = SceneHero();
    if (!model || !vo || !vo->po) return;
    DressNow& now = model->dressNow;
    CharacterVo* record = hero ? hero->characterVo.get() : nullptr;
    const std::int32_t resource = vo->po->resourceId;
    switch (type) {
        case DressType::CLOTH:
            // With fromback set, the slot is filled from the hero's own record instead of the
            // clicked appearance, and the record is not written.
            if (now.fromback) {
                if (record) now.modelAvatar = record->modelAvatar;
            } else {
                now.modelAvatar = resource;
                if (record) record->bodyDressId = vo->dressId;
            }
            // Choosing anything but a mount puts the hero on foot, both in the avatar data and
            // through clickHorse below.
            now.horseId = 0;
            model->clickHorse = false;
            break;
        case DressType::RIDE:
            if (now.fromback) {
                if (record) now.horseId = record->horseResourceId;
            } else {
                now.horseId = resource;
                if (hero) hero->addHorseModel(resource);
                Distance(CameraDistanceType::far);
            }
            model->clickHorse = true;
            break;
        case DressType::WING:
        case DressType::WEAPON: {
            now.horseId = 0;
            const bool wing = type == DressType::WING;
            // A reference to the wing or weapon slot, so both types share the same steps.
            std::int32_t& slot = wing ? now.wingAvatar : now.weaponAvatar;
            if (now.fromback) {
                if (record) slot = wing ? record->wingAvatar : record->weaponAvatar;
            } else {
                slot = resource;
                if (record) (wing ? record->wingDressId : record->weaponDressId) = vo->dressId;
            }
            model->clickHorse = false;
            break;
        }
    }
    // fromback holds for a single selection; the next one previews what was clicked.
    now.fromback = false;
    // Without a hero dressNow is still updated, but the avatar and the texts stay as they are.
    if (!hero) return;
    if (!model->clickHorse) hero->removeHorseModel();
    hero->updateAvatar(now.modelAvatar, now.weaponAvatar, now.wingAvatar, now.horseId, false);
    host::UserLines::Say("fashion: preview " + vo->po->name);
    if (DressView* shown = view()) {
        shown->chooseVo = vo;
        SetTextOf(shown->dressName, vo->po->name);
        SetTextOf(shown->dressContent, vo->po->description);
        // An appearance worth 20 points shows "珍宝点+20"; one worth nothing leaves the line blank.
        SetTextOf(shown->dressAdds,
                vo->po->treasurePoint > 0 ? "珍宝点+" + std::to_string(vo->po->treasurePoint) : "");
    }
}

void DressViewMediator::setLimitInfo(const DressVOPtr& vo, bool variants) {
    DressView* shown = view();
    if (!shown) return;
    // Set here as well, because roleDressSelectDress can return before it reaches the view, and
    // the remaining time must follow the same appearance as the panel.
    shown->chooseVo = vo;
    DressUnlockPanel& panel = Panel(*shown);
    panel.setLimitInfo(vo, variants);
}

// Corrects the camera distance when the tab and the chosen appearance agree: far for a mount on
// the mount tab, medium for another type on another tab. If they disagree, or nothing is chosen,
// the camera stays where it is.
void DressViewMediator::checkClickTab(DressType type) {
    RotateCamera* orbit = Orbit();
    if (!orbit) return;
    const CameraDistanceType d = orbit->getDistanceState();
    const bool mount = TypeOf(chooseVO) == DressType::RIDE;
    if (d != CameraDistanceType::far && type == DressType::RIDE && chooseVO && mount)
        orbit->setCameraDistanceState(CameraDistanceType::far);
    else if (type != DressType::RIDE && d != CameraDistanceType::medium && chooseVO && !mount)
        orbit->setCameraDistanceState(CameraDistanceType::medium);
}

void DressViewMediator::setPoint() {
    DressView* shown = view();
    const DressViewProxy* model = Model();
    if (!shown || !model) return;
    const TreasurePointVO& points = model->treasurePoint;
    StaticDataManager& tables = StaticDataManager::Instance();
    // The row of the current level supplies the points needed for the next one: 30 points with a
    // need of 100 show as "30/100". A missing row shows a need of 0.
    const TreasurePointPo* row = tables.GetStaticData<TreasurePointPo>(points.level);
    SetTextOf(shown->level, std::to_string(points.level));
    SetTextOf(shown->treasureNum,
            std::to_string(points.pointNum) + "/" + std::to_string(row ? row->nextLevelNeed : 0));
    // The red point is recomputed only while the table has a row for the next level.
    if (tables.GetStaticData<TreasurePointPo>(points.level + 1))
        SetShown(shown->m_redPoint, model->CheckDressIfCanLevelUp());
}

void DressViewMediator::OnLevelUpRedPoint() {
    DressView* shown = view();
    const DressViewProxy* model = Model();
    if (shown && model) SetShown(shown->m_redPoint, model->CheckDressIfCanLevelUp());
}

void DressViewMediator::OnDressOn() {
    if (!view() || !clickObj) return;
    if (DRESS_VIEW_OPEN) PlayOn(clickObj, "wg_zhuangbei");
    // A copy, so that the list being read stays separate from clickList, which setChooseOne
    // assigns. Passing chooseVO keeps the current variant instead of returning to the group's
    // first.
    const std::vector<DressVOPtr> list = clickList;
    onClickItem(*clickObj.Get(), list, clicktype, chooseVO);
    RefreshTrail();
}

void DressViewMediator::OnDressOff() {
    if (!view()) return;
    DressViewProxy* model = Model();
    if (!model) return;
    // What the model reports as worn for the current tab becomes the choice. If it reports
    // nothing, the previous choice is kept and shown again.
    if (DressVOPtr worn = model->getDressVoByType(model->m_dressType)) chooseVO = worn;
    if (!chooseVO || !chooseVO->po) return;
    const auto cell = groupObjMap.find(chooseVO->po->groupid);
    const std::vector<DressVOPtr> list = model->getDressList(chooseVO->dressId);
    // The group's cell exists only if the current list contains that group; otherwise the
    // selection is left alone and just the trail is refreshed.
    if (cell != groupObjMap.end() && cell->second && !list.empty())
        onClickItem(*cell->second.Get(), list, clicktype, chooseVO);
    RefreshTrail();
}

void DressViewMediator::OnViewUpdate() {
    DressView* shown = view();
    if (!shown) return;
    SetTextOf(shown->dressName, "");
    SetTextOf(shown->dressContent, "");
    SetTextOf(shown->dressAdds, "");
    // Rebuilds the clothes list whichever tab was open. selectGroupID is not cleared, so the
    // remembered clothes are selected again.
    generateItemByType(DressType::CLOTH);
    setPoint();
}

void DressViewMediator::OnUnlockOne() {
    if (!view() || !clickObj) return;
    PlayOn(clickObj, "wg_jihuo");
    // The cell itself is not rebuilt, so its lock is hidden by hand; the replayed click below
    // redraws the variants with their current lock states.
    ShowChild(*clickObj.Get(), "lock", false);
    const std::vector<DressVOPtr> list = clickList;
    onClickItem(*clickObj.Get(), list, clicktype, chooseVO);
    setPoint();
}

void DressViewMediator::OnLeave() {
    // These notifications also arrive while the screen is closed or hidden, and Close would then
    // alter the hero and cameras for nothing.
    if (DressView* shown = view(); shown && shown->GetGameObject().ActiveInHierarchy()) Close();
}

// Hides the view, forgets the selection and hands the scene back. The orbit camera's mask is
// restored apart from the current camera's, because the two can be different cameras and
// setCameInfo changed both.
void DressViewMediator::Close() {
    UIManager::HideUI(DressView::kAssetName, true, true);
    view_.Reset();
    DRESS_VIEW_OPEN = false;
    selectGroupID.clear();
    lastChooseVO = nullptr;
    chooseVO = nullptr;
    groupObjMap.clear();
    clickObj.Reset();
    lastObj.Reset();
    lastGroupObj.Reset();
    ShowOrbitOthersLayer(true);
    if (DressViewProxy* model = Model()) {
        // Runs while m_isViewOpen is still true and before horseId is cleared, so the action sees
        // the screen's state as it was.
        model->RunPendingAction();
        model->m_isViewOpen = false;
        model->clickHorse = false;
        model->dressNow.horseId = 0;
        model->GetCurrentDressInfo();
    }
    if (SceneController* scene = SceneController::instance()) scene->heroIsMove = true;
    if (Hero* hero = SceneHero()) {
        hero->SetWingsLayer(kOthersLayer);
        // The record, not the preview, decides whether the hero ends up mounted. isRidingHorse is
        // first set to the opposite of the wanted state, so the request that follows starts from a
        // hero who still has to change.
        if (!hero->characterVo || hero->characterVo->horseResourceId < 1) {
            hero->isRidingHorse = true;
            hero->requestDisMountMyHorse();
        } else {
            hero->isRidingHorse = false;
            hero->requestMountMyHorse();
        }
        hero->removeBodyWing();
    }
    Distance(CameraDistanceType::far);
    ShowOthersLayer(true);
    CharacterMgr::getInstance().setRolesVisibel(true, -1);
}
