#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "host/scene/Component.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Mask;
class Template;
class Text;
}  // namespace host

// The horn bar: the waiting texts, notices ahead of horn lines, scrolled one at a time through
// "ContentMask" under the sender's name. It sits off screen while a cutscene plays and hides
// itself once nothing scrolls and nothing waits.
class HornView : public DeclaredView<HornView> {
public:
    static constexpr const char* kAssetName = "HornBarTemplate";
    static constexpr const char* kAnimTemplatePath = "UI/Horn/HornAnimTemplate";
    static constexpr float kShownY = -110;
    static constexpr float kCutsceneY = 1000;
    static constexpr double kFirstCheckSeconds = 1.0;
    static constexpr double kCheckSeconds = 0.05;

    host::Text* txtName = nullptr;
    host::Mask* contentMask = nullptr;

    static auto Widgets() {
        using V = HornView;
        return std::array{
            Widget<&V::txtName>("TxtName"),
            Widget<&V::contentMask>("ContentMask"),
        };
    }

    // (name, text) pairs, the next to scroll first.
    std::deque<std::pair<std::string, std::string>> listHorn;

    void queue(const std::string& name, const std::string& text, bool isNotice);
    // Whether a text is in the strip (scrolling, or waiting to be destroyed).
    bool scrolling() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    host::Coroutine check_;
    // The scrolling text's layout, loaded once; without it a plain text scrolls.
    std::shared_ptr<const host::Template> animTemplate_;
};
