#include "features/chat/envelope/RedEnvelopeView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/sprite/SpriteLoader.h"
#include "features/chat/envelope/RedEnvelopeType.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

void RedEnvelopeItemView::Build() {
    host::GameObject& cell = GetGameObject();
    btnTake = &RowWidget<host::Button>(cell, "", "Button");
    tranClose = &RowWidget<host::Image>(cell, "BGClose", "Image");
    txtCloseOwner = &RowWidget<host::Text>(cell, "BGClose/TxtCloseOwner", "Text");
    Content = &RowWidget<host::Image>(cell, "BGClose/Content", "Image");
    txtCloseContent = &RowWidget<host::Text>(cell, "BGClose/Content/TxtContent", "Text");
    key = &RowWidget<host::Image>(cell, "BGClose/Key", "Image");
    tranOpen = &RowWidget<host::Image>(cell, "BGOpen", "Image");
    txtState = &RowWidget<host::Text>(cell, "BGOpen/TxtState", "Text");
    txtContent = &RowWidget<host::Text>(cell, "BGOpen/TxtContent", "Text");
    txtOpenOwner = &RowWidget<host::Text>(cell, "BGOpen/TxtOpenOwner", "Text");
    btnDetail = &RowWidget<host::Button>(cell, "BGOpen/BtnDetail", "Button");
    joint = &RowWidget<host::Image>(cell, "Joint", "Image");
}

void RedEnvelopeItemView::show(const RedEnvelopeVO& vo, bool needShowJoint) {
    Build();
    id = vo.id;
    const bool keyed = vo.redType == RedEnvelopeType::KEY;
    if (vo.status == RedEnvelopeStateType::ALREADYTAKE || vo.status == RedEnvelopeStateType::EMPTY) {
        tranOpen->GetGameObject().SetActive(true);
        tranClose->GetGameObject().SetActive(false);
        txtState->text = vo.status == RedEnvelopeStateType::ALREADYTAKE ? "已领取" : "已领光";
        txtOpenOwner->text = vo.ownName;
        txtContent->text = keyed ? vo.key : vo.content;
    } else if (vo.status == RedEnvelopeStateType::UNTAKE) {
        // A closed key envelope shows that it has a word, not the word.
        key->GetGameObject().SetActive(keyed);
        Content->GetGameObject().SetActive(!keyed);
        if (!keyed) txtCloseContent->text = vo.content;
        tranOpen->GetGameObject().SetActive(false);
        tranClose->GetGameObject().SetActive(true);
        txtCloseOwner->text = vo.ownName;
    }
    joint->GetGameObject().SetActive(needShowJoint);
    if (vo.redType == RedEnvelopeType::WELFARE) {
        if (auto open = SpriteLoader::LoadSprite(kAtlas, "red_open_purple")) tranOpen->sprite = *open;
        if (auto closed = SpriteLoader::LoadSprite(kAtlas, "red_close_purple")) tranClose->sprite = *closed;
    }
}

void RedEnvelopeItemView::OnRenderer() {
    const auto vo = GetData<RedEnvelopeVO>();
    if (!vo || !mDRect) return;
    show(*vo, mDRect->Index % RedEnvelopeView::kColumns != 0);
}

void RedEnvelopeView::OnEnable() {
    DeclaredView::OnEnable();
    DeclareWidgets();
    btnCloseTip->GetGameObject().SetActive(false);
}

void RedEnvelopeView::setViewType(std::int32_t type) {
    DeclareWidgets();
    if (type == RedEnvelopeSendType::GUILD)
        tgGuild->SetIsOn(true);
    else
        tgWorld->SetIsOn(true);
}

namespace {

// The cell template of the built-in resources, or a bare cell whose widgets the cell builds; both
// name the cell's component, known before either is read.
std::shared_ptr<const host::Template> CellTemplate() {
    host::Template::RegisterComponent(
        RedEnvelopeItemView::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<RedEnvelopeItemView>(); });
    if (auto found = UIViewLoader::FindTemplate(RedEnvelopeView::kCellPath)) return found;
    const glm::vec2 size = RedEnvelopeView::kCellSize;
    return host::Template::Parse(
        R"({"name": "RedEnvelopeItemTemplate", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0], "size": [)" +
        std::to_string(size.x) + ", " + std::to_string(size.y) + R"(]}, "components": [{"type": ")" +
        RedEnvelopeItemView::kType + R"("}]})");
}

}  // namespace

