#pragma once

#include <array>
#include <functional>
#include <string>

#include "features/soulstone/decompose/DecomposeResultCellVO.h"
#include "ui/view/DeclaredCell.h"

class ItemCellView;
namespace host {
class Text;
}  // namespace host

// One yield line of the decomposing popup: the item, its name, the count (or the colour stones'
// range) and the chance. A tap on the item hands the line to the popup.
class DecomposeResultCell : public DeclaredCell<DecomposeResultCell> {
public:
    static constexpr const char* kType = "DecomposeResultCell";

    ItemCellView* itemCell = nullptr;
    host::GameObject* itemCellObject = nullptr;
    host::Text* Name = nullptr;
    host::Text* Count = nullptr;
    host::Text* Probability = nullptr;
    std::function<void(const DecomposeResultCellVO&)> onClickAction;
    DecomposeResultCellVO obj;

    static auto Widgets() {
        using T = DecomposeResultCell;
        return std::array{
            ObjectAt<&T::itemCellObject>("ItemCellView"),
            Widget<&T::Name>("Name"),
            Widget<&T::Count>("Count"),
            Widget<&T::Probability>("Probability"),
        };
    }

    // isFirst: the range line of the colour stones, else the count of a seal item.
    void UpdateDecomposeCell(const DecomposeResultCellVO& vo, bool isFirst);
    // The chance in 1/10000 as a percentage, shortest decimal: 10000 "100%", 2550 "25.5%".
    static std::string Percent(float probability);

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
};
