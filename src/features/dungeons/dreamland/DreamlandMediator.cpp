/*
 * Fills and runs the dreamland menu. Loading the screen builds one entry per static row, with a
 * matching record in the proxy's list, and then asks the server for the points. The answer is
 * stored in the proxy, whose notification leads to Refresh, where points and locks are shown.
 * Entries, records and detail lookups are tied together by a position counted from 1, so the row
 * order must stay the same throughout.
 */
#include "features/dungeons/dreamland/DreamlandMediator.h"

#include <array>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/MainDungeonUtil.h"
#include "features/dungeons/dreamland/ArmoryPo.h"
#include "features/dungeons/dreamland/DreamlandDetailView.h"
#include "features/dungeons/dreamland/DreamlandItem.h"
#include "features/dungeons/dreamland/DreamlandMessage.h"
#include "features/dungeons/dreamland/DreamlandProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
using Self = DreamlandMediator;

constexpr float kEntryWidth = 190;

// Without a role proxy the level is 0, which locks each challenge that needs level 1 or more.
std::int32_t RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

std::vector<ArmoryPo>& Rows() { return StaticDataManager::Instance().GetStaticData<ArmoryPo>(); }

}  // namespace

DreamlandMediator::DreamlandMediator()
    : TableMediator(NAME),
      dreamlandProxy(DreamlandProxy::Current()),
      roleInfoProxy(RoleInfoProxy::Current()) {
    using V = DreamlandOfHeavenlyHostView;
    UIViewLoader::RegisterView<V>(V::kAssetName, {V::kAssetName});
}

host::InterestTable<Self> DreamlandMediator::Interests() {
    return {
        {N::UI_DREAMLAND_OPEN, &Self::Open},
        {N::UI_DREAMLAND_CLOSE, &Self::Close},
        {N::ResponseDreamlandPoint, &Self::Refresh},
    };
}

void DreamlandMediator::Open() {
    // A menu that is already showing is left alone, so its entries are not built twice.
    if (view) return;
    OpenScreenFor<DreamlandOfHeavenlyHostView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                                               &DreamlandMediator::OnLoaded);
}

// The widgets are declared before the bindings that use them, and DetailView is called early so
// that a newly made detail is hidden from the start. The query goes out last because its answer
// runs Refresh, which walks the entries built here.
void DreamlandMediator::OnLoaded(DreamlandOfHeavenlyHostView& loaded) {
    view = &loaded;
    loaded.DeclareWidgets();
    loaded.DetailView();
    NotifyFacade(N::OPEN_NAVIGATION, loaded.uiAssetName());
    BindClick(loaded.Close, self_, &DreamlandMediator::Close);
    BindClick(loaded.AddPoint, self_, &DreamlandMediator::OnAddPoint);
    BuildEntries(loaded);
    Message::DreamlandMessage::SendPointQuery(DreamlandProxy::kDreamlandActivity);
}

void DreamlandMediator::BuildEntries(DreamlandOfHeavenlyHostView& loaded) {
    DreamlandProxy* proxy = DreamlandProxy::Current();
    // Emptied and refilled in row order, so that RecordAt finds the record of the entry with the
    // same position.
    if (proxy) proxy->m_dreamlandVOList.clear();
    host::GameObject& grid = loaded.content->GetGameObject();
    std::int32_t position = 0;
    std::string names;
    for (const ArmoryPo& row : Rows()) {
        ++position;
        if (proxy) proxy->m_dreamlandVOList.push_back(DreamlandOfHeavenlyHostVO::FromRow(row));
        host::GameObject* entry = MainDungeonUtil::CreateUITemplate(kItemPath, &grid);
        if (!entry) {
            // Without the entry's template, a default entry of the grid's cell size.
            entry = &host::GameObject::Create("DreamlandItem", &grid);
            entry->AddComponent<host::RectTransform>().SetSizeDelta(
                {kEntryWidth, DreamlandOfHeavenlyHostView::kRowHeight});
            // Places entries two to a row, odd positions left and even ones right. Entry 3 sits at
            // x -95, y -145 and entry 4 at x 95, y -145, since (position - 1) / 2 is 1 for both.
            entry->GetTransform().SetLocalPosition(glm::vec3(
                position % 2 == 1 ? -kEntryWidth / 2 : kEntryWidth / 2,
                -DreamlandOfHeavenlyHostView::kRowHeight * static_cast<float>((position - 1) / 2), 0));
        }
        DreamlandItem* item = entry->GetComponent<DreamlandItem>();
        if (!item) item = &entry->AddComponent<DreamlandItem>();
        item->Init();
        item->Name->text = row.name;
        item->Level->text = KitLite::GetLevelString(row.needLevel, true) + "级";
        // OpenDetail receives this number back when the entry is tapped.
        item->m_id = position;
        // The menu may outlive this mediator: an entry tapped then opens nothing.
        item->onClick = [self = std::weak_ptr<DreamlandMediator*>(self_)](std::int32_t p) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OpenDetail(p);
        };
        // The head sprite is the second part of the bar-separated image text: "a|b" gives "b".
        // With a single part the sprite name stays empty.
        const std::vector<std::string> image = StringUtil::Split(row.image, '|');
        item->m_headSprite = image.size() > 1 ? image[1] : std::string();
        // Entries start unlocked; the locks are decided in Refresh, once the points arrive.
        item->ShowLocked(false);
        names += (names.empty() ? "" : ", ") + row.name + " " + item->Level->text;
    }
    // Rounds up, so 5 entries take 2 + 1 = 3 rows, giving the grid a height of 435 plus its
    // padding.
    const std::int32_t rows = position / 2 + position % 2;
    float padding = 0;
    if (const auto* layout = grid.GetComponent<host::GridLayoutGroup>())
        padding = layout->Padding().top + layout->Padding().bottom;
    if (auto* rect = grid.GetComponent<host::RectTransform>())
        rect->SetSizeDelta({rect->SizeDelta().x,
                            static_cast<float>(rows) * DreamlandOfHeavenlyHostView::kRowHeight + padding});
    host::UserLines::Say("on screen: the dreamland menu lists " +
                         (names.empty() ? std::string("nothing") : names));
}

