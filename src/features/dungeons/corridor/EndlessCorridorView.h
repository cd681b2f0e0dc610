#pragma once

#include <array>
#include <string_view>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace host

// The endless corridor's screen: the stage and speed tabs, each with its level, treasure box and
// go button, the stage reward preview's link and the speed leaderboard's button; inside it the daily
// reward detail, the reward preview and the ranking rewards, shown on demand.
class EndlessCorridorView : public DeclaredView<EndlessCorridorView> {
public:
    static constexpr const char* kType = "EndlessCorridorView";
    static constexpr const char* kAssetName = "EndlessCorridor";

    host::Button* m_closeBtn = nullptr;
    host::Toggle* m_chuangGuanToggle = nullptr;
    host::Toggle* m_jingSuToggle = nullptr;
    host::Image* m_chuangGuanTran = nullptr;
    host::Button* m_chuangGuanBox = nullptr;
    host::Button* m_chuangGuanGo = nullptr;
    host::Text* m_chuangGuanLevel = nullptr;
    host::Text* m_chuangGuanDesc = nullptr;
    host::Image* m_jingSuTran = nullptr;
    host::Button* m_jingSuBox = nullptr;
    host::Button* m_jingSuGo = nullptr;
    host::Text* m_jingSuLevel = nullptr;
    host::Button* m_jingSuRange = nullptr;

    static auto Widgets() {
        using V = EndlessCorridorView;
        return std::array{
            Widget<&V::m_closeBtn>("imageUI/CommonTitle/BtnClose/Close"),
            Widget<&V::m_chuangGuanToggle>("toggleGroup/btnChuangGuan"),
            Widget<&V::m_jingSuToggle>("toggleGroup/btnJingSu"),
            Widget<&V::m_chuangGuanTran>("ChuangGuan"),
            Widget<&V::m_chuangGuanBox>("ChuangGuan/TreasureBox"),
            Widget<&V::m_chuangGuanGo>("ChuangGuan/Go"),
            Widget<&V::m_chuangGuanLevel>("ChuangGuan/Level"),
            Widget<&V::m_chuangGuanDesc>("ChuangGuan/Desc/TextUnderLine"),
            Widget<&V::m_jingSuTran>("JingSu"),
            Widget<&V::m_jingSuBox>("JingSu/TreasureBox"),
            Widget<&V::m_jingSuGo>("JingSu/Go"),
            Widget<&V::m_jingSuLevel>("JingSu/Level"),
            Widget<&V::m_jingSuRange>("JingSu/Range"),
        };
    }

    // A window inside the screen by its name; one the template lacks is made, hidden.
    host::GameObject& Window(std::string_view name);
};
