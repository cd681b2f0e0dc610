/*
 * Declares the parts of the battle result window and ties each to its place in the window's object
 * tree. Widgets pairs every pointer with a path, and DeclareWidgets binds them; until then the
 * pointers are null. The four list accessors bind the widgets themselves if needed and then hand
 * out rows that are built once and kept. The window holds no battle data: its mediator decides
 * which panel is visible and writes the texts and images.
 */
#pragma once

#include <array>
#include <vector>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host
class QOVActivityBattleHSZDAccountInfo;
class QOVActivityBattleWinOrFailInfo;

// The battle result window: the arena's win and lose lists, the battlefield's ranked entries, the
// guild war finals' kill ranking, and the player's own account in arena or battlefield look.
class QOVActivityPanelBattleAccountView : public DeclaredView<QOVActivityPanelBattleAccountView> {
public:
    // The window goes by two names: kPath, which ends in this asset name, is used to show it,
    // while the asset name alone is used to register and hide it. Change both together.
    static constexpr const char* kAssetName = "QOVActivity_Panel_Battle_AccountView";
    static constexpr const char* kPath = "UI/QOVActivity/QOVActivity_Panel_Battle_AccountView";
    // Rows for one side of the arena, so the left and right lists hold up to 3 players each. The
    // mediator drops a player who comes after a side's last row.
    static constexpr std::size_t kArenaRows = 3;
    // The mediator's table of category titles is matched to these rows by index, so a change here
    // has to be checked against that table.
    static constexpr std::size_t kRankedRows = 5;
    static constexpr std::size_t kFinalsRows = 10;

    // The four top-level panels. InitView picks the panel for the kind of fight, and gb_Account
    // later takes the place of the arena or battlefield list.
    host::GameObject* gb_winOrFail = nullptr;
    host::GameObject* gb_Account = nullptr;
    host::GameObject* gb_hszd_Account = nullptr;
    host::GameObject* gb_gangWarsFinal = nullptr;

    // Arena panel. Its close button does not close the window but leads on to the player's own
    // account.
    host::Button* btn_winOrFail_close = nullptr;
    host::Image* img_win = nullptr;
    host::Image* img_fail = nullptr;
    // Parent object of the left rows. Only the parent is bound by path; the rows under it come
    // from BattleCellRows.
    host::GameObject* winOrFail_LeftList_root = nullptr;
    host::GameObject* winOrFail_RightList_root = nullptr;
    host::Text* txt_WinOrFail_LeftNum = nullptr;
    host::Text* txt_WinOrFail_RightNum = nullptr;

    // Own account panel, shared by arena and battlefield. This close button hides the whole
    // window.
    host::Button* btn_Account_close = nullptr;
    host::Text* txt_Account_Title = nullptr;
    host::Text* txt_Account_Name = nullptr;
    host::Text* txt_Account_RoleLevel = nullptr;
    host::Image* img_Account_LevelIcon = nullptr;
    host::Text* txt_Account_Level = nullptr;
    host::Text* txt_Account_JiFen = nullptr;
    host::Text* txt_Account_ZhanGong = nullptr;
    host::Text* txt_Account_ChangeJiFen = nullptr;
    host::Image* img_Account_Body = nullptr;
    host::Text* txt_Account_JiBaiNum = nullptr;
    host::Text* txt_Account_ZhanBaiNum = nullptr;
    // Filled for the battlefield only; the arena account blanks it.
    host::Text* txt_Account_GongXianNum = nullptr;
    host::Image* img_Account_Win = nullptr;
    // The title icons and the two backgrounds below switch as pairs: showing the ssd pair means
    // hiding the hszd pair, and the reverse.
    host::Image* img_Account_SSDTitle_Icon = nullptr;
    host::Image* img_Account_HSZDTitle_Icon = nullptr;
    // The score bar. The mediator resizes its RectTransform to show progress, so its width in the
    // layout does not last.
    host::Image* img_Account_Exp = nullptr;
    host::GameObject* gb_ssd_bg = nullptr;
    host::GameObject* gb_hszd_bg = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Text* txt_prompt1 = nullptr;
    // The score label, whose text depends on the mode; txt_prompt1 has the same text in both.
    host::Text* txt_prompt2 = nullptr;

    // Battlefield panel. As in the arena, the close button goes on to the own account.
    host::Button* btn_hszd_close = nullptr;
    host::Image* img_hszd_win = nullptr;
    host::Image* img_hszd_fail = nullptr;
    host::GameObject* hszdInfoList_root = nullptr;

    // Finals panel. No account follows it, so its close button hides the window.
    host::Button* btn_gangWarsFinal_close = nullptr;
    host::Text* txt_gangWarsFinal_title = nullptr;
    host::Text* txt_gangWarsFinal_prompt = nullptr;
    host::GameObject* gangWarsFinalInfoList_root = nullptr;

