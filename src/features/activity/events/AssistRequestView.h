#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The popup of another player's request for help: who asks, at what level, for which kind of
// assistance and for what reward, with accept and refuse.
class AssistRequestView : public DeclaredView<AssistRequestView> {
public:
    static constexpr const char* kAssetName = "AssistRequestView";

    host::Button* mask = nullptr;
    host::Button* refruseBtn = nullptr;
    host::Button* acceptBtn = nullptr;
    host::Button* closeBtn = nullptr;
    host::Image* expImg = nullptr;
    host::Image* justImg = nullptr;
    host::Image* head = nullptr;
    host::Text* name = nullptr;
    host::Text* copyContent = nullptr;
    host::Text* rewardNum = nullptr;
    host::Text* level = nullptr;

    static auto Widgets() {
        using V = AssistRequestView;
        return std::array{
            Widget<&V::mask>("mask"),
            Widget<&V::refruseBtn>("refruseBtn"),
            Widget<&V::acceptBtn>("acceptBtn"),
            Widget<&V::closeBtn>("closeBtn"),
            Widget<&V::expImg>("expImg"),
            Widget<&V::justImg>("justImg"),
            Widget<&V::head>("head"),
            Widget<&V::name>("name"),
            Widget<&V::copyContent>("copyContent"),
            Widget<&V::rewardNum>("rewardNum"),
            Widget<&V::level>("level"),
        };
    }
};
