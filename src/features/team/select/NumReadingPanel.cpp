/*
 * Builds a small popup with two level wheels and reports the range picked on them. Create makes
 * and binds the panel, then SetInitData starts a coroutine that loads both wheels with the
 * target's levels, one after the other. A pick on either wheel passes through OnWheel, which
 * stores that wheel's level and hands the caller the two levels in ascending order. A click on the
 * background destroys the panel, so the callbacks reach it through a handle.
 */
#include "features/team/select/NumReadingPanel.h"

#include <algorithm>

#include "features/team/select/LevelNumberData.h"
#include "features/team/select/TeamTargetLevelPickerItem.h"
#include "features/team/targets/TeamTargetVO.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/scroll/Picker.h"

namespace {

// Together these show seven entries at a time, 350 / 50.
constexpr float kWheelHeight = 350;
constexpr float kEntryHeight = 50;

// One wheel at the path: a view with its pin half an entry below the top and a content column the
// picker moves; a wheel the layout already holds is taken as it is.
Picker& Wheel(host::GameObject& root, std::string_view path, float x) {
    host::GameObject& view = screen_parts::Object(root, path);
    // Without this return a second call would add another Pin and Content to the same view.
    if (auto* content = view.FindChild("Content"))
        if (auto* picker = content->GetComponent<Picker>()) return *picker;
    auto& viewRect = view.GetOrAddComponent<host::RectTransform>();
    viewRect.SetSizeDelta({120, kWheelHeight});
    viewRect.SetAnchoredPosition({x, 0});
    host::GameObject& pin = host::GameObject::Create("Pin", &view);
    auto& pinRect = pin.AddComponent<host::RectTransform>();
    pinRect.SetAnchorMin({0.5f, 1});
    pinRect.SetAnchorMax({0.5f, 1});
    pinRect.SetSizeDelta({120, 2});
    // Measured from the top edge, this is 175 down, the middle of the view and of its fourth
    // entry, which spans 150 to 200. Three entries fit above it, which is the gap the empty
    // records have to bridge for the first level to reach the pin.
    pinRect.SetAnchoredPosition({0, -kWheelHeight / 2});
    host::GameObject& content = host::GameObject::Create("Content", &view);
    // Kept inactive while it is put together, so the picker does not start before its template,
    // box and pin are set.
    content.SetActive(false);
    auto& rect = content.AddComponent<host::RectTransform>();
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    // Anchored and pivoted at the top, so the column grows downward as entries are added and its
    // starting height of 0 does no harm.
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({120, 0});
    auto& picker = content.AddComponent<Picker>();
    picker.m_RenderItemTemplate = host::Template::Parse(
        std::string(
            R"({"name": "Level", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [120, )") +
        std::to_string(static_cast<int>(kEntryHeight)) + R"(]}, "components": [{"type": ")" +
        TeamTargetLevelPickerItem::kType + R"("}]})");
    picker.m_VBox = &content.AddComponent<VBoxLayout>();
    picker.m_VBox->m_SpaceY = 0;
    picker.m_Pin = &pin;
    // The column moves under the finger through a vertical scroll view, which a clear image over
    // the wheel hands the drag to; the picker only watches the drag begin and end.
    view.GetOrAddComponent<host::Image>().color = {1, 1, 1, 0};
    auto& scroll = view.GetOrAddComponent<host::ScrollRect>();
    scroll.horizontal = false;
    scroll.content = &rect;
    // Everything the picker needs is in place by now, so it may start.
    content.SetActive(true);
    return picker;
}

}  // namespace

// The parent's object tree owns the panel; the reference is good until the background click
// destroys it.
NumReadingPanel& NumReadingPanel::Create(host::GameObject& parent) {
    host::GameObject& object = host::GameObject::Create("numselect", &parent);
    object.AddComponent<host::RectTransform>().SetSizeDelta({400, kWheelHeight});
    auto& panel = object.AddComponent<NumReadingPanel>();
    panel.Bind();
    return panel;
}

