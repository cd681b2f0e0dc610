#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "host/tween/Tween.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

struct XingGeValueChangeData;
namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// The small tip of one trait change: the good or evil icon and "name + points". Its animation
// ("XingGeFadeIn") moves and fades it; the tip is done when its canvas group's alpha reaches 0.
class XingGeValueChangeView : public DeclaredView<XingGeValueChangeView> {
public:
    static constexpr const char* kAssetName = "XingGeValueChangeView";
    static constexpr const char* kFadeClip = "XingGeFadeIn";

    host::Image* Icon = nullptr;
    host::Text* Value = nullptr;
    host::GameObject* Effect = nullptr;

    static auto Widgets() {
        using V = XingGeValueChangeView;
        return std::array{
            Widget<&V::Icon>("Icon"),
            Widget<&V::Value>("Value"),
            ObjectAt<&V::Effect>("Effect"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    void UpdateItem(const XingGeValueChangeData& data);
    // Plays the fade clip of the length. Without the art's curves the tip fades its canvas group
    // from 1 to 0 over the clip, which is all the tips' queue relies on.
    void PlayFadeIn(float seconds);
    // The length of the first clip named "XingGeFadeIn" on the object (an animator's state or a
    // legacy clip), or none.
    static std::optional<float> ClipLength(const host::GameObject& object);

private:
    host::TweenHandle fade_;
};
