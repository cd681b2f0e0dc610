#pragma once

#include <memory>

#include "ui/scroll/Picker.h"

namespace host {
class Image;
class Text;
}  // namespace host

// One level of a wheel: the level in its colour, highlighted while under the pin; an empty entry
// hides itself.
class TeamTargetLevelPickerItem : public PickerElement {
public:
    static constexpr const char* kType = "TeamTargetLevelPickerItem";

    host::Text* m_Text = nullptr;
    host::Image* m_ImageHighLight = nullptr;
    host::Image* m_ImageNormal = nullptr;

    void SetData(std::shared_ptr<PickElementData> data) override;
    void OnPinInHandler(bool in) override;

protected:
    void Awake() override;

private:
    void Bind();
};