void NumReadingPanel::Bind() {
    if (m_GoBg) return;
    host::GameObject& root = GetGameObject();
    m_GoBg = &screen_parts::Part<host::Button>(root, "m_GoBg");
    // The wheels are 120 wide with 160 between their positions, which leaves a gap of 40.
    m_NumMinReader = &Wheel(root, "m_NumMinReader", -80);
    m_NumMaxReader = &Wheel(root, "m_NumMaxReader", 80);
    const host::Handle<NumReadingPanel> self(*this);
    m_NumMinReader->OnPicking = [self](std::int32_t index) {
        if (NumReadingPanel* panel = self.Get()) panel->OnWheel(true, index);
    };
    m_NumMaxReader->OnPicking = [self](std::int32_t index) {
        if (NumReadingPanel* panel = self.Get()) panel->OnWheel(false, index);
    };
    BindClick(m_GoBg, self, [](NumReadingPanel& panel) { host::Engine::Destroy(panel.GetGameObject()); });
}

// Levels run from min to max inclusive, with kPadding empty records at either end: 10 to 12 gives
// the padding, 10, 11, 12 and the padding again. With min above max only padding is left. The loop
// steps one past max, so max must be below the largest int32.
std::vector<std::shared_ptr<LevelNumberData>> NumReadingPanel::GetNs(std::int32_t min, std::int32_t max) {
    std::vector<std::shared_ptr<LevelNumberData>> list;
    for (int i = 0; i < kPadding; ++i) list.push_back(std::make_shared<LevelNumberData>());
    for (std::int32_t level = min; level <= max; ++level)
        list.push_back(std::make_shared<LevelNumberData>(level));
    for (int i = 0; i < kPadding; ++i) list.push_back(std::make_shared<LevelNumberData>());
    return list;
}

// Returns the record itself, not a copy, since Load needs the very object the wheel holds; null
// when the value is not listed.
std::shared_ptr<LevelNumberData> NumReadingPanel::GetLevelNumDataByValue(
    std::int32_t value, const std::vector<std::shared_ptr<LevelNumberData>>& list) {
    const auto found =
        std::find_if(list.begin(), list.end(), [value](const auto& data) { return data->Value == value; });
    return found == list.end() ? nullptr : *found;
}

void NumReadingPanel::SetInitData(const TeamTargetVO& target) {
    Bind();
    // Stops a load still waiting, so an earlier target cannot overwrite this one.
    if (fill_) StopCoroutine(fill_);
    // The levels are read now and passed by value, so the target need not outlive the call.
    fill_ = StartCoroutine(Fill(target.GetShowMinLevel(), target.GetShowMaxLevel()));
}

// Each wheel waits for the end of a frame and gets a list of its own. The wheels are looked up
// after the wait, as they may be gone by then. The minimum wheel starts on the lowest level and
// the maximum wheel on the highest.
host::Task NumReadingPanel::Fill(std::int32_t min, std::int32_t max) {
    co_await host::WaitForEndOfFrame{};
    if (Picker* wheel = m_NumMinReader.Get()) Load(*wheel, GetNs(min, max), min);
    co_await host::WaitForEndOfFrame{};
    if (Picker* wheel = m_NumMaxReader.Get()) Load(*wheel, GetNs(min, max), max);
}

void NumReadingPanel::Load(Picker& wheel, const std::vector<std::shared_ptr<LevelNumberData>>& list,
                           std::int32_t at) {
    // The records go in first, because the wheel can only be moved to an entry it already has.
    wheel.SetDataProvider({list.begin(), list.end()});
    if (const auto entry = GetLevelNumDataByValue(at, list)) wheel.LocateToData(entry);
}

void NumReadingPanel::OnWheel(bool minimum, std::int32_t index) {
    Picker* wheel = (minimum ? m_NumMinReader : m_NumMaxReader).Get();
    if (!wheel || index < 0) return;
    const auto& records = wheel->GetDataProvider();
    // The index comes from the wheel and is checked against its present records, which a new load
    // may have replaced.
    if (static_cast<std::size_t>(index) >= records.size()) return;
    const auto* level = dynamic_cast<const LevelNumberData*>(records[static_cast<std::size_t>(index)].get());
    if (!level) return;
    (minimum ? m_MinLevel : m_MaxLevel) = level->Value;
    // The wheels may cross: with 60 on the minimum wheel and 40 on the maximum one, the caller
    // gets 40 and 60, while the stored values stay with their wheels so the next pick is compared
    // correctly.
    if (OnUpdateLevelRangeHandler)
        OnUpdateLevelRangeHandler(std::min(m_MinLevel, m_MaxLevel), std::max(m_MinLevel, m_MaxLevel));
}
