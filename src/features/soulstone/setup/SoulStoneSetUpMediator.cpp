/*
 * Keeps the set-up tab in step with the proxies: opening or refreshing it redraws the cells and
 * the suit list, and a tap on a cell opens and fills that cell's panel. OnOpen takes the screen
 * from the notification body and binds its parts before anything is drawn, since the drawing
 * methods read the view's widget pointers. nowSelectSoulStoneIndex links the steps: OnCellClick
 * sets it, OnRefresh refills the panel from it, and the making and market buttons send it on. Rows
 * are pooled clones of two templates, hidden and reused on each draw. View and rows are held
 * through handles that are checked before use.
 */
#include "features/soulstone/setup/SoulStoneSetUpMediator.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "features/soulstone/cells/SoulStoneCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "features/soulstone/suits/SuitContent.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/tween/UnscaledFade.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// A clone of a hidden row template under the list, hidden until drawn, with the row's component;
// named after the template and its place, so that a script tells the rows apart.
template <class Row>
Row* CloneRow(host::GameObject& rowTemplate, host::GameObject& list, std::size_t place) {
    // The template is inactive by the time rows are cloned, so the clone starts inactive too and
    // the drawing method has to switch it on.
    host::GameObject& made = host::GameObject::Instantiate(rowTemplate, &list);
    made.SetName(rowTemplate.Name() + std::to_string(place));
    // Position and scale are reset so that the clone doesn't carry the template's own placement
    // into the list.
    made.GetTransform().SetLocalPosition(glm::vec3(0));
    made.GetTransform().SetLocalScale(glm::vec3(1));
    return &made.GetOrAddComponent<Row>();
}

