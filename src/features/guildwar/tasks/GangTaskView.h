#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class GangTaskTemplate;

// The guild task window: the stage's title, the takes left, the stage rewards and the task types.
class GangTaskView : public DeclaredView<GangTaskView> {
public:
    static constexpr const char* kAssetName = "GangTask";
    static constexpr const char* kPath = "UI/GangTask/GangTask";
    // The reward cells and task entries a view built without art holds.
    static constexpr std::size_t kRewards = 5;
    static constexpr std::size_t kTasks = 5;
    static constexpr float kRowHeight = 120;
    static constexpr const char* m_colorWhite = "<color=#3a4a59>";
    static constexpr const char* m_colorGreen = "<color=#04b406>";
    static constexpr const char* m_colorEnd = "</color>";

    host::Button* btnClose = nullptr;
    host::Text* txtTitle = nullptr;
    host::Text* txtCount = nullptr;
    host::Image* rewardList = nullptr;
    host::Image* taskList = nullptr;

    static auto Widgets() {
        using V = GangTaskView;
        return std::array{
            Widget<&V::btnClose>("Tittle/CommonTitle/BtnClose/Close"),
            Widget<&V::txtTitle>("Other/Text"),
            Widget<&V::txtCount>("Other/Count/Count"),
            Widget<&V::rewardList>("AwardList"),
            Widget<&V::taskList>("TaskList"),
        };
    }

    // The reward cells' objects and the task entries, in order; a list the layout lacks is made.
    std::vector<host::GameObject*> RewardCells();
    std::vector<GangTaskTemplate*> TaskEntries();
};
