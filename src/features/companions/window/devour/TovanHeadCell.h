#pragma once

#include <array>
#include <memory>

#include "features/companions/model/TovanVO.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

class TovanHeadItem;
namespace host {
class GameObject;
}  // namespace host

// One cell of the devour tab's candidates: a plain head and the tick of a pick. A tap on the head
// picks the companion, a tap on the tick takes the pick back; both announce it with
// "SELECT_DEVOUR_TOVAN".
class TovanHeadCell : public DeclaredCell<TovanHeadCell, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TovanHeadCell";
    static constexpr const char* kPath = "UI/TovanView/TovanHeadCell";

    host::GameObject* headObject = nullptr;
    host::Button* chooseItem = nullptr;
    TovanHeadItem* tovanHeadItem = nullptr;
    std::shared_ptr<TovanVO> itemvo;

    static auto Widgets() {
        return std::array{ObjectAt<&TovanHeadCell::headObject>("TovanHeadItem"),
                          Widget<&TovanHeadCell::chooseItem>("chooseItem")};
    }

    void UpdateDecomposeCell(bool select);

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    void Announce(bool picked);
};
