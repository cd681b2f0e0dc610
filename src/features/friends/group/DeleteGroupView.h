#pragma once

#include <array>
#include <functional>
#include <string>

#include "features/friends/group/StrangerRows.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// A panel that asks whether to delete a group. The friend window asks with a dialog instead and
// sets no action here.
class DeleteGroupView : public DeclaredCell<DeleteGroupView> {
public:
    host::Button* m_btnSure = nullptr;
    host::Button* m_btnCancel = nullptr;
    host::Text* m_content = nullptr;

    static auto Widgets() {
        using V = DeleteGroupView;
        return std::array{
            Widget<&V::m_btnSure>("ButtonSet/ButtonSure"),
            Widget<&V::m_btnCancel>("ButtonSet/ButtonCancel"),
            Widget<&V::m_content>("Content"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return StrangerRows::PartApart(root, path);
    }

    std::function<void()> m_actDelGroup;

    void ResetValue(const std::string& name);

protected:
    void OnBound() override;
};
