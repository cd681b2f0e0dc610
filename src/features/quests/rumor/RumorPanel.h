#pragma once

#include <array>
#include <memory>
#include <vector>

#include "features/quests/rumor/RumorItem.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class IRumor;

// The venture rumour list: a fixed number of rows, no scrolling.
class RumorPanel : public DeclaredView<RumorPanel> {
public:
    static constexpr const char* kAssetName = "RumorPanel";
    static constexpr const char* kUIPath = "UI/NewTask/RumorPanel";
    static constexpr std::size_t kRows = 4;

    host::Button* m_BtnClose = nullptr;
    host::CanvasGroup* m_Group = nullptr;
    std::array<RumorItem, kRows> m_Items;

    static auto Widgets() {
        using V = RumorPanel;
        return std::array{Widget<&V::m_BtnClose>("m_BtnClose"), Widget<&V::m_Group>("m_Group")};
    }

    // Rows for the first records; the other rows hidden. No list hides the group.
    void SetListData(const std::vector<std::shared_ptr<const IRumor>>* list);
    RumorItem& Row(std::size_t i);

private:
    bool rowsBound_ = false;
};
