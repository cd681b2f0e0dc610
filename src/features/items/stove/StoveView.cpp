#include "features/items/stove/StoveView.h"

#include <string>

#include "features/items/stove/CultureStoveView.h"
#include "features/items/stove/GetStoveRewared.h"
#include "features/items/stove/StoveAddMaterial.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"

namespace {

constexpr float kSlotWidth = 100;
constexpr float kCellWidth = 100;
constexpr std::int32_t kCellColumns = 4;
constexpr const char* kBlockKinds[] = {"Image", "Button", "Image", "Image", "Image", "Text"};
constexpr const char* kBlockNames[] = {"Frame", "Add", "Quality", "Icon", "Lack", "Count"};

host::RectTransform& Rect(host::GameObject& object) {
    return object.GetOrAddComponent<host::RectTransform>();
}

}  // namespace

void StoveView::InitView() {
    DeclareWidgets();
    if (initialised_) return;
    initialised_ = true;
    // A page without art has no material slots yet: its controls get a place where none covers
    // another.
    const bool bare = Materialserquired->GetGameObject().ChildCount() == 0;
    if (bare) LayOutBare();
    MakeMaterialSlots();
    MakeRewardCells();
    host::GameObject& panel = CultureStove->GetGameObject();
    CultureStoveView& culture = panel.GetOrAddComponent<CultureStoveView>();
    culture.DeclareWidgets();
    culture_ = &culture;
    // The feed area and the close button either side of the middle, the item's button beside the
    // area, so that a press on the area reaches it.
    if (bare) {
        Rect(culture.UpStove->GetGameObject()).SetAnchoredPosition({-400, -200});
        Rect(culture.AddProp->GetGameObject()).SetAnchoredPosition({150, 0});
        Rect(culture.CloseBtn->GetGameObject()).SetAnchoredPosition({400, -40});
    }
    // The culture panel and the dialog wait hidden; the one-key button shows with the materials.
    panel.SetActive(false);
    OneKeyAddTip->GetGameObject().SetActive(false);
    OneKeyAddMask->GetGameObject().SetActive(false);
    OneKeyAddBtn->GetGameObject().SetActive(false);
    GetGameObject().GetOrAddComponent<GetStoveRewared>();
}

void StoveView::LayOutBare() {
    // The buttons in a row at the top, four either side of the middle, where the currency bar's
    // column of default buttons stands; the material slots, the dialog and the rewards below.
    host::Component* row[] = {BtnAddmaterial, BtnOPenStove, OneKeyAddBtn, AutoAddToggle,
                              BtnReset,       BtnBack,      BtnCulture,   PropBtn};
    constexpr float kButtonWidth = 130;
    constexpr float kMiddleGap = 190;
    constexpr float kTop = -40;
    for (std::size_t i = 0; i < std::size(row); ++i) {
        const float side = i < 4 ? -1.0f : 1.0f;
        const float out = kMiddleGap + static_cast<float>(i % 4) * kButtonWidth;
        host::RectTransform& rect = Rect(row[i]->GetGameObject());
        rect.SetSizeDelta({kButtonWidth - 10, 48});
        rect.SetAnchoredPosition({side * out, kTop});
    }
    Rect(Materialserquired->GetGameObject()).SetAnchoredPosition({-250, kTop - 90});
    Rect(OneKeyAddTip->GetGameObject()).SetAnchoredPosition({-350, kTop - 190});
    const char* dialogButtons[] = {"BG/BtnOK", "BG/BtnCancle", "BG/CommonTitle/BtnClose/Close"};
    for (std::size_t i = 0; i < std::size(dialogButtons); ++i)
        if (host::GameObject* button = OneKeyAddTip->GetGameObject().FindChild(dialogButtons[i]))
            Rect(*button).SetAnchoredPosition({(static_cast<float>(i) - 1) * kButtonWidth, 0});
    Rect(StoveRewardScroll->GetGameObject()).SetAnchoredPosition({-150, kTop - 280});
    // The culture panel covers the page while it shows.
    host::GameObject& panel = CultureStove->GetGameObject();
    host::RectTransform& panelRect = Rect(panel);
    panelRect.SetSizeDelta({1200, 560});
    panelRect.SetAnchoredPosition({0, kTop - 300});
    panel.SetAsLastSibling();
}

