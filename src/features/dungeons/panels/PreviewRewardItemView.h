#pragma once

#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One row of the reward preview: the stage's line and its award slots Reward1, Reward2 ... under
// "Rewards/Content", each a quality frame and button with the item's icon below it. A slot the row
// does not have gives nothing.
class PreviewRewardItemView : public host::Component {
public:
    static constexpr const char* kPath = "UI/QOVActivity/EndlessCorridor/RewardItem";
    // The slots a row holds when its template does not say.
    static constexpr int kSlots = 5;

    // The view on a row's object, added and bound on first use.
    static PreviewRewardItemView& On(host::GameObject& row);

    host::Handle<host::Text> m_layerText;

    host::Image* GetRewardQualityImage(int n) const;
    host::Image* GetRewardItemImage(int n) const;
    host::Button* GetRewardItemBtn(int n) const;

private:
    void Bind();
    host::GameObject* Slot(int n) const;

    bool bound_ = false;
};
