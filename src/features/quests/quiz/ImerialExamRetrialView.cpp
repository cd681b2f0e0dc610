/*
 * Finds the retrial's kind buttons by their numeric names and supplies captions by position.
 */
#include "features/quests/quiz/ImerialExamRetrialView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "util/string/StringUtil.h"

namespace {

bool IsNumber(const std::string& name) { return StringUtil::TryParseInt(name).has_value(); }

}  // namespace

// Positions count from 1: 2 gives the second label, while 0 or 6 falls back to the first.
const char* ImerialExamRetrialView::KindLabel(std::size_t position) {
    static constexpr const char* kLabels[] = {"体育", "文史", "数理", "常识", "怪题"};
    return position >= 1 && position <= kKinds ? kLabels[position - 1] : kLabels[0];
}

// Buttons come in child order, not sorted by number. The caption follows the position and the kind
// sent follows the name, so the children must stand in order from 1 for the two to agree.
std::vector<host::Button*> ImerialExamRetrialView::btns() {
    DeclareWidgets();
    std::vector<host::Button*> found;
    host::GameObject& root = GetGameObject();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        host::GameObject& child = root.GetChild(i);
        if (!IsNumber(child.Name())) continue;
        if (auto* button = child.GetComponent<host::Button>()) found.push_back(button);
    }
    if (!found.empty()) return found;
    // Reached when no numbered child has a Button; widgets named "1" to "5" are declared instead.
    for (std::size_t kind = 1; kind <= kKinds; ++kind)
        found.push_back(&DeclareWidget<host::Button>(std::to_string(kind)));
    return found;
}
