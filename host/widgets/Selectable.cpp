/*
 * Turns pointer events and scripted calls into widget state and tells listeners what came of it.
 * The value setters store the new value before they invoke their event, and skip the event when
 * nothing changed, so a listener reads the new state. Toggles and their group call each other: a
 * toggle reports that it went on, and the group switches the others off by the setter that reports
 * nothing back. Copying a widget takes two steps, CopyTo for the settings and RetargetCopy for the
 * handles that must follow the copied tree.
 */
#include "host/widgets/Selectable.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CodePoints.h"
#include "host/widgets/InputFieldLimit.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/TextMetrics.h"

namespace host {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupStateOf(GetGameObject()).interactable;
}

void Button::OnPointerDown(PointerEventData&) {
    // A press is not recorded while the button cannot be operated, so making it interactable
    // during the press does not show it pressed.
    if (!IsInteractable()) return;
    pointerDown_ = true;
    ShowState();
}

void Button::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a button forbidden in mid-press does not keep the
    // flag.
    pointerDown_ = false;
    ShowState();
}

void Button::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ShowState();
}

void Button::OnPointerExit(PointerEventData&) {
    // pointerDown_ stays set, so a finger that slides off and back while held shows the button
    // pressed again.
    pointerInside_ = false;
    ShowState();
}

void Button::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    ShowState();
}

void Button::ShowState() {
    if (transition != Transition::SpriteSwap) return;
    auto* image = dynamic_cast<Image*>(targetGraphic.Get());
    if (!image) return;
    image->overrideSprite = IsPressed() ? spriteState.pressedSprite : Sprite{};
    image->SetVerticesDirty();
}

void Selectable::CopySettingsTo(Selectable& copy) const {
    copy.interactable = interactable;
    copy.targetGraphic = targetGraphic;
}

void Selectable::RetargetCopy(const ObjectCopies& copies) { targetGraphic = copies.Follow(targetGraphic); }

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

Component* Button::CopyTo(GameObject& object) const {
    Button& copy = object.AddComponent<Button>();
    CopySettingsTo(copy);
    copy.transition = transition;
    copy.spriteState = spriteState;
    return &copy;
}

Component* Toggle::CopyTo(GameObject& object) const {
    Toggle& copy = object.AddComponent<Toggle>();
    CopySettingsTo(copy);
    copy.isOn_ = isOn_;
    copy.group = group;
    return &copy;
}

void Toggle::RetargetCopy(const ObjectCopies& copies) {
    Selectable::RetargetCopy(copies);
    Handle<ToggleGroup> joined = copies.Follow(group);
    // Emptied first, so a copy whose group cannot be followed belongs to none; otherwise Register
    // enters it in the group's list and sets the handle.
    group = {};
    if (joined) joined->Register(*this);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    if (!on && group && !group->allowSwitchOff) {
        // The last toggle on in a group that needs one stays on.
        const auto toggles = group->Toggles();
        const bool anotherOn =
            std::any_of(toggles.begin(), toggles.end(), [&](Toggle* t) { return t != this && t->isOn_; });
        if (!anotherOn) return;
    }
    // Stored before the group is told: with A on and B clicked, A's listeners hear false when B
    // already reads on, and B's hear true last.
    isOn_ = on;
    if (on && group) group->NotifyToggleOn(*this);
    onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const auto& toggle : toggles_) {
        if (toggle) live.push_back(toggle.Get());
    }
    return live;
}

void ToggleGroup::Register(Toggle& toggle) {
    for (const auto& known : toggles_) {
        if (known.Get() == &toggle) return;
    }
    toggles_.emplace_back(&toggle);
    toggle.group = this;
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    for (Toggle* other : Toggles()) {
        if (other != &toggle && other->IsOn()) {
            other->SetIsOnWithoutNotify(false);
            other->onValueChanged.Invoke(false);
        }
    }
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* toggle : Toggles()) {
        if (!toggle->IsOn()) continue;
        // SetIsOn would refuse to switch off the last toggle of a group without allowSwitchOff, so
        // the flag is set directly.
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.Invoke(false);
    }
}

void Slider::SetValue(float value) {
    // The bounds are ordered first because std::clamp needs low before high; with minValue 10 and
    // maxValue 0, a value of 12 becomes 10.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) value = std::round(value);
    if (value == value_) return;
    value_ = value;
    onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

std::string Slider::Describe() const {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value_);
    return "value=" + std::string(text, ec == std::errc() ? end : text);
}

namespace {
int defaultCharacterLimit = 0;
}  // namespace

void SetDefaultCharacterLimit(int limit) { defaultCharacterLimit = limit > 0 ? limit : 0; }

int DefaultCharacterLimit() { return defaultCharacterLimit; }

// The stricter of two limits, where 0 means none: 20 with a default of 12 gives 12, 0 with 12
// gives 12, and 20 with 0 gives 20.
int EffectiveCharacterLimit(const InputField& field) {
    const int own = field.characterLimit > 0 ? field.characterLimit : 0;
    if (defaultCharacterLimit == 0) return own;
    return own == 0 ? defaultCharacterLimit : std::min(own, defaultCharacterLimit);
}

