#pragma once

#include <array>
#include <memory>
#include <vector>

#include "features/quests/rumor/RumorItem.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class RumorV2Svo;

// The list of active hearsays, and the button that walks to the rumour host.
class RumorV2Panel : public DeclaredView<RumorV2Panel> {
public:
    static constexpr const char* kAssetName = "RumorV2Panel";
    static constexpr const char* kUIPath = "UI/NewTask/RumorV2Panel";
    static constexpr std::size_t kRows = 3;

    host::Button* m_BtnClose = nullptr;
    host::CanvasGroup* m_Group = nullptr;
    host::CanvasGroup* m_GoCon = nullptr;
    host::Button* m_BtnGo = nullptr;
    std::array<RumorItem, kRows> m_Items;

    static auto Widgets() {
        using V = RumorV2Panel;
        return std::array{Widget<&V::m_BtnClose>("m_BtnClose"), Widget<&V::m_Group>("m_Group"),
                          Widget<&V::m_GoCon>("m_GoCon"), Widget<&V::m_BtnGo>("m_BtnGo")};
    }

    // The hint without a record; otherwise the rows of the first records.
    void SetListData(const std::vector<std::shared_ptr<RumorV2Svo>>& list);
    RumorItem& Row(std::size_t i);

private:
    bool rowsBound_ = false;
};
