/*
 * Runs the gem chooser panel: an opening notification stores the view, resets the choice and
 * rebuilds both columns. Clicks on the cells change Group and Level and redraw the marks, and
 * ConfirmOnClick turns the pair into a recipe from GemLevelList and sends its id. The view is held
 * through a handle that is looked up again in each method, so a panel that is gone is skipped.
 */
#include "features/enhance/gems/synthesis/ChooseGemMediator.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/gems/GemCellLook.h"
#include "features/enhance/gems/GemKinds.h"
#include "features/enhance/gems/GemTables.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"
#include "ui/screen/ScreenFor.h"

using N = NotificationConstant;

namespace {

// Destruction is only requested here: the children keep their places in the list while the loop
// walks it by index, and Cells later passes over those already marked.
void Clear(host::Image* parent) {
    host::GameObject& object = parent->GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) host::Engine::Destroy(object.GetChild(i));
}

}  // namespace

ChooseGemMediator::ChooseGemMediator() : TableMediator(NAME) { DataModelManager::RegisterDataModel(this); }

ChooseGemMediator::~ChooseGemMediator() { DataModelManager::UnregisterDataModel(this); }

host::InterestTable<ChooseGemMediator> ChooseGemMediator::Interests() {
    return {{N::CHOOSEGEMSYNTHESIS_OPEN, &ChooseGemMediator::OnOpen}};
}

void ChooseGemMediator::OnOpen(const host::Notification& notification) {
    ChooseGemView* view = nullptr;
    host::GameObject* panel = nullptr;
    // The notification may carry either the view itself or the panel's object; in the second case
    // the view component is fetched or added below.
    if (auto* const* body = notification.BodyAs<ChooseGemView*>())
        view = *body;
    else if (auto* const* object = notification.BodyAs<host::GameObject*>())
        panel = *object;
    if (!view && panel) view = &panel->GetOrAddComponent<ChooseGemView>();
    if (!view) {
        host::Log::Error("gems: " + notification.Name() + " needs the gem chooser panel");
        return;
    }
    view_ = view;
    // Each opening starts at kind 1 with no level chosen. Level 0 matches no cell, and
    // ConfirmOnClick ignores it until a level is picked.
    Group = 1;
    Level = 0;
    showView();
}

template <class Cell>
std::vector<Cell*> ChooseGemMediator::Cells(host::Image* parent) const {
    std::vector<Cell*> cells;
    host::GameObject& object = parent->GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        host::GameObject& child = object.GetChild(i);
        // Cells from an earlier opening can still be listed as children after Clear, so they are
        // left out here.
        if (child.IsDestroyRequested()) continue;
        if (Cell* cell = child.GetComponent<Cell>()) cells.push_back(cell);
    }
    return cells;
}

