#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One lord's details over the lords tab: its name, players, opening and refresh times, the
// rewards it drops in item cells, and a go button that walks the hero to it, enabled by the
// pop-up's own level rule.
class QOVActivitypanelBossPop : public DeclaredView<QOVActivitypanelBossPop> {
public:
    static constexpr const char* kAssetName = "QOVActivity_panel_Boss_Pop";
    static constexpr const char* kPath = "UI/QOVACtivity/QOVActivity_panel_Boss_Pop";

    host::Text* titleName = nullptr;
    host::Text* peoplenum = nullptr;
    host::Text* openTime = nullptr;
    host::Text* refreshTime = nullptr;
    host::Button* closeBtn = nullptr;
    host::Button* closeBtnLong = nullptr;
    host::Button* goToBtn = nullptr;
    host::Image* goToImage = nullptr;
    host::Image* IconFather = nullptr;

    static auto Widgets() {
        using V = QOVActivitypanelBossPop;
        return std::array{
            Widget<&V::titleName>("titleName"),   Widget<&V::peoplenum>("peoplenum"),
            Widget<&V::openTime>("openTime"),     Widget<&V::refreshTime>("refreshTime"),
            Widget<&V::closeBtn>("closeBtn"),     Widget<&V::closeBtnLong>("closeBtnLong"),
            Widget<&V::goToBtn>("goToBtn"),       Widget<&V::goToImage>("goToBtn"),
            Widget<&V::IconFather>("IconFather"),
        };
    }

    std::vector<host::Handle<host::GameObject>> iconList;
    std::int32_t scenceID = 0;
    std::int32_t bossID = 0;

    // Fills the pop-up from the lord's row for a player of that level; a lord without a row
    // leaves it unfilled.
    void initPopUI(std::int32_t id, std::int32_t playerLevel);
    // Walks the hero to the monster of the scene, attacking on arrival, and closes the pop-up.
    void gotoClick(std::int32_t scene, std::int32_t monster);
    bool goEnabled() const { return goEnabled_; }

private:
    void ClearIcons();

    bool goEnabled_ = false;
};
