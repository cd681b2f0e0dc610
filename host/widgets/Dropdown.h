#pragma once

#include <string>
#include <vector>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

namespace host {

// A list of text options of which one is selected, shown by its caption. The caption is a text
// of its own: setting the selection shows the chosen option there, but the game may write any
// caption without changing the selection.
class Dropdown : public Selectable {
public:
    // Heard with the new index when the selection changes, by the player or the game.
    WidgetEvent<int> onValueChanged;
    Handle<Text> captionText;

    const std::vector<std::string>& Options() const { return options_; }
    // Empties the list; the selection goes back to 0 without telling the listeners.
    void ClearOptions();
    // Appends the options; a list that was empty shows its first option.
    void AddOptions(const std::vector<std::string>& texts);

    int Value() const { return value_; }
    // Selects the option (clamped into the list; 0 for an empty list), shows it and tells the
    // listeners when the selection changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // What the player does: selects an option of the list, while the list can be operated; an
    // index outside the list does nothing.
    void Choose(int index);
    // The caption shows the selected option (empty for an empty list).
    void RefreshShownValue();
    std::string Caption() const;

    const char* Kind() const override { return "Dropdown"; }
    std::string Describe() const override;

protected:
    Component* CopyTo(GameObject& object) const override;
    void RetargetCopy(const ObjectCopies& copies) override;

private:
    int Clamp(int index) const;

    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace host
