#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "host/scene/Task.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class RecItemRender;
namespace host {
class Button;
class GameObject;
}  // namespace host

// The recruit reveal: one cell per award, shown one after the other, and a background that closes
// the panel once every cell has been shown.
class RecPanel : public DeclaredView<RecPanel> {
public:
    static constexpr const char* kAssetName = "RecPanel";
    static constexpr const char* kPath = "UI/TovanView/RecPanel";
    // Cells a template without any gets: a ten-recruit's awards.
    static constexpr std::size_t kDefaultCells = 10;

    host::Button* m_GoMaskBg = nullptr;
    host::GameObject* m_GoTxtCloseString = nullptr;
    host::GameObject* m_GoCells = nullptr;
    // The cells in order, found below m_GoCells or made by BindParts.
    std::vector<RecItemRender*> m_RecRenders;
    bool IsFinish = false;
    host::Coroutine m_Cor;

    static auto Widgets() {
        using V = RecPanel;
        return std::array{
            Widget<&V::m_GoMaskBg>("MaskBg"),
            ObjectAt<&V::m_GoTxtCloseString>("TxtCloseString"),
            ObjectAt<&V::m_GoCells>("Cells"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Binds the cells and hides them with the closing hint.
    void BindParts();
};
