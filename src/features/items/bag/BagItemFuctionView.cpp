#include "features/items/bag/BagItemFuctionView.h"

#include <memory>
#include <string_view>

#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

namespace {

host::GameObject& Make(std::string_view layout, host::GameObject& parent) {
    host::GameObject& made = host::Template::Parse(layout)->Instantiate(&parent);
    host::Template::StripClone(made);
    made.SetActive(true);
    return made;
}

}  // namespace

host::GameObject& BagItemFuctionView::MakeTypeButton(host::GameObject& parent) {
    static const std::string_view kLayout = R"({"name": "tabLevel1", "widgets": ["Button"], "children": [
        {"name": "Label", "widgets": ["Text"]}, {"name": "mark", "widgets": ["Image"]}]})";
    return Make(kLayout, parent);
}

host::GameObject& BagItemFuctionView::MakeRecipeRow(host::GameObject& parent) {
    static const std::string_view kLayout = R"({"name": "tabLevel2", "widgets": ["Button"], "children": [
        {"name": "Background", "widgets": ["Image"], "color": [1, 1, 1, 0]},
        {"name": "Image", "widgets": ["Image"]}, {"name": "quality", "widgets": ["Image"]},
        {"name": "Label", "widgets": ["Text"]}]})";
    return Make(kLayout, parent);
}

host::GameObject& BagItemFuctionView::MakeCostCell(host::GameObject& parent) {
    static const std::string_view kLayout = R"({"name": "costItem", "widgets": ["Button"], "children": [
        {"name": "icon", "widgets": ["Image"]}, {"name": "quality", "widgets": ["Image"]},
        {"name": "add", "widgets": ["Image"]}, {"name": "Text", "widgets": ["Text"]}]})";
    return Make(kLayout, parent);
}