// Pairs the grid's children with the static rows by index and relies on BuildEntries having added
// them in that order. It does nothing when no menu is open.
void DreamlandMediator::Refresh() {
    DreamlandOfHeavenlyHostView* menu = view.Get();
    if (!menu) return;
    host::GameObject& grid = menu->content->GetGameObject();
    const std::int32_t level = RoleLevel();
    std::size_t i = 0;
    std::string locked;
    for (const ArmoryPo& row : Rows()) {
        // Guards against fewer children than rows.
        if (i >= grid.ChildCount()) break;
        // The index moves on before the component is tested, so a child without one still uses up
        // its row and the later pairs stay aligned.
        DreamlandItem* item = grid.GetChild(i++).GetComponent<DreamlandItem>();
        if (!item) continue;
        // Reaching the needed level is enough: at level 30 a challenge that needs 30 is open and
        // one that needs 31 is locked.
        item->ShowLocked(level < row.needLevel);
        if (level < row.needLevel) locked += (locked.empty() ? "" : ", ") + row.name;
    }
    const DreamlandProxy* proxy = DreamlandProxy::Current();
    menu->PointNum->text = std::to_string(proxy ? proxy->m_dreamlandPoint : 0);
    host::UserLines::Say("on screen: dreamland points " + menu->PointNum->text +
                         (locked.empty() ? std::string() : ", locked: " + locked));
}

// The position is used twice, as the id of the static row and as the one-based place in the
// proxy's list, so both must name the same challenge. If the menu, the row or the record is
// missing, no detail opens.
void DreamlandMediator::OpenDetail(std::int32_t position) {
    DreamlandOfHeavenlyHostView* menu = view.Get();
    const ArmoryPo* row = StaticDataManager::Instance().GetStaticData<ArmoryPo>(position);
    const DreamlandProxy* proxy = DreamlandProxy::Current();
    const DreamlandOfHeavenlyHostVO* record = proxy ? proxy->RecordAt(position) : nullptr;
    if (!menu || !row || !record) return;
    DreamlandDetailView& detail = menu->DetailView();
    // Set before Open, so the handler is in place by the time the detail shows its items.
    detail.onItemClick = [](std::int32_t itemId) { DungeonSeams::Instance().showItemTip(itemId); };
    detail.Open(*row, *record);
}

// A player who owns the point item is taken to it in the parcel. With none owned, or when the item
// cannot be looked up despite the count, the view of ways to get it opens instead.
void DreamlandMediator::OnAddPoint() {
    const auto& count = RoleSeams::Instance().getParcelItemNumByID;
    const auto& byId = DungeonSeams::Instance().itemById;
    if (count(kPointItem) >= 1) {
        if (ItemVOPtr owned = byId(kPointItem)) {
            NotifyFacade(N::PARCEL_TAB_OPEN, owned);
            return;
        }
    }
    NotifyFacade(N::SHOW_GET_WAY_VIEW, std::array<std::int32_t, 2>{kPointItem, 1});
}

void DreamlandMediator::Close() {
    DreamlandOfHeavenlyHostView* menu = view.Get();
    if (!menu) return;
    // Copied up front because the name is needed again after HideUI, when the view may no longer
    // exist.
    const std::string name = menu->uiAssetName();
    view = nullptr;
    UIManager::HideUI(name, true, true);
    NotifyFacade(N::CLOSE_NAVIGATION, name);
}
