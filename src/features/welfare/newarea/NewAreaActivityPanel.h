#pragma once

#include <array>
#include <string_view>

#include "features/welfare/newarea/NewAreaUIPaths.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class GameObject;
}  // namespace host

// The new-server event window: the tab list on one side, the page of the chosen tab on the other.
class NewAreaActivityPanel : public DeclaredView<NewAreaActivityPanel> {
public:
    static constexpr const char* kAssetName = "NewAreaActivityPanel";
    static constexpr const char* kPath = UIType::NewAreaActivityPanel;

    host::Button* m_BtnClose = nullptr;
    host::GameObject* m_GoPageContainer = nullptr;
    // Found or made by BindParts.
    DynamicInfinityListRenderer* m_Dl = nullptr;

    static auto Widgets() {
        using V = NewAreaActivityPanel;
        return std::array{
            Widget<&V::m_BtnClose>("m_BtnClose"),
            ObjectAt<&V::m_GoPageContainer>("m_GoPageContainer"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    void BindParts();
};
