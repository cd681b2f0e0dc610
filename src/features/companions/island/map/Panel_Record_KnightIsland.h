#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

class KnightIslandProxy;
namespace host {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace host

// The island's public boards on the comprehension screen: the draw records (who won which item)
// or the board messages, one line each, every line beginning with how long ago it was made.
class Panel_Record_KnightIsland : public DeclaredCell<Panel_Record_KnightIsland> {
public:
    static constexpr const char* kType = "Panel_Record_KnightIsland";
    static constexpr float kGridWidth = 350;

    host::Text* Text_Title = nullptr;
    host::Text* Text_Template = nullptr;
    std::vector<host::Handle<host::Text>> List_Text;
    host::Button* Btn_Close = nullptr;
    host::RectTransform* Grid = nullptr;
    glm::vec3 Pos_Default{0};
    float Height = 0;

    static auto Widgets() {
        using V = Panel_Record_KnightIsland;
        return std::array{
            Widget<&V::Text_Title>("Text_Title"),
            Widget<&V::Text_Template>("Grid/Text_Template"),
            Widget<&V::Btn_Close>("Btn_Close"),
            ObjectAt<&V::gridObject_>("Grid"),
        };
    }

    void ShowView_Record();
    void ShowView_Message();

    // Seconds since 1970-01-01 00:00 UTC, now.
    static std::int64_t ConvertDateTimeToInt();
    // How long ago, in whole units: "刚刚" under a minute, then minutes, hours and days.
    static std::string AgeText(std::int64_t seconds);
    // The lines, other players' names and messages escaped so that none closes a colour.
    static std::string RecordLine(const std::string& age, const std::string& roleName, std::int32_t itemId);
    static std::string MessageLine(const std::string& age, const std::string& roleName,
                                   const std::string& msg);

protected:
    void OnBound() override;

private:
    void Begin(const char* title);
    void AddLine(const std::string& text);
    void End();
    KnightIslandProxy* Proxy();

    host::GameObject* gridObject_ = nullptr;
    KnightIslandProxy* mProxy = nullptr;
};
