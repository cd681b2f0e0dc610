#pragma once

#include <array>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class TovanRecContent;
namespace host {
class GameObject;
class Text;
}  // namespace host

// The recruit tab of the companion window: the common and the super recruit side by side, under
// the recruit-counter line.
class TovanRecruitView : public DeclaredView<TovanRecruitView> {
public:
    static constexpr const char* kAssetName = "TovanRecruitView";

    host::Text* m_TxtLf = nullptr;
    host::GameObject* m_GoCommon = nullptr;
    host::GameObject* m_GoSuper = nullptr;
    // The halves' components, found or added by BindParts.
    TovanRecContent* contentcommon = nullptr;
    TovanRecContent* contentsuper = nullptr;

    static auto Widgets() {
        using V = TovanRecruitView;
        return std::array{
            Widget<&V::m_TxtLf>("TxtLf"),
            ObjectAt<&V::m_GoCommon>("contentcommon"),
            ObjectAt<&V::m_GoSuper>("contentsuper"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    void BindParts();
};
