#pragma once

#if CLIENT_DEV_TOOLS

#include <array>
#include <cstdint>
#include <string>

#include "host/widgets/LoopScrollRect.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class InputField;
class ScrollRect;
class Text;
class Toggle;
}  // namespace host

// The GM window: the command line, the five searches with their action buttons, the server time
// and date setters, the twelve function buttons and the shortcut help.
class GMView : public DeclaredView<GMView> {
public:
    static constexpr const char* kAssetName = "GMView";
    static constexpr const char* kPath = "UI/GMView/GMView";
    static constexpr int kFunctions = 12;

    enum class LIST_TYPE { ITEM = 0, TASK = 1, MONSTER = 2, SCENE = 3, DUNGEON = 4 };

    host::Button* closeBtn = nullptr;
    host::Button* mask = nullptr;
    host::InputField* commandInputField = nullptr;
    host::Text* helpText = nullptr;
    host::ScrollRect* list = nullptr;
    host::Button* itemBtn = nullptr;
    host::Button* item100Btn = nullptr;
    host::InputField* itemInputField = nullptr;
    host::InputField* itemNumInputField = nullptr;
    host::Text* itemNameText = nullptr;
    host::Toggle* bindToggle = nullptr;
    host::InputField* taskInputField = nullptr;
    host::Button* taskBtn = nullptr;
    host::InputField* monsterInputField = nullptr;
    host::Button* monsterBtn = nullptr;
    host::InputField* sceneInputField = nullptr;
    host::Button* sceneBtn = nullptr;
    host::InputField* dungeonInputField = nullptr;
    host::Button* dungeonBtn = nullptr;
    host::InputField* hourInputField = nullptr;
    host::InputField* minuteInputField = nullptr;
    host::InputField* secondInputField = nullptr;
    host::InputField* yearInputField = nullptr;
    host::InputField* monthInputField = nullptr;
    host::InputField* dayInputField = nullptr;
    host::Button* timeBtn = nullptr;
    host::Button* dateBtn = nullptr;
    host::Text* timeText = nullptr;
    std::array<host::Button*, kFunctions> funcBtns{};
    std::array<host::Text*, kFunctions> funcTexts{};
    host::Button* funcGroup_Btn1 = nullptr;

    bool m_isItemInputFieldFocused = false;
    bool m_isTaskInputFieldFocused = false;
    bool m_isMonsterInputFieldFocused = false;
    bool m_isSceneInputFieldFocused = false;
    bool m_isDungeonInputFieldFocused = false;
    bool m_isYearFocused = false;
    bool m_isMonthFocused = false;
    bool m_isDayFocused = false;
    bool m_isHourFocused = false;
    bool m_isMinuteFocused = false;
    bool m_isSecondFocused = false;

    static auto Widgets() {
        using V = GMView;
        return std::array{
            Widget<&V::closeBtn>("closeBtn"),
            Widget<&V::mask>("mask"),
            Widget<&V::commandInputField>("commandInputField"),
            Widget<&V::helpText>("helpText"),
            Widget<&V::list>("list"),
            Widget<&V::itemBtn>("itemBtn"),
            Widget<&V::item100Btn>("item100Btn"),
            Widget<&V::itemInputField>("itemInputField"),
            Widget<&V::itemNumInputField>("itemNumInputField"),
            Widget<&V::itemNameText>("itemNameText"),
            Widget<&V::bindToggle>("bindToggle"),
            Widget<&V::taskInputField>("taskInputField"),
            Widget<&V::taskBtn>("taskBtn"),
            Widget<&V::monsterInputField>("monsterInputField"),
            Widget<&V::monsterBtn>("monsterBtn"),
            Widget<&V::sceneInputField>("sceneInputField"),
            Widget<&V::sceneBtn>("sceneBtn"),
            Widget<&V::dungeonInputField>("dungeonInputField"),
            Widget<&V::dungeonBtn>("dungeonBtn"),
            Widget<&V::hourInputField>("hourInputField"),
            Widget<&V::minuteInputField>("minuteInputField"),
            Widget<&V::secondInputField>("secondInputField"),
            Widget<&V::yearInputField>("yearInputField"),
            Widget<&V::monthInputField>("monthInputField"),
            Widget<&V::dayInputField>("dayInputField"),
            Widget<&V::timeBtn>("timeBtn"),
            Widget<&V::dateBtn>("dateBtn"),
            Widget<&V::timeText>("timeText"),
            Widget<&V::funcGroup_Btn1>("funcGroup_Btn1"),
        };
    }

    // The entry field of a search.
    host::InputField* EntryField(LIST_TYPE type) const;
    // The list's recycling part, built over `list` on first use.
    host::LoopScrollRect& Rows();
    void SetListShown(bool shown);

    static const std::array<const char*, kFunctions>& FunctionLabels();
    static const char* HelpText();
    // Binds funcBtns and funcTexts to "btnGroup/func{n}" and its "Text", once.
    void BindFunctions();

protected:
    // Clears the focus flags and fills the labels, the help and the device's date and time.
    void Start() override;
    // Raises the search of an entry field that just took the focus, empties a date or time field
    // that just did, and shows the server clock.
    void Update() override;

private:
    bool functionsBound_ = false;
    host::Handle<host::LoopScrollRect> rows_;
};

#endif
