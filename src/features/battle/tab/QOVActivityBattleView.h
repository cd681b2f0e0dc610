/*
 * Declares the battle tab's widgets and the paths they are found at, plus accessors for its nested
 * cells. Plain widgets are bound through the table, while the two cards and the boxes are cells of
 * their own, created from the root objects the table supplies. Those cells should be reached
 * through the accessors, since the cached pointers are empty until Parts has run.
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
class QOVActivityBattleBoxInfo;
class QOVActivityBattleInfo;

// The activity hall's battle tab: the arena and battlefield cards, the season, the daily spans,
// war merit and its shop, the arena's reward boxes and the battlefield task button.
class QOVActivityBattleView : public DeclaredView<QOVActivityBattleView> {
public:
    // Serves as registration name and asset name, and is also the last part of kPath.
    static constexpr const char* kAssetName = "QOVActivity_Panel_Battle_View";
    static constexpr const char* kPath = "UI/QOVActivity/QOVActivity_Panel_Battle_View";
    // Number of cells asked for under boxList_root; the mediator's prompts and box indexes follow
    // their order.
    static constexpr std::size_t kBoxes = 3;

    host::Text* txt_sseasonTime = nullptr;
    host::Text* txt_everydayTime = nullptr;
    // War merit count, rewritten by RefreshMoney.
    host::Text* txt_zg_value = nullptr;
    host::Button* btn_look = nullptr;
    host::Button* btn_shop = nullptr;
    // Roots of the arena's (1) and the battlefield's (2) card; the same numbers serve as the type
    // in the mediator.
    host::GameObject* info1_root = nullptr;
    host::GameObject* info2_root = nullptr;
    // Shown while the role's level is below the arena's opening level; gb_hszd_notOpen does the
    // same for the battlefield.
    host::GameObject* gb_ssd_notOpen = nullptr;
    host::GameObject* gb_hszd_notOpen = nullptr;
    host::Text* txt_ssd_notOpen_prompt = nullptr;
    host::Text* txt_hszd_notOpen_prompt = nullptr;
    host::GameObject* boxList_root = nullptr;
    // Marks a battlefield task that is due; hidden until RefreshRedPoint finds one.
    host::Image* img_hszd_redPoint = nullptr;
    host::Text* txt_zg = nullptr;
    host::Text* txt_btn_shop = nullptr;
    host::Text* txt_prompt1 = nullptr;
    host::Text* txt_prompt2 = nullptr;
    host::Text* txt_prompt3 = nullptr;

    static auto Widgets() {
        using V = QOVActivityBattleView;
        // All entries must have one common type for the array to be deduced. Nested paths such as
        // "btn_shop/txt_btn_shop" depend on the asset's hierarchy.
        return std::array{
            Widget<&V::txt_sseasonTime>("txt_sseasonTime"),
            Widget<&V::txt_everydayTime>("txt_everydayTime"),
            Widget<&V::txt_zg_value>("txt_zg_value"),
            Widget<&V::btn_look>("btn_look"),
            Widget<&V::btn_shop>("btn_shop"),
            ObjectAt<&V::info1_root>("info1"),
            ObjectAt<&V::info2_root>("info2"),
            ObjectAt<&V::gb_ssd_notOpen>("gb_ssd_notOpen"),
            ObjectAt<&V::gb_hszd_notOpen>("gb_hszd_notOpen"),
            Widget<&V::txt_ssd_notOpen_prompt>("gb_ssd_notOpen/txt_ssd_notOpen_prompt"),
            Widget<&V::txt_hszd_notOpen_prompt>("gb_hszd_notOpen/txt_hszd_notOpen_prompt"),
            ObjectAt<&V::boxList_root>("boxList"),
            Widget<&V::img_hszd_redPoint>("btn_look/img_hszd_redPoint"),
            Widget<&V::txt_zg>("txt_zg"),
            Widget<&V::txt_btn_shop>("btn_shop/txt_btn_shop"),
            Widget<&V::txt_prompt1>("txt_prompt1"),
            Widget<&V::txt_prompt2>("txt_prompt2"),
            Widget<&V::txt_prompt3>("txt_prompt3"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The arena's and the battlefield's cards and the boxes in view order, found (or built) on
    // first use.
    QOVActivityBattleInfo* info1();
    QOVActivityBattleInfo* info2();
    // The reference is to the view's own list, so it must not outlive the view.
    const std::vector<QOVActivityBattleBoxInfo*>& boxList();

private:
    void Parts();

    // Set on the first Parts call, so a root missing at that time is not looked for again.
    bool parts_ = false;
    QOVActivityBattleInfo* info1_ = nullptr;
    QOVActivityBattleInfo* info2_ = nullptr;
    std::vector<QOVActivityBattleBoxInfo*> boxList_;
};
