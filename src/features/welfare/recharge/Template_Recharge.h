#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/records/RechargePo.h"
#include "ui/view/DeclaredCell.h"

class Item_Recharge;

// One row of the recharge page: four cards side by side, those past the end of its group hidden.
class Template_Recharge : public DeclaredCell<Template_Recharge> {
public:
    static constexpr const char* kType = "Template_Recharge";
    static constexpr std::size_t kCards = 4;

    host::GameObject* Grid = nullptr;
    std::array<Item_Recharge*, kCards> List_Item{};

    static auto Widgets() { return std::array{ObjectAt<&Template_Recharge::Grid>("Grid")}; }

    // A group of up to four rows, each with the days its card shows.
    struct Entry {
        const RechargePo* po = nullptr;
        std::optional<std::int32_t> daysLeft;
    };
    void UpdateUI(const std::vector<Entry>& group);

protected:
    void OnBound() override;
};