// Made the first time the list is drawn: the content hangs from the top-left corner of the
// viewport, which shows the rows; the pool holds the cells of the rows in view and one more row.
DynamicInfinityListRenderer& RedEnvelopeView::EnvelopeList() {
    if (list_) return *list_;
    host::GameObject& parent = content->GetGameObject();
    auto& rect = parent.GetOrAddComponent<host::RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({kColumns * (kCellSize.x + kCellSpacing.x), 0});
    rect.SetAnchoredPosition({0, 0});
    host::RectTransform* viewport =
        parent.Parent() ? parent.Parent()->GetComponent<host::RectTransform>() : nullptr;
    // A screen whose layout leaves the viewport no room for a row (the stand-in widgets) shows
    // three rows of four.
    if (viewport && viewport->Size().y < kCellSize.y) {
        viewport->SetAnchorMin({0, 0});
        viewport->SetAnchorMax({1, 1});
        viewport->SetSizeDelta({0, 0});
        viewport->SetAnchoredPosition({0, 0});
        if (auto* area = scrrRedEnvelop->GetGameObject().GetComponent<host::RectTransform>())
            area->SetSizeDelta(glm::vec2(kColumns, 3) * (kCellSize + kCellSpacing));
    }
    scrrRedEnvelop->content = &rect;
    scrrRedEnvelop->viewport = viewport;
    scrrRedEnvelop->horizontal = false;

    auto& list = parent.GetOrAddComponent<DynamicInfinityListRenderer>();
    list.ColumnCount = kColumns;
    list.CellSize = kCellSize;
    list.SpacingSize = kCellSpacing;
    list.RenderTemplate = CellTemplate();
    list.InitRendererList(nullptr, nullptr);
    // The taps of a cell go to whichever envelope it shows at the moment.
    host::Handle<RedEnvelopeView> self(this);
    for (DynamicInfinityItem* item : list.Items()) {
        auto* cell = dynamic_cast<RedEnvelopeItemView*>(item);
        if (!cell) continue;
        cell->Build();
        host::Handle<RedEnvelopeItemView> shown(cell);
        BindClick(cell->btnTake, self, [shown](RedEnvelopeView& view) {
            if (shown) view.onRedEnvelopeItemClick.Invoke(shown->id);
        });
        BindClick(cell->btnDetail, self, [shown](RedEnvelopeView& view) {
            if (shown) view.onRedEnvelopeDetailClick.Invoke(shown->id);
        });
    }
    list_ = &list;
    return list;
}

void RedEnvelopeView::showRedEnvelope(const std::optional<std::vector<RedEnvelopeVO>>& list) {
    showRedEnvelope(list ? std::optional<std::vector<RedEnvelopeVO>>(*list) : std::nullopt);
}

void RedEnvelopeView::showRedEnvelope(std::optional<std::vector<RedEnvelopeVO>>&& list) {
    DeclareWidgets();
    DynamicInfinityListRenderer& cells = EnvelopeList();
    // The envelopes are taken over whole, in the server's order; the list draws them newest first.
    auto shown =
        std::make_shared<std::vector<RedEnvelopeVO>>(list ? std::move(*list) : std::vector<RedEnvelopeVO>());
    // A row's record is made as the row comes into view, pointing into the list held here.
    const auto count = static_cast<std::int32_t>(shown->size());
    std::weak_ptr<std::vector<RedEnvelopeVO>> held = shown;
    shown_ = std::move(shown);
    cells.SetDataSource(count, [held](std::int32_t index) -> ListRecord {
        const std::shared_ptr<std::vector<RedEnvelopeVO>> list = held.lock();
        if (!list || index < 0 || index >= static_cast<std::int32_t>(list->size())) return nullptr;
        return std::shared_ptr<RedEnvelopeVO>(list, &(*list)[list->size() - 1 - static_cast<std::size_t>(index)]);
    });
    // Drawn now, not at the next frame: what the screen shows follows the list at once.
    cells.UpdateRender();
}

void RedEnvelopeView::refreshOne(const RedEnvelopeVO& vo) {
    if (!shown_) return;
    // The newest of that id, as the list draws them.
    const auto record = std::find_if(shown_->rbegin(), shown_->rend(),
                                     [&vo](const RedEnvelopeVO& held) { return held.id == vo.id; });
    if (record == shown_->rend()) return;
    // Kept for when its row scrolls into view again.
    *record = vo;
    for (RedEnvelopeItemView* cell : Cells()) {
        if (cell->id != vo.id) continue;
        cell->show(vo, cell->joint && cell->joint->GetGameObject().ActiveSelf());
        return;
    }
}

std::vector<RedEnvelopeItemView*> RedEnvelopeView::Cells() const {
    std::vector<RedEnvelopeItemView*> cells;
    if (!list_) return cells;
    for (DynamicInfinityItem* item : list_->Items()) {
        auto* cell = dynamic_cast<RedEnvelopeItemView*>(item);
        if (cell && cell->DRect() && cell->GetGameObject().ActiveSelf()) cells.push_back(cell);
    }
    std::sort(cells.begin(), cells.end(), [](const RedEnvelopeItemView* a, const RedEnvelopeItemView* b) {
        return a->DRect()->Index < b->DRect()->Index;
    });
    return cells;
}
