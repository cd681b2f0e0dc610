/*
 * Completes the codex popup once its declared widgets are found: it gathers headers, arrows,
 * stars, part slots and stage toggles into arrays that the mediator walks by index, and ties the
 * scroll to its content and viewport. BindParts has to run before those arrays are read.
 */
#include "features/soulstone/pokedex/SoulStonePokedexView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace {

// Adds empty children until the index exists: asking a bare slot for child 1 makes Part0 and
// Part1.
host::GameObject& Child(host::GameObject& parent, std::size_t at) {
    while (parent.ChildCount() <= at)
        host::GameObject::Create("Part" + std::to_string(parent.ChildCount()), &parent);
    return parent.GetChild(at);
}

}  // namespace

void SoulStonePokedexView::BindParts() {
    DeclareWidgets();
    // A filled first arrow means the arrays were set by an earlier call.
    if (ArrowList[0]) return;
    RankBtns = {RankBtn1, RankBtn2, RankBtn3};
    LeftScrollView->content =
        host::Handle<host::RectTransform>(&LeftSuitParent->GetOrAddComponent<host::RectTransform>());
    if (host::GameObject* viewport = LeftSuitParent->Parent())
        LeftScrollView->viewport =
            host::Handle<host::RectTransform>(&viewport->GetOrAddComponent<host::RectTransform>());
    for (std::size_t i = 0; i < kRanks; ++i)
        ArrowList[i] = &CellObject(RankBtns[i]->GetGameObject(), "Arrow");
    StarList = {&CellObject(GetGameObject(), "Bg/StarD/StarL"),
                &CellObject(GetGameObject(), "Bg/StarD2/StarL2"),
                &CellObject(GetGameObject(), "Bg/StarD3/StarL3")};
    // The first slot's name has no number, so the paths run Commponent, Commponent2, up to
    // Commponent6; the toggles below follow the same pattern.
    for (std::size_t i = 0; i < kParts; ++i)
        CommponentList[i] =
            &CellObject(GetGameObject(), i == 0 ? std::string("Bg/SuitComponent/Commponent")
                                                : "Bg/SuitComponent/Commponent" + std::to_string(i + 1));
    for (std::size_t i = 0; i < kStages; ++i) {
        ToggleList[i] = &DeclareWidget<host::Toggle>(
            i == 0 ? std::string("Bg/ToggleGroup/Toggle") : "Bg/ToggleGroup/Toggle" + std::to_string(i + 1));
        ToggleList[i]->group = host::Handle<host::ToggleGroup>(ToggleGroup);
    }
}

host::Text& SoulStonePokedexView::PartText(host::GameObject& slot) {
    return WidgetOn<host::Text>(Child(slot, 0));
}

host::GameObject& SoulStonePokedexView::HeldMark(host::GameObject& slot) { return Child(slot, 1); }