std::string InputField::Filter(const std::string& text) const {
    const int limit = EffectiveCharacterLimit(*this);
    std::string kept;
    std::string::size_type at = 0;
    std::size_t count = 0;
    while (at < text.size()) {
        const std::string::size_type begin = at;
        // A keyboard gives well-formed characters and no control codes; a pasted or scripted text
        // may hold stray bytes, escapes or NULs, which never reach what the field holds.
        char32_t cp = 0;
        // Next has to move at forward even for bytes it rejects, since nothing else advances the
        // loop.
        if (!CodePoints::Next(text, at, cp) || CodePoints::IsControl(cp)) continue;
        bool allowed = true;
        switch (contentType) {
            case ContentType::IntegerNumber:
                // A minus counts only while nothing is kept yet: "1-2" becomes "12".
                allowed = (cp >= U'0' && cp <= U'9') || (cp == U'-' && kept.empty());
                break;
            case ContentType::DecimalNumber:
                allowed = (cp >= U'0' && cp <= U'9') || (cp == U'-' && kept.empty()) ||
                          (cp == U'.' && kept.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric:
                allowed =
                    (cp >= U'0' && cp <= U'9') || (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z');
                break;
            case ContentType::Standard:
            case ContentType::Password:
                break;
        }
        if (!allowed) continue;
        // Tested after the filter, so dropped characters use up none of the limit: an integer
        // field limited to 2 turns "a1b2c3" into "12".
        if (limit > 0 && count >= static_cast<std::size_t>(limit)) break;
        kept.append(text, begin, at - begin);
        ++count;
    }
    return kept;
}

void InputField::SetText(const std::string& text) {
    const std::string kept = Filter(text);
    if (kept == text_) return;
    text_ = kept;
    // Only the display is masked; text_ and the listeners get the real characters.
    if (textComponent)
        textComponent->text = contentType == ContentType::Password
                                  ? std::string(TextMetrics::VisibleLength(text_, false), '*')
                                  : text_;
    onValueChanged.Invoke(text_);
}

void InputField::Type(const std::string& text) {
    if (!IsInteractable() || readOnly) return;
    // Typing into a field the player had focused leaves it focused.
    const bool wasFocused = focused_;
    // Set directly rather than through Select, so typing raises neither onSelect nor onDeselect.
    focused_ = true;
    SetText(text);
    focused_ = wasFocused;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { Select(); }

void InputField::Select() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    onSelect.Invoke();
}

void InputField::Deselect() {
    if (!focused_) return;
    focused_ = false;
    onDeselect.Invoke();
}

std::string InputField::Describe() const {
    if (contentType == ContentType::Password)
        return "\"" + std::string(TextMetrics::VisibleLength(text_, false), '*') + "\"";
    return "\"" + text_ + "\"";
}

glm::vec2 ScrollRect::ViewSize() const {
    if (viewport) return viewport->Size();
    if (const RectTransform* own = GetGameObject().GetComponent<RectTransform>()) return own->Size();
    return {0, 0};
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return {0, 0};
    const glm::vec2 overflow = content->Size() - ViewSize();
    const glm::vec2 at = content->AnchoredPosition();
    // Content hangs from the top left: x scrolls left (negative), y scrolls up (positive).
    if (movementType == MovementType::Elastic) {
        // At least 1, so content no larger than the view causes no division by zero; with an
        // overflow of 200, content pulled to y 250 reads -0.25.
        const glm::vec2 span = glm::max(overflow, glm::vec2(1));
        return {-at.x / span.x, 1 - at.y / span.y};
    }
    // Content that fits reads as left and top, 0 and 1, without a division by zero.
    const float x = overflow.x > 0 ? std::clamp(-at.x / overflow.x, 0.0f, 1.0f) : 0.0f;
    const float y = overflow.y > 0 ? std::clamp(1 - at.y / overflow.y, 0.0f, 1.0f) : 1.0f;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    if (!content) return;
    position = glm::clamp(position, glm::vec2(0), glm::vec2(1));
    const glm::vec2 overflow = glm::max(content->Size() - ViewSize(), glm::vec2(0));
    glm::vec2 at = content->AnchoredPosition();
    if (horizontal) at.x = -position.x * overflow.x;
    // The inverse of NormalizedPosition: with an overflow of 200, position 0.25 puts the content
    // at y 150.
    if (vertical) at.y = (1 - position.y) * overflow.y;
    const glm::vec2 before = NormalizedPosition();
    content->SetAnchoredPosition(at);
    // The readings before and after are compared, not the requested position, so a request that
    // leaves the reading as it was raises no event.
    if (NormalizedPosition() != before) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!content) return;
    const glm::vec2 overflow = glm::max(content->Size() - ViewSize(), glm::vec2(0));
    glm::vec2 at = content->AnchoredPosition();
    const bool free = movementType != MovementType::Clamped;
    // x runs from -overflow to 0 and y from 0 to overflow; when clamped, y 190 of 200 dragged by
    // 30 stops at 200.
    if (horizontal) at.x = free ? at.x + data.delta.x : std::clamp(at.x + data.delta.x, -overflow.x, 0.0f);
    if (vertical) at.y = free ? at.y + data.delta.y : std::clamp(at.y + data.delta.y, 0.0f, overflow.y);
    const glm::vec2 before = NormalizedPosition();
    content->SetAnchoredPosition(at);
    if (NormalizedPosition() != before) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // OnDrag already kept clamped content in range, and unrestricted content stays where it was
    // dropped.
    if (!content || movementType != MovementType::Elastic) return;
    const glm::vec2 overflow = glm::max(content->Size() - ViewSize(), glm::vec2(0));
    const glm::vec2 at = content->AnchoredPosition();
    const glm::vec2 back{std::clamp(at.x, -overflow.x, 0.0f), std::clamp(at.y, 0.0f, overflow.y)};
    if (back == at) return;
    content->SetAnchoredPosition(back);
    onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace host
