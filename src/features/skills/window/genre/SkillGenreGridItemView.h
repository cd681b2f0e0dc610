#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/records/SchoolPo.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// One genre of the hero's career in the genre page's left list: name, the active-genre mark, the
// genre icon while selected, and the red tip.
class SkillGenreGridItemView : public DeclaredView<SkillGenreGridItemView> {
public:
    static constexpr const char* kTemplate = "UI/SkillUI/SkillGenre/SkillGenreGridItem";
    static constexpr const char* kAtlas = "SpriteSheet/skill_ui";

    host::Image* genre = nullptr;
    host::Text* genreName = nullptr;
    host::Image* activated = nullptr;
    host::Image* genreIcon = nullptr;
    host::Image* redTip = nullptr;

    static auto Widgets() {
        using V = SkillGenreGridItemView;
        return std::array{
            Widget<&V::genre>("Genre"),
            Widget<&V::genreName>("Genre/GenreBg/GenreName"),
            Widget<&V::activated>("Genre/Activated"),
            Widget<&V::genreIcon>("Genre/Genre_icon"),
            Widget<&V::redTip>("Genre/RedTip"),
        };
    }

    std::optional<SchoolPo> schoolPo;
    std::function<void(const SchoolPo&)> selectedAction;

    bool selected() const { return selected_; }
    // Redraws the state image and the icon for the selection, and the red tip.
    void setSelected(bool value);
    void UpdateView();
    void UpdateRedTip();
    // The switch effect on the state image, when the genre is this entry's.
    void OnGenreSwitch(int genreId);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool selected_ = false;
    int switchToken_ = 0;
    int hideToken_ = 0;
    int redTipToken_ = 0;
};
