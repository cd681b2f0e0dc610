#pragma once

#include <array>

#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Gradient;
class Image;
class Text;
}  // namespace host

// A day tab of the seven-day ranking: open once the server has run that many days, locked (a tap
// only tells when it opens) before.
class SevenRankMenuItem : public DeclaredCell<SevenRankMenuItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "SevenRankMenuItem";
    static constexpr const char* kAtlas = "seven_rank_ui";

    host::Button* m_Btn = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Image* m_Img = nullptr;
    host::GameObject* m_GoLock = nullptr;
    // The name's two colours; made on the name when the layout has none.
    host::Gradient* m_Gradient = nullptr;
    bool isOpen = false;

    static auto Widgets() {
        using C = SevenRankMenuItem;
        return std::array{
            Widget<&C::m_Btn>(""),
            Widget<&C::m_TxtName>("m_TxtName"),
            Widget<&C::m_Img>("m_Img"),
            ObjectAt<&C::m_GoLock>("m_GoLock"),
        };
    }

    // The tap: an open tab is chosen, a locked one tips "sevenrankMenualert" with its day.
    void OnTap();

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
