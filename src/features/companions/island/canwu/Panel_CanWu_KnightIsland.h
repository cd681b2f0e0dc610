#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;
class Panel_Body_KnightIsland;
class Panel_Message_KnightIsland;
class Panel_Record_KnightIsland;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The comprehension panel: the token entries and comprehension buttons of the main group, the
// reward panel, and the record, message and pattern-board panels above the comprehension scene.
class Panel_CanWu_KnightIsland : public DeclaredView<Panel_CanWu_KnightIsland> {
public:
    static constexpr const char* kAssetName = "Panel_CanWu";
    static constexpr const char* kPath = "UI/KnightIslandView/Panel_CanWu";
    static constexpr const char* kAtlas = "SpriteSheet/KnightIslandView";
    // Entries built when the layout has none: the two token kinds, the five reward cells.
    static constexpr int kDefaultKinds = 2;
    static constexpr int kDefaultRewards = 5;

    // One token kind of the main group: its icon, count and quick-buy button.
    struct Money {
        host::GameObject* root = nullptr;
        host::Image* icon = nullptr;
        host::Text* count = nullptr;
        host::Button* buy = nullptr;
    };
    // One comprehension button: its own image, its token icon and count.
    struct CanWu {
        host::GameObject* root = nullptr;
        host::Image* image = nullptr;
        host::Button* button = nullptr;
        host::Image* icon = nullptr;
        host::Text* count = nullptr;
    };
    struct Reward {
        host::GameObject* root = nullptr;
        ItemCellView* cell = nullptr;
        host::Text* name = nullptr;
    };

    host::GameObject* Panel_Main = nullptr;
    host::GameObject* moneyList = nullptr;
    host::GameObject* canWuList = nullptr;
    host::Button* Btn_Exit = nullptr;
    host::Button* Btn_Record = nullptr;
    host::Button* Btn_Message = nullptr;
    host::Button* Btn_CloseBulletScreen = nullptr;
    host::GameObject* Panel_Reward = nullptr;
    host::GameObject* rewardList = nullptr;
    host::Image* Image_MoneyType_Panel_Reward = nullptr;
    host::Text* Text_Num_Panel_Reward = nullptr;
    host::Button* Btn_Show_Panel_Reward = nullptr;
    host::Button* Btn_Again_Panel_Reward = nullptr;
    host::Button* Btn_Sure_Panel_Reward = nullptr;
    host::GameObject* Panel_RecordObject = nullptr;
    host::GameObject* Panel_BodyObject = nullptr;
    host::GameObject* Panel_MessageObject = nullptr;

    std::vector<Money> List_Money;
    std::vector<CanWu> List_CanWu;
    std::vector<Reward> List_Reward;
    Panel_Record_KnightIsland* Panel_Record = nullptr;
    Panel_Body_KnightIsland* Panel_Body = nullptr;
    Panel_Message_KnightIsland* Panel_Message = nullptr;

    // Run each frame while the panel is shown, and each time it becomes visible.
    std::function<void()> Action_Update;
    std::function<void()> onVisible;

    static auto Widgets() {
        using V = Panel_CanWu_KnightIsland;
        return std::array{
            ObjectAt<&V::Panel_Main>("Panel_Main"),
            ObjectAt<&V::moneyList>("Panel_Main/List_Money"),
            ObjectAt<&V::canWuList>("Panel_Main/List_CanWu"),
            Widget<&V::Btn_Exit>("Panel_Main/Btn_Exit"),
            Widget<&V::Btn_Record>("Panel_Main/Btn_Record"),
            Widget<&V::Btn_Message>("Panel_Main/Btn_Message"),
            Widget<&V::Btn_CloseBulletScreen>("Panel_Main/Btn_CloseBulletScreen"),
            ObjectAt<&V::Panel_Reward>("Panel_Reward"),
            ObjectAt<&V::rewardList>("Panel_Reward/List_Reward"),
            Widget<&V::Image_MoneyType_Panel_Reward>("Panel_Reward/Image_MoneyType"),
            Widget<&V::Text_Num_Panel_Reward>("Panel_Reward/Text_Num"),
            Widget<&V::Btn_Show_Panel_Reward>("Panel_Reward/Btn_Show"),
            Widget<&V::Btn_Again_Panel_Reward>("Panel_Reward/Btn_Again"),
            Widget<&V::Btn_Sure_Panel_Reward>("Panel_Reward/Btn_Sure"),
            ObjectAt<&V::Panel_RecordObject>("Panel_Record"),
            ObjectAt<&V::Panel_BodyObject>("Panel_Body"),
            ObjectAt<&V::Panel_MessageObject>("Panel_Message"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Binds the widgets and the lists (children of the lists, in order; built where the layout
    // has none), the board and the record and message panels. Once.
    void BindParts();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool parts_ = false;
};
