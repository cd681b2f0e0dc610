/*
 * Holds option texts, a selected index and the caption that shows the selection. Indexes passed to
 * the setters go through Clamp, which gives 0 for an empty list, so RefreshShownValue can index
 * without a check of its own. Choose leads into SetValue, the path that notifies listeners.
 */
#include "host/widgets/Dropdown.h"

#include <algorithm>

#include "host/scene/GameObject.h"
#include "host/scene/ObjectCopies.h"

namespace host {

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    const bool wasEmpty = options_.empty();
    options_.insert(options_.end(), texts.begin(), texts.end());
    // Appending moves no existing index, so the caption needs refreshing only when the list was
    // empty before.
    if (wasEmpty) RefreshShownValue();
}

int Dropdown::Clamp(int index) const {
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int index) {
    const int clamped = Clamp(index);
    const bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    // The value and caption are updated first, so listeners see the new state. With three options,
    // SetValue(7) stores 2 and notifies only if the value was not already 2.
    if (changed) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::Choose(int index) {
    // An index outside the list is ignored here, where SetValue would clamp it.
    if (!IsInteractable() || index < 0 || index >= static_cast<int>(options_.size())) return;
    SetValue(index);
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->text = options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

std::string Dropdown::Caption() const {
    const Text* caption = captionText.Get();
    return caption ? caption->text : std::string();
}

std::string Dropdown::Describe() const {
    return std::to_string(value_) + "/" + std::to_string(options_.size()) + " \"" + Caption() + "\"";
}

Component* Dropdown::CopyTo(GameObject& object) const {
    Dropdown& copy = object.AddComponent<Dropdown>();
    CopySettingsTo(copy);
    copy.options_ = options_;
    copy.value_ = value_;
    // The fields are assigned directly, so copying raises no change event; RetargetCopy is where
    // this caption reference gets redirected.
    copy.captionText = captionText;
    return &copy;
}

void Dropdown::RetargetCopy(const ObjectCopies& copies) {
    Selectable::RetargetCopy(copies);
    captionText = copies.Follow(captionText);
}

}  // namespace host