void ChooseGemMediator::showView() {
    ChooseGemView* view = view_.Get();
    if (!view) return;
    view->DeclareWidgets();
    BindButton(view->CloseBtn, self_, &ChooseGemMediator::CloseView);
    BindButton(view->ConfirmBtn, self_, &ChooseGemMediator::ConfirmOnClick);
    view->localizationTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("chooseGem")));
    view->ConfirmText->SetMarkup(host::Markup::Own(LocalizationText::GetText("confirm")));
    GemCellLook::Show(view->ChooseGemTypeTemplate, false);
    GemCellLook::Show(view->ChooseGemLevelTemplate, false);
    // The kinds' column stands beside the levels', and in each the cells stand one below the
    // other, so each cell takes its own clicks.
    view->Group->GetGameObject().GetOrAddComponent<host::HorizontalLayoutGroup>();
    view->LeftScrollViewParent->GetGameObject().GetOrAddComponent<host::VerticalLayoutGroup>();
    view->RightScrollViewParent->GetGameObject().GetOrAddComponent<host::VerticalLayoutGroup>();
    const GemTables& tables = GemTables::Get();
    // Both lists are copied from the shared tables once and kept for later openings. They hold
    // pointers to the recipes inside GemTables, not copies of them.
    if (GemTypeList.empty()) GemTypeList = tables.FirstOfKinds();
    if (GemLevelList.empty()) GemLevelList = tables.Chains();

    Clear(view->LeftScrollViewParent);
    for (const GemComposePo* first : GemTypeList) {
        host::GameObject& made = host::GameObject::Instantiate(view->ChooseGemTypeTemplate->GetGameObject(),
                                                               &view->LeftScrollViewParent->GetGameObject());
        made.SetName("ChooseGemType_" + std::to_string(first->type));
        // The template was hidden above, so its copy is switched on explicitly.
        made.SetActive(true);
        // The leading colons name the cell class, since the member function ChooseGemType hides it
        // inside this class.
        auto& cell = made.GetOrAddComponent<::ChooseGemType>();
        cell.Bind();
        cell.gemComposepo = first;
        cell.SetSelected(first->type == Group);
        if (const char* key = GemKinds::Key(first->type))
            cell.Label->SetMarkup(host::Markup::Own(LocalizationText::GetText(key)));
        // The kind is pictured by the product of its first recipe; no label is passed because the
        // text was set from the kind.
        GemCellLook::Gem(StaticDataManager::Instance().GetStaticData<NewItemPo>(first->makeItem),
                         cell.quality, cell.icon, nullptr);
        cell.chooseGemType = [this](std::int32_t kind) { ChooseGemType(kind); };
    }

    // The levels follow the chain of the kind first shown; every chain is as long (GemTables).
    Clear(view->RightScrollViewParent);
    const auto chain = GemLevelList.find(Group);
    // A kind without a chain gives length 0, so the level column stays empty.
    const std::size_t length = chain == GemLevelList.end() ? 0 : chain->second.size();
    for (std::size_t i = 0; i < length; ++i) {
        // The first chain recipe makes level 2, so a chain of three recipes gives cells for levels
        // 2, 3 and 4.
        const auto level = static_cast<std::int32_t>(i) + 2;
        host::GameObject& made = host::GameObject::Instantiate(view->ChooseGemLevelTemplate->GetGameObject(),
                                                               &view->RightScrollViewParent->GetGameObject());
        made.SetName("ChooseGemLevel_" + std::to_string(level));
        made.SetActive(true);
        auto& cell = made.GetOrAddComponent<::ChooseGemLevel>();
        cell.Bind();
        cell.GemLevel = level;
        cell.Label->SetMarkup(host::Markup::Own(std::to_string(level) + LocalizationText::GetText("Grade")));
        cell.SetSelected(level == Level);
        cell.chooseGemLevel = [this](std::int32_t picked) { ChooseGemLevel(picked); };
    }
    SendNotification(N::START_DO_NOVICE, std::int32_t{177});
}

// Only the marks of the kind column change. The level column is not rebuilt and the chosen level
// stays, so kind and level can be picked in either order.
void ChooseGemMediator::ChooseGemType(std::int32_t kind) {
    Group = kind;
    if (ChooseGemView* view = view_.Get())
        for (::ChooseGemType* cell : Cells<::ChooseGemType>(view->LeftScrollViewParent))
            cell->SetSelected(cell->Kind() == kind);
    if (kind == 2) SendNotification(N::START_DO_NOVICE, std::int32_t{178});
}

// Keeps the level for ConfirmOnClick and marks the one cell whose GemLevel equals it; the kind is
// left as it was.
void ChooseGemMediator::ChooseGemLevel(std::int32_t level) {
    Level = level;
    if (ChooseGemView* view = view_.Get())
        for (::ChooseGemLevel* cell : Cells<::ChooseGemLevel>(view->RightScrollViewParent))
            cell->SetSelected(cell->GemLevel == level);
    if (level == 2) SendNotification(N::START_DO_NOVICE, std::int32_t{179});
}

void ChooseGemMediator::ConfirmOnClick() {
    // No level is chosen yet. Leaving here also keeps the subtraction below from going negative,
    // which would wrap to a huge index once cast to an unsigned type.
    if (Level < 2) return;
    const auto chain = GemLevelList.find(Group);
    // This undoes the offset used when the cells were built: level 5 reads index 3, the fourth
    // recipe of the chain.
    const auto at = static_cast<std::size_t>(Level - 2);
    // A kind whose chain is shorter than the level list cannot hand this level over.
    if (chain == GemLevelList.end() || at >= chain->second.size()) {
        host::Log::Error("gems: kind " + std::to_string(Group) + " has no recipe for level " +
                         std::to_string(Level));
        return;
    }
    // The panel is hidden only after the recipe is known to exist, so a failed confirmation leaves
    // it open for another choice.
    if (ChooseGemView* view = view_.Get()) view->GetGameObject().SetActive(false);
    selectCompose = chain->second[at];
    host::UserLines::Say("gems: the chooser picks kind " + std::to_string(Group) + " level " +
                         std::to_string(Level) + " (recipe " + std::to_string(selectCompose->id) + ")");
    // The message carries the recipe's id rather than the pointer, and selectCompose is already
    // set when it goes out.
    SendNotification(N::CHOOSEGEMTYPEANDLEVEL, selectCompose->id);
    SendNotification(N::START_DO_NOVICE, std::int32_t{180});
}

void ChooseGemMediator::CloseView() {
    // Closing only hides the panel and sends nothing; the next opening resets the kind and level.
    if (ChooseGemView* view = view_.Get()) view->GetGameObject().SetActive(false);
}