// Fills {0} and {1}, replacing the first occurrence of each; a mark that is absent is skipped. The
// fixed length 3 in the replace matches both marks, so a longer mark such as {10} would need
// another length. For example "{0}-{1}" with "7" and "2" gives "7-2".
std::string Formatted(std::string text, const std::string& first, const std::string& second) {
    for (const auto& [mark, value] :
         {std::pair<const char*, const std::string&>{"{0}", first}, {"{1}", second}})
        if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

// self_ is a shared slot holding this mediator's address; the click handlers get weak pointers to
// the slot instead of a bare this.
SoulStoneSetUpMediator::SoulStoneSetUpMediator()
    : TableMediator(NAME), self_(std::make_shared<SoulStoneSetUpMediator*>(this)) {
    // The proxies are looked up once, here. Without a current facade they stay null, which is why
    // the methods below test them and fall back to level 0, an empty bag or no worn stone.
    if (host::Facade* facade = host::Facade::Current()) {
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
        itemProxy = facade->RetrieveProxy<ItemProxy>();
    }
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<SoulStoneSetUpView>(SoulStoneSetUpView::kAssetName,
                                                   {SoulStoneSetUpView::kAssetName});
}

// Clearing the slot first means that a handler which has already locked its weak pointer reads
// null rather than the address of a destroyed mediator.
SoulStoneSetUpMediator::~SoulStoneSetUpMediator() { *self_ = nullptr; }

// Update and decompose success share one handler because both can change the stones shown; the
// open notification is the one that brings a screen.
host::InterestTable<SoulStoneSetUpMediator> SoulStoneSetUpMediator::Interests() {
    return {{N::OPEN_SOULSTONE_SETUP, &SoulStoneSetUpMediator::OnOpen},
            {N::UPDATE_SOULSTONE_SETUP, &SoulStoneSetUpMediator::OnRefresh},
            {N::SOULSTONE_DECOMPOSE_SUC, &SoulStoneSetUpMediator::OnRefresh}};
}

// 0 stands for no chosen cell, as cells count from 1; OnRefresh then leaves the panel alone.
void SoulStoneSetUpMediator::Reset() { nowSelectSoulStoneIndex = 0; }

std::int32_t SoulStoneSetUpMediator::RoleLevel() const {
    // Without the proxy the level is 0, so both level texts show in DrawCells.
    return roleInfoProxy ? roleInfoProxy->roleBaseInfo().level : 0;
}

// Hidden rows are spare ones kept in the pool, so they are left out along with rows whose object
// is gone. The order is that of the pool: the worn stone's row first, if shown, then the bag
// stones.
std::vector<SoulStoneOperationItem*> SoulStoneSetUpMediator::StoneRows() const {
    std::vector<SoulStoneOperationItem*> rows;
    for (const auto& row : stoneRows_)
        if (SoulStoneOperationItem* shown = row.Get(); shown && shown->GetGameObject().ActiveSelf())
            rows.push_back(shown);
    return rows;
}

std::vector<SuitContent*> SoulStoneSetUpMediator::SuitRows() const {
    std::vector<SuitContent*> rows;
    for (const auto& row : suitRows_)
        if (SuitContent* shown = row.Get(); shown && shown->GetGameObject().ActiveSelf())
            rows.push_back(shown);
    return rows;
}

void SoulStoneSetUpMediator::OnOpen(const host::Notification& n) {
    // The body is read just when no live view is held; a later open reuses the view already known.
    if (!view_) {
        // any_cast on a pointer gives null on a type mismatch, so the sender has to store exactly
        // a BaseUIView*; a pointer to the derived view would be rejected here.
        BaseUIView* const* screen = std::any_cast<BaseUIView*>(&n.Body());
        auto* view = screen ? dynamic_cast<SoulStoneSetUpView*>(*screen) : nullptr;
        if (!view) {
            host::Log::Error("soul stone: the set-up tab was opened without its screen");
            return;
        }
        view_ = view;
        // The old handles belong to the previous screen's lists. Dropping them makes the pools
        // grow again under the new screen.
        stoneRows_.clear();
        suitRows_.clear();
    }
    SoulStoneSetUpView& view = *view_;
    // Has to come first: the cell array and the templates are null until the parts are bound.
    view.BindParts();
    BindButtons(view);
    DrawCells();
    DrawSuits();
    // Each open starts with the panel shut, whatever was showing before.
    ClosePanel();
}

void SoulStoneSetUpMediator::OnRefresh(const host::Notification&) {
    if (!view_) return;
    DrawCells();
    DrawSuits();
    // Refills without calling ShowPanel, so a refresh neither opens a closed panel nor replays its
    // entrance.
    if (nowSelectSoulStoneIndex > 0) FillPanel(nowSelectSoulStoneIndex);
}

void SoulStoneSetUpMediator::BindButtons(SoulStoneSetUpView& view) {
    std::weak_ptr<SoulStoneSetUpMediator*> self = self_;
    for (host::Button* cell : view.SoulStoneCellBtnList) {
        // The name is copied into the handler, and OnCellClick works the cell number out of it.
        const std::string name = cell->GetGameObject().Name();
        BindClick(cell, self, [name](SoulStoneSetUpMediator& m) { m.OnCellClick(name); });
    }
    BindClick(view.CloseSoulStoneEquipView, self, [](SoulStoneSetUpMediator& m) { m.ClosePanel(); });
    BindClick(view.Btn_Make, self, [](SoulStoneSetUpMediator& m) {
        // The selected cell is read at the moment of the tap, not at binding. The explicit
        // std::int32_t matters because any_cast on the receiving side needs the exact stored type.
        m.SendNotification(N::OPEN_SOULSTONE_SOMEONE_TAB,
                           std::vector<std::any>{std::int32_t{4}, std::int32_t{m.nowSelectSoulStoneIndex}});
    });
    BindClick(view.Btn_Stall, self, [](SoulStoneSetUpMediator& m) {
        m.SendNotification(N::STALL_OPEN_AND_SEARCH_TYPE,
                           std::vector<std::int32_t>{16, m.nowSelectSoulStoneIndex, 0, 0, 0, -1});
    });
    // These buttons send a notification without a body, so a new one of this sort needs just
    // another pair here.
    const std::pair<host::Button*, const char*> plain[] = {
        {view.Btn_Attribute, N::OPEN_SOULSTONE_ATTRIBUTE}, {view.Btn_Stage, N::OPEN_SOULSTONE_UPSTAGE},
        {view.Btn_Pokedex, N::OPEN_SOULSTONE_POKEDEX},     {view.Btn_Transfer, N::OPEN_SOULSTONE_TRANSFER},
        {view.Btn_Decompose, N::OPEN_SOULSTONE_DECOMPOSE}, {view.Btn_Sprite, N::ELFVIEW_OPEN},
    };
    for (const auto& [button, name] : plain) {
        // An owned copy of the name goes into the handler, which outlives this loop.
        const std::string notification = name;
        BindClick(button, self,
                  [notification](SoulStoneSetUpMediator& m) { m.SendNotification(notification); });
    }
}

void SoulStoneSetUpMediator::DrawCells() {
    SoulStoneSetUpView* view = view_.Get();
    if (!view) return;
    for (std::size_t i = 0; i < SoulStoneSetUpView::kCells; ++i) {
        // Array places count from 0 and cells from 1: place 0 is cell 1, place 15 is cell 16.
        const auto cell = static_cast<std::int32_t>(i + 1);
        const ItemVOPtr worn = itemProxy ? itemProxy->getEquip_SoulStoneByType(cell) : nullptr;
        view->cells[i]->UpdateCell(worn, cell, static_cast<std::int32_t>(SoulStoneSetUpView::kCells));
    }
    const std::int32_t level = RoleLevel();
    // The first text goes away at level 68 and the second at 70; at level 69 just the second is
    // visible.
    view->Text->GetGameObject().SetActive(level < 68);
    view->Text2->GetGameObject().SetActive(level < 70);
}

void SoulStoneSetUpMediator::DrawSuits() {
    SoulStoneSetUpView* view = view_.Get();
    if (!view || !soulStoneProxy) return;
    // The pool doesn't shrink, so all rows are hidden before the needed ones are shown. Going from
    // five suits to two leaves three hidden rows for later use.
    for (const auto& row : suitRows_)
        if (SuitContent* shown = row.Get()) shown->GetGameObject().SetActive(false);
    const std::vector<std::int32_t> suits = soulStoneProxy->getAdviseSoulStoneSuid();
    while (suitRows_.size() < suits.size())
        suitRows_.emplace_back(CloneRow<SuitContent>(
            *view->SuitContent, view->SuitListParent->GetGameObject(), suitRows_.size()));
    for (std::size_t i = 0; i < suits.size(); ++i) {
        SuitContent* row = suitRows_[i].Get();
        // A row destroyed elsewhere keeps its place in the pool and is skipped.
        if (!row) continue;
        row->UpdateSuitContent(soulStoneProxy->getSoulStoneSuitVOBySuitId(suits[i]));
        row->GetGameObject().SetActive(true);
    }
}

// Turns a button name into a cell: "SoulStone_IconBg7" loses its prefix and becomes 7.
void SoulStoneSetUpMediator::OnCellClick(const std::string& buttonName) {
    std::string number = buttonName;
    if (const std::size_t at = number.find(SoulStoneSetUpView::kCellPrefix); at != std::string::npos)
        number.erase(at, std::string(SoulStoneSetUpView::kCellPrefix).size());
    // For a name of nothing but spaces both trims are still defined: the first erases the whole
    // string, and in the second npos + 1 wraps to 0, leaving it empty.
    number.erase(0, number.find_first_not_of(' '));
    number.erase(number.find_last_not_of(' ') + 1);
    const std::optional<std::int32_t> cell = screen_parts::Integer(number);
    // The range check keeps numbers outside 1 to kCells from becoming the selection or reaching
    // the proxies.
    if (!cell || *cell < 1 || *cell > SoulStoneProxy::kCells) {
        host::Log::Error("soul stone: no cell behind the button " + buttonName);
        return;
    }
    nowSelectSoulStoneIndex = *cell;
    // Below the cell's opening level the tap selects the cell but neither shows nor fills the
    // panel.
    if (RoleLevel() < SoulStoneProxy::CellOpenLevel(*cell)) return;
    ShowPanel(*cell);
    FillPanel(*cell);
}

void SoulStoneSetUpMediator::ShowPanel(std::int32_t) {
    SoulStoneSetUpView* view = view_.Get();
    if (!view) return;
    host::GameObject& panel = view->SoulStoneEquipBg->GetGameObject();
    // With the panel already open, a tap on another cell changes its contents without repeating
    // the entrance.
    if (panel.ActiveSelf()) return;
    panel.SetActive(true);
    host::Transform& at = panel.GetTransform();
    const glm::vec3 rest = at.LocalPosition();
    // The panel starts kEntranceDrop below its place and rises to y 0, keeping x and z: from a
    // rest of (10, 0, 0) it goes from y -25 to 0. The end is a fixed 0, not the y read here.
    at.SetLocalPosition(rest - glm::vec3(0, kEntranceDrop, 0));
    host::TweenManager::Instance().Start(
        host::Tweens::LocalMove(at, glm::vec3(rest.x, 0, rest.z), kEntrance));
    // The tween's callbacks can run after the canvas group is destroyed, so they hold a handle and
    // test it instead of keeping the raw pointer.
    host::Handle<host::CanvasGroup> alpha(view->SoulStoneEquipAlpha);
    alpha->alpha = 0;
    host::TweenManager::Instance().Start(
        host::Tweens::UnscaledFade([alpha] { return alpha ? alpha->alpha : 0.0f; },
                                   [alpha](float value) {
                                       if (alpha) alpha->alpha = value;
                                   },
                                   1.0f, kEntrance, host::Handle<host::Object>(&panel)));
}

void SoulStoneSetUpMediator::FillPanel(std::int32_t cell) {
    SoulStoneSetUpView* view = view_.Get();
    if (!view) return;
    // Stays 0 when the proxy or the cell's record is missing, and the panel then shows level 0.
    std::int32_t level = 0;
    if (soulStoneProxy)
        if (const SoulStoneCellVO* vo = soulStoneProxy->getSoulStoneCellVoById(cell))
            level = vo->SoulStoneCellLevel;
    view->SoulStoneCellInfo->SetMarkup(host::Markup::Own(LocalizationText::GetText(
        Formatted("{0}号绝学格     {1}级", std::to_string(cell), std::to_string(level)))));
    view->NoSoulStone->SetMarkup(
        host::Markup::Own(LocalizationText::GetText("soulStoneName") + std::to_string(cell)));

    ItemProxy::ItemList bag = itemProxy ? itemProxy->getSoulStonList(cell) : ItemProxy::ItemList{};
    if (soulStoneProxy) {
        // Each power is worked out once before sorting rather than in every comparison. The sort
        // is stable and descending, so equal stones keep their bag order: powers 30, 50, 30 become
        // 50, first 30, second 30.
        std::vector<std::pair<std::int32_t, ItemVOPtr>> powered;
        for (const ItemVOPtr& stone : bag)
            powered.emplace_back(soulStoneProxy->GetSoulStonePower(stone.get(), false), stone);
        std::stable_sort(powered.begin(), powered.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        bag.clear();
        for (auto& [power, stone] : powered) bag.push_back(std::move(stone));
    }
    for (const auto& row : stoneRows_)
        if (SoulStoneOperationItem* shown = row.Get()) shown->GetGameObject().SetActive(false);
    const ItemVOPtr worn = itemProxy ? itemProxy->getEquip_SoulStoneByType(cell) : nullptr;
    host::RectTransform* anchor = view->TipsRect->GetGameObject().GetComponent<host::RectTransform>();
    if (worn) {
        PropTip::Hide();
        PropTip::Show(*worn, anchor);
    }
    // Row 0 is reserved for the worn stone, hence the extra one: three bag stones need four rows.
    // It also guarantees that stoneRows_[0] exists when the bag is empty.
    while (stoneRows_.size() < bag.size() + 1)
        stoneRows_.emplace_back(CloneRow<SoulStoneOperationItem>(
            *view->SoulStoneOperationItem, view->SoulStoneListParent->GetGameObject(), stoneRows_.size()));
    // With no stone worn, row 0 stays hidden and the bag stones still begin at row 1.
    if (SoulStoneOperationItem* first = stoneRows_[0].Get(); first && worn) {
        first->GetGameObject().SetActive(true);
        first->UpdateSoulStoneOperationItem(worn, anchor, SoulStoneOperationItem::TakeOff, 0);
    }
    for (std::size_t i = 0; i < bag.size(); ++i) {
        SoulStoneOperationItem* row = stoneRows_[i + 1].Get();
        if (!row) continue;
        row->GetGameObject().SetActive(true);
        row->UpdateSoulStoneOperationItem(bag[i], anchor, SoulStoneOperationItem::Wear, 0);
    }
    // The empty notice needs both to be missing; a worn stone alone is enough to hide it.
    view->NoSoulStone->GetGameObject().SetActive(!worn && bag.empty());
    host::UserLines::Say("soulstone: cell " + std::to_string(cell) + " at level " + std::to_string(level) +
                         ", " + (worn ? "a stone worn, " : "none worn, ") + std::to_string(bag.size()) +
                         " in the bag");
}

void SoulStoneSetUpMediator::ClosePanel() {
    if (SoulStoneSetUpView* view = view_.Get()) view->SoulStoneEquipBg->GetGameObject().SetActive(false);
}
