/*
 * Builds the level-fund pages from a hidden template and keeps every box in dicItem by row id, so
 * later updates and highlights reach a box without knowing its page. The first showView with rows
 * creates the pages, and later ones redraw the existing boxes. Box clicks leave through
 * onBoxClick, while the page buttons move the scroller directly. showReward rebuilds the reward
 * cells from the row's text each time it draws a row.
 */
#include "features/welfare/window/fund/Welfare_LevelFundView.h"

#include <string>

#include "assets/ResourcesMgr.h"
#include "features/welfare/window/PageView.h"
#include "features/welfare/window/fund/Welfare_LevelFundItemView.h"
#include "features/welfare/window/fund/Welfare_LevelFundPageView.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"

namespace {

// The layout values below are used by showReward: cells are 55 wide and high, and their left
// offsets run 50, 174, 298 and so on.
constexpr const char* kItemCellTemplate = "ItemCellView";
constexpr float kCellSize = 55;
constexpr float kCellStep = 124;
constexpr float kCellStart = 50;
constexpr float kCountFontSize = 17;
constexpr float kPopScale = 1.4f;
constexpr float kPopSeconds = 0.2f;

void Sized(host::GameObject& object, float size) {
    if (auto* rect = object.GetComponent<host::RectTransform>()) rect->SetSizeDelta({size, size});
}

}  // namespace

void Welfare_LevelFundView::BindParts() {
    DeclareWidgets();
    // The setup below must not run twice: it empties the content, which would destroy pages
    // already built while dicItem still pointed to their boxes. The children are destroyed
    // immediately because the loop waits for the child count to drop, and because showView takes
    // any child as a sign that the pages exist.
    if (firstShown_) return;
    firstShown_ = true;
    host::GameObject& scroller = CellObject(GetGameObject(), "Scroll View");
    auto& scroll = DeclareWidget<host::ScrollRect>("Scroll View");
    if (!scroll.content) scroll.content = parent->GetComponent<host::RectTransform>();
    pageView = &scroller.GetOrAddComponent<PageView>();
    while (parent->ChildCount() > 0) host::Engine::DestroyImmediate(parent->GetChild(0));
    child->SetActive(false);
    // The listeners hold a handle and test it on each click, so a click after the view is gone
    // does nothing.
    host::Handle<Welfare_LevelFundView> self(this);
    btnLeft->onClick.RemoveAllListeners();
    btnLeft->onClick.AddListener([self] {
        if (self && self->pageView) self->pageView->ScrollToPage(self->pageView->getPageIndex() - 1);
    });
    btnRight->onClick.RemoveAllListeners();
    btnRight->onClick.AddListener([self] {
        if (self && self->pageView) self->pageView->ScrollToPage(self->pageView->getPageIndex() + 1);
    });
}

void Welfare_LevelFundView::showView(const std::vector<LevelFundVO>* rows) {
    BindParts();
    if (!rows || rows->empty()) return;
    data = *rows;
    // Redrawing in place keeps the box pointers and click listeners valid. A row whose id has no
    // box yet is skipped by updateItem, so the set of rows is fixed by the first build.
    if (parent->ChildCount() > 0) {
        for (const LevelFundVO& row : *rows) updateItem(row);
        return;
    }
    // Rounds up: 12 rows give 16 / 5 = 3 pages, holding 5, 5 and 2 rows.
    const std::size_t pages = (rows->size() + pageNum - 1) / pageNum;
    for (std::size_t page = 0; page < pages; ++page) {
        const auto first = rows->begin() + static_cast<std::ptrdiff_t>(page * pageNum);
        // The last page may be short, and stepping a full page from its first row could run past
        // the end: with 12 rows it starts at 10 and must stop at 12, not 15.
        const auto last = page + 1 == pages ? rows->end() : first + pageNum;
        host::GameObject& copy = host::GameObject::Instantiate(*child, parent);
        host::Template::StripClone(copy);
        // The template was hidden by BindParts, so each copy has to be switched on.
        copy.SetActive(true);
        // This local is the page's own component and hides the member pageView, which is the
        // scroller.
        auto& pageView = copy.GetOrAddComponent<Welfare_LevelFundPageView>();
        pageView.Bind();
        pageView.showView(std::vector<LevelFundVO>(first, last));
        for (const auto& [id, box] : pageView.dicItem) {
            dicItem[id] = box;
            host::Handle<Welfare_LevelFundItemView> cell(box);
            box->btnIcon->onClick.RemoveAllListeners();
            // The id is read from the box at click time, so the listener reports the row last
            // drawn there. Handles guard against the view or the box having been destroyed.
            box->btnIcon->onClick.AddListener([self = host::Handle<Welfare_LevelFundView>(this), cell] {
                if (!self || !cell || !cell->data || !self->onBoxClick) return;
                const glm::vec3 at = cell->GetGameObject().GetTransform().Position();
                self->onBoxClick(cell->data->id, {at.x, at.y});
            });
        }
    }
}

