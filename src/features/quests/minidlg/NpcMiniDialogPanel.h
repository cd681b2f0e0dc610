#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

struct NewLinesPo;

// The scene's talk strip: it slides in at the side, shows the speaker's portrait, name and line,
// and takes no input.
class NpcMiniDialogPanel : public DeclaredView<NpcMiniDialogPanel> {
public:
    static constexpr const char* kAssetName = "NpcMiniDialogPanel";
    static constexpr const char* kUIPath = "UI/NpcDialog/NpcMiniDialogPanel";
    // Where the strip waits off screen before it slides in, and where it slides out to.
    static constexpr float kHiddenPosX = -600;
    static constexpr float kPortraitSize = 512;

    host::CanvasGroup* m_GoContainer = nullptr;
    host::RawImage* m_ImgHead = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtInfo = nullptr;
    // The strip's local x when shown: 55 on a screen at least twice as wide as high, else 0.
    std::int32_t InitContainerPosX = 0;

    static auto Widgets() {
        using V = NpcMiniDialogPanel;
        return std::array{
            Widget<&V::m_GoContainer>("Container"),
            Widget<&V::m_ImgHead>("Container/ImgHead"),
            Widget<&V::m_TxtName>("Container/TxtName"),
            Widget<&V::m_TxtInfo>("Container/TxtInfo"),
        };
    }

    // Binds the widgets, places the strip off screen and works out where it stops; once.
    void Prepare();
    // Draws one line: the speaker's name and portrait, then the text. Throws std::runtime_error
    // for an NPC speaker whose icon is not a decimal number.
    void SetData(const NewLinesPo& po);

private:
    void ShowText(const std::string& speaker, const std::string& lines);

    bool prepared_ = false;
};
