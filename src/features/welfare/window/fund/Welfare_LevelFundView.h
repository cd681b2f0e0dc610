#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "core/records/LevelFundVO.h"
#include "features/welfare/window/WelfareUIPaths.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class PageView;
class Welfare_LevelFundItemView;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The level-fund tab: the level boxes five to a page on a page-snapping scroller, the rewards of
// the highlighted box, and the buy or take button.
class Welfare_LevelFundView : public DeclaredView<Welfare_LevelFundView> {
public:
    static constexpr const char* kAssetName = "Welfare_LevelFund";
    static constexpr const char* kPath = UIType::Welfare_LevelFund;
    static constexpr std::int32_t pageNum = 5;

    host::Button* btnBuy = nullptr;
    host::Text* btnBuyText = nullptr;
    host::Text* txtState = nullptr;
    host::Button* btnLeft = nullptr;
    host::Button* btnRight = nullptr;
    host::GameObject* parent = nullptr;
    host::GameObject* child = nullptr;
    host::GameObject* rewardParent = nullptr;

    static auto Widgets() {
        using V = Welfare_LevelFundView;
        return std::array{
            Widget<&V::btnBuy>("BtnBuy"),     Widget<&V::btnBuyText>("BtnBuy/Text"),
            Widget<&V::txtState>("TxtState"), Widget<&V::btnLeft>("BtnLeft"),
            Widget<&V::btnRight>("BtnRight"), ObjectAt<&V::parent>("Scroll View/Viewport/Content"),
            ObjectAt<&V::child>("PageChild"), ObjectAt<&V::rewardParent>("Reward"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The page scroller on "Scroll View".
    PageView* pageView = nullptr;
    std::vector<LevelFundVO> data;
    // Row id to its level box, over every page.
    std::map<std::int32_t, Welfare_LevelFundItemView*> dicItem;
    // A level box was clicked: its row id and position.
    std::function<void(std::int32_t id, glm::vec2 at)> onBoxClick;
    // The row id of the highlighted box.
    std::int32_t curHighLighted = 0;

    // Binds the widgets and, the first time, empties the content, hides the page template and
    // binds the page buttons.
    void BindParts();
    // Builds the pages once, or redraws the boxes in place.
    void showView(const std::vector<LevelFundVO>* rows);
    // Redraws the box of one row.
    void updateItem(const LevelFundVO& row);
    void highLightItem(std::int32_t id);
    // The reward cells of the row; a start position other than (0, 0) makes them pop.
    void showReward(const LevelFundVO* row, glm::vec2 start);

private:
    bool firstShown_ = false;
};
