#pragma once

#include <array>
#include <vector>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host
class QOVActivityBattleGradingInfo;

// The grading window: the player's score and tier name over the list of score groups.
class QOVActivityBattleGradingView : public DeclaredView<QOVActivityBattleGradingView> {
public:
    static constexpr const char* kAssetName = "QOVActivity_Panel_Battle_GradingView";
    static constexpr const char* kPath = "UI/QOVActivity/QOVActivity_Panel_Battle_GradingView";
    static constexpr std::size_t kDefaultRows = 6;

    host::Button* btn_close = nullptr;
    host::Text* txt_title = nullptr;
    host::Text* txt_level = nullptr;
    host::Text* txt_jifen = nullptr;
    host::Image* list_root = nullptr;
    host::Text* txt_prompt1 = nullptr;
    host::Text* txt_prompt2 = nullptr;

    static auto Widgets() {
        using V = QOVActivityBattleGradingView;
        return std::array{
            Widget<&V::btn_close>("btn_close"),     Widget<&V::txt_title>("txt_title"),
            Widget<&V::txt_level>("txt_level"),     Widget<&V::txt_jifen>("txt_jifen"),
            Widget<&V::list_root>("list"),          Widget<&V::txt_prompt1>("txt_prompt1"),
            Widget<&V::txt_prompt2>("txt_prompt2"),
        };
    }

    // The group rows in view order, found (or built) on first use.
    const std::vector<QOVActivityBattleGradingInfo*>& list();

private:
    bool listed_ = false;
    std::vector<QOVActivityBattleGradingInfo*> list_;
};
