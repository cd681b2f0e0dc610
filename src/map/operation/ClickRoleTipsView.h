/*
 * Declares the picker and the row button it copies for its column. The widget pointers are null
 * until Prepare runs, which ResetValue sees to on every call. The owner sets the two callbacks of
 * the view; while they are empty, a click just closes it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"
#include "ui/view/DeclaredView.h"

class CharacterVo;
namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One character of the picker: a player's button opens the menu on it, another's walks to it.
class RoleButtonView : public host::Component {
public:
    static constexpr const char* kPlayerSprite = "img_big_btn_2";
    static constexpr const char* kOtherSprite = "img_big_btn_0";
    static constexpr const char* kAtlas = "SpriteSheet/common_ui";

    // Shared, so the character lives on for as long as the row can be clicked.
    std::shared_ptr<CharacterVo> m_cv;
    host::Button* m_button = nullptr;
    host::Text* m_name = nullptr;
    host::Image* m_image = nullptr;
    // Set by the view after the row is made; while empty, a click on a player's row does nothing.
    std::function<void(std::int64_t)> m_actShowView;
    std::function<void(const CharacterVo&)> m_actFindNpc;

    void ResetValue(const std::shared_ptr<CharacterVo>& cv);
    void OnClickPlayer();
    void OnClickNPC();
};

// The picker over a crowded tap: one head button for a lone player, else a column of names.
class ClickRoleTipsView : public DeclaredView<ClickRoleTipsView> {
public:
    static constexpr const char* kAssetName = "ClickRoleTipsView";
    static constexpr const char* kPath = "UI/Common/RoleOperation/ClickRoleTipsView";
    // The CharacterVo::type of a player; a row of another type gets the other sprite and the
    // walking click.
    static constexpr std::int32_t kPlayerType = 3;

    host::Image* m_roleHeadImage = nullptr;
    host::Button* m_oneRoleButton = nullptr;
    host::Text* m_oneName = nullptr;
    host::Button* m_buttonMask = nullptr;
    // Source of the rows, kept inactive; the copies become children of m_parentNode.
    host::Button* m_roleBtnTemplate = nullptr;
    host::Image* m_parentNode = nullptr;
    host::Image* m_moreView = nullptr;

    static auto Widgets() {
        using V = ClickRoleTipsView;
        return std::array{
            Widget<&V::m_buttonMask>("Mask"),
            Widget<&V::m_oneRoleButton>("One"),
            Widget<&V::m_roleHeadImage>("One/IconHead"),
            Widget<&V::m_oneName>("One/Name/Name"),
            Widget<&V::m_moreView>("More"),
            Widget<&V::m_parentNode>("More/More"),
            Widget<&V::m_roleBtnTemplate>("More/More/RoleButton"),
        };
    }

    // Handles, not pointers, since a row can be destroyed before the next ResetValue clears the
    // column.
    std::vector<host::Handle<RoleButtonView>> m_roleBtnList;
    std::function<void(std::int64_t, const std::string&)> m_actShowRoleView;
    std::function<void(const CharacterVo&)> m_actFindNpc;
    // Role of the lone player, written by ResetValue for OnClickOneShow; the rows of the column
    // pass their own ids instead.
    std::int64_t m_selId = 0;
    host::TweenHandle fade;
    host::TweenHandle rise;

    void Prepare();
    void ResetValue(const std::vector<std::shared_ptr<CharacterVo>>& list);
    void OnClickOneShow();
    void OnClickMoreShow(std::int64_t id);
    void OnClickNpc(const CharacterVo& cv);
    void Close();
    void OnClickBtnClose() { Close(); }
    // The name the head button shows: two characters and "..." for a longer one.
    static std::string ShortName(const std::string& name);

private:
    void TipsDoMove();
    // Set on the first Prepare and never reset, so one view is bound once however often it is
    // filled.
    bool prepared_ = false;
};
