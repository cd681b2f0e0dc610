#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/records/ItemVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Template;
class Toggle;
}  // namespace host

// The picker of a chat input: animated emotions, quick phrases, the input history, the player's
// items and big emotions, one page at a time. Picks go to the mediator through the three events.
class ChatExtendedView : public DeclaredView<ChatExtendedView> {
public:
    static constexpr const char* kAssetName = "ChatExtendedTemplate";
    static constexpr const char* kTextRow = "UI/Chat/ChatFastTermListIdx";
    static constexpr const char* kEmotionCell = "UI/DynamicEmotion/DynamicEmotionTemplate";

    enum Page : std::int32_t { EMOTION = 1, QUICK_MESSAGE = 2, HISTORY = 3, EQUIP = 4, BIG_EMOTION = 5 };

    host::Image* bg = nullptr;
    host::Button* btnClose = nullptr;
    host::Toggle* toggle1 = nullptr;
    host::Toggle* toggle2 = nullptr;
    host::Toggle* toggle3 = nullptr;
    host::Toggle* toggle4 = nullptr;
    host::Toggle* toggle5 = nullptr;
    host::ScrollRect* emoticonList = nullptr;
    host::ScrollRect* textList = nullptr;
    host::ScrollRect* equipList = nullptr;
    host::ScrollRect* bigEmoticonList = nullptr;

    static auto Widgets() {
        using V = ChatExtendedView;
        return std::array{
            Widget<&V::bg>("Bg"),
            Widget<&V::btnClose>("BtnClose"),
            Widget<&V::toggle1>("Bg/LeftGroupNode/Toggle1"),
            Widget<&V::toggle2>("Bg/LeftGroupNode/Toggle2"),
            Widget<&V::toggle3>("Bg/LeftGroupNode/Toggle3"),
            Widget<&V::toggle4>("Bg/LeftGroupNode/Toggle4"),
            Widget<&V::toggle5>("Bg/LeftGroupNode/Toggle5"),
            Widget<&V::emoticonList>("Bg/EmoticonScrollView"),
            Widget<&V::textList>("Bg/TextScrollView"),
            Widget<&V::equipList>("Bg/EquipScrollView"),
            Widget<&V::bigEmoticonList>("Bg/BigEmoticonScrollView"),
        };
    }

    host::WidgetEvent<const std::string&> onEmotionClickEvent;
    host::WidgetEvent<const std::string&> onBigEmotionClickEvent;
    host::WidgetEvent<const ItemVOPtr&, std::int32_t> onEquipClickEvent;
    // A row of the text list picked: the value it stands for.
    host::WidgetEvent<const std::string&> onTextClickEvent;
    // Emotion key -> its cell, each key built once per view.
    std::map<std::string, host::Handle<host::GameObject>> dicAnim;

    void Init();
    std::array<host::Toggle*, 5> toggles() const { return {toggle1, toggle2, toggle3, toggle4, toggle5}; }
    // The rows of a list.
    static host::GameObject& ContentOf(host::ScrollRect& list);

    void showList(std::int32_t page);
    void buildEmotionPage(bool big);
    // Rows from the last string to the first; each picks its value (the parallel typed text when
    // given, else the string itself).
    void fillTextList(const std::vector<std::string>& shown, const std::vector<std::string>& values = {});
    void fillEquipList(const std::vector<ItemVOPtr>& items);

private:
    bool initialised_ = false;
    std::shared_ptr<const host::Template> textRow_;
    std::shared_ptr<const host::Template> emotionCell_;
};
