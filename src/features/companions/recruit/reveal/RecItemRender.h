#pragma once

#include <array>
#include <memory>

#include "ui/view/DeclaredCell.h"

class ItemCellView;
class YieldWaitingVO;
namespace host {
class GameObject;
class Text;
}  // namespace host

// One cell of the recruit reveal, hidden until its award is revealed: the coloured item name, the
// item cell and the holders of its burst and light effects.
class RecItemRender : public DeclaredCell<RecItemRender> {
public:
    static constexpr const char* kType = "RecItemRender";

    host::Text* m_TxtName = nullptr;
    host::GameObject* m_ContainerBao = nullptr;
    host::GameObject* m_ContainerFrame = nullptr;
    host::GameObject* m_ContainerRect = nullptr;
    // Found or made by Bind.
    ItemCellView* m_ItemCell = nullptr;
    // Handed to the gained-companion panel of a rare companion.
    std::shared_ptr<YieldWaitingVO> m_WaitingData;

    static auto Widgets() {
        using T = RecItemRender;
        return std::array{
            Widget<&T::m_TxtName>("TxtName"),
            ObjectAt<&T::m_ContainerBao>("ContainerBao"),
            ObjectAt<&T::m_ContainerFrame>("ContainerFrame"),
            ObjectAt<&T::m_ContainerRect>("ContainerRect"),
        };
    }

protected:
    void OnBound() override;
    void Awake() override;
};
