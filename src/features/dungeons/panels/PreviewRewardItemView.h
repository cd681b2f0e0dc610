#pragma once

#include <array>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One row of the reward preview: the stage's line and its award slots Reward1, Reward2 ... under
// "Rewards/Content", each a quality frame and button with the item's icon below it. A slot the row
// does not have gives nothing.
class PreviewRewardItemView : public DeclaredCell<PreviewRewardItemView> {
public:
    static constexpr const char* kPath = "UI/QOVActivity/EndlessCorridor/RewardItem";
    // The slots a row holds when its template does not say.
    static constexpr int kSlots = 5;

    // The view on a row's object, added and bound on first use.
    static PreviewRewardItemView& On(host::GameObject& row);

    host::Handle<host::Text> m_layerText;

    static auto Widgets() {
        return std::array{
            Widget<&PreviewRewardItemView::m_layerText>("Layer"),
        };
    }

    host::Image* GetRewardQualityImage(int n) const;
    host::Image* GetRewardItemImage(int n) const;
    host::Button* GetRewardItemBtn(int n) const;

protected:
    void OnBound() override;

private:
    host::GameObject* Slot(int n) const;
};