void StoveView::MakeMaterialSlots() {
    host::GameObject& group = Materialserquired->GetGameObject();
    // A page without art gets its 36 children: six blocks of one child per slot, slot k of every
    // block standing in column k.
    for (std::int32_t i = static_cast<std::int32_t>(group.ChildCount()); i < kMaterialChildren; ++i) {
        const std::int32_t block = i / kMaterialSlots;
        const std::int32_t slot = i % kMaterialSlots;
        host::GameObject& child =
            host::GameObject::Create(std::string(kBlockNames[block]) + std::to_string(slot), &group);
        host::RectTransform& rect = Rect(child);
        rect.SetSizeDelta({kSlotWidth - 10, kSlotWidth - 10});
        rect.SetAnchoredPosition({static_cast<float>(slot) * kSlotWidth, 0});
        host::Template::AddWidget(child, kBlockKinds[block]);
    }
    for (std::int32_t k = 0; k < kMaterialSlots; ++k) {
        if (host::GameObject* area = MaterialChild(1, k)) area->GetOrAddComponent<StoveAddMaterial>();
    }
}

void StoveView::MakeRewardCells() {
    host::GameObject& parent = RewaredListParent->GetGameObject();
    if (parent.ChildCount() > 0) return;
    for (std::int32_t i = 0; i < kRewardCells; ++i) {
        ItemCellView* cell = ItemCellView::Create({}, &parent);
        if (!cell) continue;
        host::GameObject& object = cell->GetGameObject();
        Rect(object).SetAnchoredPosition({static_cast<float>(i % kCellColumns) * kCellWidth,
                                          -static_cast<float>(i / kCellColumns) * kCellWidth});
        object.SetActive(false);
    }
}

host::GameObject* StoveView::MaterialChild(std::int32_t block, std::int32_t k) const {
    if (!Materialserquired || block < 0 || block >= 6 || k < 0 || k >= kMaterialSlots) return nullptr;
    host::GameObject& group = Materialserquired->GetGameObject();
    const auto at = static_cast<std::size_t>(block * kMaterialSlots + k);
    return at < group.ChildCount() ? &group.GetChild(at) : nullptr;
}

std::vector<ItemCellView*> StoveView::RewardCells() const {
    std::vector<ItemCellView*> cells;
    if (!RewaredListParent) return cells;
    host::GameObject& parent = RewaredListParent->GetGameObject();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        cells.push_back(parent.GetChild(i).GetComponent<ItemCellView>());
    return cells;
}

bool StoveView::IsShown() const { return GetGameObject().ActiveInHierarchy(); }

void StoveView::ResetRoulette(std::int32_t cells, std::int32_t won) {
    speed = kFastStep;
    timer = 0;
    NowSelect = 0;
    NowTwinkle = 0;
    shownCells_ = cells;
    // Step k highlights cell (k - 1) mod cells: the last step is the first from kLeastSteps on
    // whose cell is the won one, whatever the number of cells.
    if (cells > 0 && won >= 0 && won < cells) {
        const std::int32_t ahead = ((won - (kLeastSteps - 1)) % cells + cells) % cells;
        TwinkleCount = kLeastSteps + ahead;
    } else {
        if (cells > 0)
            host::Log::Warning("stove: the won reward " + std::to_string(won) + " is not among " +
                               std::to_string(cells) + " rewards");
        TwinkleCount = kLeastSteps;
    }
    Deceleration = TwinkleCount - kSlowSteps;
}

void StoveView::Roulette(float dt) {
    if (!PlayAni) return;
    if (timer > speed) {
        timer = 0;
        const std::vector<ItemCellView*> cells = RewardCells();
        const std::int32_t n = shownCells_;
        if (NowSelect > n - 1) NowSelect = 0;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(cells.size()); ++i)
            if (cells[static_cast<std::size_t>(i)])
                cells[static_cast<std::size_t>(i)]->UpdateSelect(i == NowSelect);
        ++NowSelect;
        ++NowTwinkle;
        if (NowTwinkle > Deceleration) speed = kSlowStep;
        if (NowTwinkle >= TwinkleCount) {
            host::UserLines::Say("stove: the roulette stops on reward " + std::to_string(NowSelect - 1));
            EndRoulette();
        }
    }
    timer += dt;
}

bool StoveView::EndRoulette() {
    if (!PlayAni && !RewardPending) return false;
    PlayAni = false;
    RewardPending = false;
    if (SendReward) SendReward();
    return true;
}

void StoveView::Update() {
    if (CanOpen && Effect) Effect->GetTransform().Rotate({0, 0, 1});
    if (!PlayAni) return;
    const host::Engine* engine = host::Engine::Current();
    Roulette(engine ? static_cast<float>(engine->Time().deltaTime) : 0.0f);
}
