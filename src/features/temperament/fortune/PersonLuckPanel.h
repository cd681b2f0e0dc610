#pragma once

#include <array>
#include <string>

#include "ui/view/DeclaredView.h"

class PersonLuckFortuneVO;
class PersonLuckItem;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The personal fortune panel: the group's three task rows, the count line, the refresh token line,
// the group's reward line with its preview cells, and the pick, refresh and close buttons.
class PersonLuckPanel : public DeclaredView<PersonLuckPanel> {
public:
    static constexpr const char* kAssetName = "PersonLuckPanel";
    static constexpr std::size_t kAwardCells = 4;

    host::Button* m_BtnClose = nullptr;
    host::Button* m_BtnPick = nullptr;
    host::Text* m_BtnPickText = nullptr;
    host::Button* m_BtnRefresh = nullptr;
    host::Image* m_Item0Object = nullptr;
    host::Image* m_Item1Object = nullptr;
    host::Image* m_Item2Object = nullptr;
    host::Text* m_TxtPickCount = nullptr;
    host::Text* m_TxtNum = nullptr;
    host::Text* m_TxtAward = nullptr;
    host::Image* m_AwardItemsObject = nullptr;
    // The rows and the reward preview's cells; bound by BindParts().
    std::array<PersonLuckItem*, 3> m_Items{};
    std::array<host::GameObject*, kAwardCells> m_AwardItems{};

    static auto Widgets() {
        using P = PersonLuckPanel;
        return std::array{
            Widget<&P::m_BtnClose>("m_BtnClose"),
            Widget<&P::m_BtnPick>("m_BtnPick"),
            Widget<&P::m_BtnPickText>("m_BtnPick/Text"),
            Widget<&P::m_BtnRefresh>("m_BtnRefresh"),
            Widget<&P::m_Item0Object>("m_Item0"),
            Widget<&P::m_Item1Object>("m_Item1"),
            Widget<&P::m_Item2Object>("m_Item2"),
            Widget<&P::m_TxtPickCount>("m_TxtPickCount"),
            Widget<&P::m_TxtNum>("m_TxtNum"),
            Widget<&P::m_TxtAward>("m_TxtAward"),
            Widget<&P::m_AwardItemsObject>("m_AwardItems"),
        };
    }

    // Binds the rows and the preview cells, once.
    void BindParts();
    // Fills the rows and the reward preview from the task of lowest quality.
    void SetFortune(const PersonLuckFortuneVO& vo);
    void SetButtonText(const std::string& text);

private:
    bool partsBound_ = false;
};