    // Paths start at the window's root and must match the object names in the layout. ObjectAt
    // binds a plain object and Widget binds a component on it. A new pointer field needs an entry
    // here, or it stays null.
    static auto Widgets() {
        using V = QOVActivityPanelBattleAccountView;
        // Children are listed with their full path, so renaming a panel such as gb_Account means
        // changing each entry that begins with it.
        return std::array{
            ObjectAt<&V::gb_winOrFail>("gb_winOrFail"),
            ObjectAt<&V::gb_Account>("gb_Account"),
            ObjectAt<&V::gb_hszd_Account>("gb_hszd_Account"),
            ObjectAt<&V::gb_gangWarsFinal>("gb_gangWarsFinal"),
            Widget<&V::btn_winOrFail_close>("gb_winOrFail/btn_winOrFail_close"),
            Widget<&V::img_win>("gb_winOrFail/img_win"),
            Widget<&V::img_fail>("gb_winOrFail/img_fail"),
            ObjectAt<&V::winOrFail_LeftList_root>("gb_winOrFail/winOrFail_LeftList"),
            ObjectAt<&V::winOrFail_RightList_root>("gb_winOrFail/winOrFail_RightList"),
            Widget<&V::txt_WinOrFail_LeftNum>("gb_winOrFail/txt_WinOrFail_LeftNum"),
            Widget<&V::txt_WinOrFail_RightNum>("gb_winOrFail/txt_WinOrFail_RightNum"),
            Widget<&V::btn_Account_close>("gb_Account/btn_Account_close"),
            Widget<&V::txt_Account_Title>("gb_Account/txt_Account_Title"),
            Widget<&V::txt_Account_Name>("gb_Account/txt_Account_Name"),
            Widget<&V::txt_Account_RoleLevel>("gb_Account/txt_Account_RoleLevel"),
            Widget<&V::img_Account_LevelIcon>("gb_Account/img_Account_LevelIcon"),
            Widget<&V::txt_Account_Level>("gb_Account/txt_Account_Level"),
            Widget<&V::txt_Account_JiFen>("gb_Account/txt_Account_JiFen"),
            Widget<&V::txt_Account_ZhanGong>("gb_Account/txt_Account_ZhanGong"),
            Widget<&V::txt_Account_ChangeJiFen>("gb_Account/txt_Account_ChangeJiFen"),
            Widget<&V::img_Account_Body>("gb_Account/img_Account_Body"),
            Widget<&V::txt_Account_JiBaiNum>("gb_Account/txt_Account_JiBaiNum"),
            Widget<&V::txt_Account_ZhanBaiNum>("gb_Account/txt_Account_ZhanBaiNum"),
            Widget<&V::txt_Account_GongXianNum>("gb_Account/txt_Account_GongXianNum"),
            Widget<&V::img_Account_Win>("gb_Account/img_Account_Win"),
            Widget<&V::img_Account_SSDTitle_Icon>("gb_Account/img_Account_SSDTitle_Icon"),
            Widget<&V::img_Account_HSZDTitle_Icon>("gb_Account/img_Account_HSZDTitle_Icon"),
            Widget<&V::img_Account_Exp>("gb_Account/img_Account_Exp"),
            ObjectAt<&V::gb_ssd_bg>("gb_Account/gb_ssd_bg"),
            ObjectAt<&V::gb_hszd_bg>("gb_Account/gb_hszd_bg"),
            Widget<&V::txt_prompt>("gb_Account/txt_prompt"),
            Widget<&V::txt_prompt1>("gb_Account/txt_prompt1"),
            Widget<&V::txt_prompt2>("gb_Account/txt_prompt2"),
            Widget<&V::btn_hszd_close>("gb_hszd_Account/btn_hszd_close"),
            Widget<&V::img_hszd_win>("gb_hszd_Account/img_hszd_win"),
            Widget<&V::img_hszd_fail>("gb_hszd_Account/img_hszd_fail"),
            ObjectAt<&V::hszdInfoList_root>("gb_hszd_Account/hszdInfoList"),
            Widget<&V::btn_gangWarsFinal_close>("gb_gangWarsFinal/btn_gangWarsFinal_close"),
            Widget<&V::txt_gangWarsFinal_title>("gb_gangWarsFinal/txt_gangWarsFinal_title"),
            Widget<&V::txt_gangWarsFinal_prompt>("gb_gangWarsFinal/txt_gangWarsFinal_prompt"),
            ObjectAt<&V::gangWarsFinalInfoList_root>("gb_gangWarsFinal/gangWarsFinalInfoList"),
        };
    }

    // Leaves the lookup to CellObject and returns a reference, so callers have no null case to
    // test.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The rows of the four lists in view order, found (or built) on first use.
    const std::vector<QOVActivityBattleWinOrFailInfo*>& winOrFail_LeftList();
    const std::vector<QOVActivityBattleWinOrFailInfo*>& winOrFail_RightList();
    const std::vector<QOVActivityBattleHSZDAccountInfo*>& hszdInfoList();
    const std::vector<QOVActivityBattleHSZDAccountInfo*>& gangWarsFinalInfoList();

private:
    // Fills all four vectors on the first call and does nothing afterwards, so the references
    // returned above keep pointing to the same rows.
    void Rows();

    bool rows_ = false;
    // Plain pointers to the row cells; this class never deletes them. The order is the order on
    // screen, which the mediator relies on when it puts entry i into row i.
    std::vector<QOVActivityBattleWinOrFailInfo*> left_;
    std::vector<QOVActivityBattleWinOrFailInfo*> right_;
    std::vector<QOVActivityBattleHSZDAccountInfo*> hszd_;
    std::vector<QOVActivityBattleHSZDAccountInfo*> finals_;
};