void Welfare_LevelFundView::updateItem(const LevelFundVO& row) {
    if (const auto box = dicItem.find(row.id); box != dicItem.end()) box->second->showView(&row);
}

void Welfare_LevelFundView::highLightItem(std::int32_t id) {
    // The id is stored even if no box carries it, and the mediator later reads it as the row to
    // take.
    curHighLighted = id;
    for (const auto& [rowId, box] : dicItem) box->setHighLight(rowId == id);
}

void Welfare_LevelFundView::showReward(const LevelFundVO* row, glm::vec2 start) {
    BindParts();
    // Returning before the cleanup leaves the previous reward cells on display when there is no
    // row or its reward text is empty.
    if (!row || row->strRewards.empty()) return;
    while (rewardParent->ChildCount() > 0) host::Engine::DestroyImmediate(rewardParent->GetChild(0));
    const std::shared_ptr<const host::Template> cellTemplate = ResourcesMgr::Load(kItemCellTemplate);
    // The state is read from a copy, as the row is const here and getState is called on a mutable
    // one.
    const bool taken = LevelFundVO(*row).getState() == 3;
    const host::Material* gray = SceneObjectUtil::getUIGray();
    const host::Material look = taken && gray ? *gray : host::Material{};
    // Entries are separated by commas, and each is an item id with an optional count after a bar:
    // "100004|5,100200" gives two cells, the first with the text 5 and the second with an empty
    // count.
    const std::vector<std::string> entries = StringUtil::Split(row->strRewards, ',');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::vector<std::string> fields = StringUtil::Split(entries[i], '|');
        const std::optional<std::int32_t> item =
            fields.empty() ? std::nullopt : screen_parts::Integer(fields[0]);
        if (!item) {
            host::Log::Warning("level fund: the reward \"" + entries[i] + "\" of row " +
                               std::to_string(row->id) + " names no item, skipped");
            // The position below uses the entry's index, so a skipped entry leaves a gap: if the
            // second of three is bad, the third still stands at 50 + 124 * 2 = 298.
            continue;
        }
        // Without the template a bare object takes its place, so the steps below must cope with
        // missing components, hence their null checks.
        host::GameObject& cell = cellTemplate ? cellTemplate->Instantiate(rewardParent)
                                              : host::GameObject::Create("ItemCellView", rewardParent);
        host::Template::StripClone(cell);
        // The item is drawn first, so that the count, size and material set afterwards are the
        // ones that stay.
        RoleSeams::Instance().updateItemCellView(cell, *item, 0);
        host::GameObject& count = CellObject(cell, "Count");
        auto& countText = WidgetOn<host::Text>(count);
        countText.text = fields.size() > 1 ? fields[1] : "";
        countText.fontSize = kCountFontSize;
        if (auto* rect = count.GetComponent<host::RectTransform>()) rect->SetAnchoredPosition({25, -20});
        count.SetActive(true);
        if (host::GameObject* bind = cell.FindChild("Bind")) bind->SetActive(false);
        Sized(cell, kCellSize);
        host::GameObject& icon = CellObject(cell, "ItemIcon");
        Sized(icon, kCellSize);
        // Icon and frame both get the default material unless the reward is taken and a gray one
        // is available.
        if (auto* image = icon.GetComponent<host::Image>()) image->material = look;
        if (auto* frame = cell.GetComponent<host::Image>()) frame->material = look;
        host::Transform& at = cell.GetTransform();
        at.SetLocalScale({1, 1, 1});
        at.SetLocalPosition({kCellStart + kCellStep * static_cast<float>(i), 0, 0});
        if (start != glm::vec2(0, 0)) {
            // Each cell grows to 1.4 and returns to 1, 0.2 seconds each way, ending at the scale
            // set above.
            auto pop = std::make_shared<host::Sequence>();
            pop->Append(host::Tweens::Scale(at, {kPopScale, kPopScale, kPopScale}, kPopSeconds));
            pop->Append(host::Tweens::Scale(at, {1, 1, 1}, kPopSeconds));
            host::TweenManager::Instance().Start(pop);
        }
    }
}
