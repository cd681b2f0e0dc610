#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// The companion skill tip: icon, name, kind, the description worked out for the companion and the
// cool-down of a cast skill. Each press of the primary button is reported to the callback, true when
// it fell inside the background.
class TovanSkillTips : public DeclaredView<TovanSkillTips> {
public:
    static constexpr const char* kAssetName = "TovanSkillTips";
    static constexpr const char* kPath = "UI/TovanUI/TovanSkillTips";

    host::Image* image_bg = nullptr;
    host::Image* image_icon = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_type = nullptr;
    host::Text* txt_describe = nullptr;
    host::GameObject* gb_cooling = nullptr;
    host::Text* txt_time = nullptr;
    std::function<void(bool)> callback;

    static auto Widgets() {
        using V = TovanSkillTips;
        return std::array{
            Widget<&V::image_bg>("image_bg"),
            Widget<&V::image_icon>("image_icon"),
            Widget<&V::txt_name>("txt_name"),
            Widget<&V::txt_type>("txt_type"),
            Widget<&V::txt_describe>("txt_describe"),
            ObjectAt<&V::gb_cooling>("gb_cooling"),
            Widget<&V::txt_time>("gb_cooling/txt_time"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

protected:
    void Update() override;
};
