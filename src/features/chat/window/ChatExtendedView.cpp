/*
 * Builds the picker's rows and cells and reports clicks on them through the view's events. Init
 * has to run first, because it resolves the widgets and loads the templates the other methods use.
 * After that showList picks the visible list, and the build and fill methods put content under the
 * node that ContentOf finds or makes. Emotion cells are built once and remembered in dicAnim,
 * whereas text and equipment rows are replaced on a refill.
 */
#include "features/chat/window/ChatExtendedView.h"

#include "features/chat/ChatProxy.h"
#include "features/chat/TextPic.h"
#include "features/chat/window/ChatWindowSeams.h"
#include "features/chat/window/DynamicEmotionAnimView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"

namespace {

// Exclusive bound between the two emotion pages: key "1000" is a small emotion, "1001" a big one.
constexpr std::int32_t kBigEmotionFrom = 1000;

// Works from the last child down. Detaching a row is what lowers the child count and ends the
// loop, so it must not be left to the destruction; hiding it first keeps it from being drawn
// meanwhile.
void ClearRows(host::GameObject& content) {
    while (content.ChildCount() > 0) {
        host::GameObject& row = content.GetChild(content.ChildCount() - 1);
        row.SetActive(false);
        row.SetParent(nullptr);
        host::Engine::Destroy(row);
    }
}

// Makes one row or cell under parent. Without a template a bare object with the fallback name
// takes its place, so callers must add the components they need rather than expect them.
host::GameObject& Instance(const std::shared_ptr<const host::Template>& layout, const char* fallback,
                           host::GameObject& parent) {
    host::GameObject& made =
        layout ? layout->Instantiate(&parent) : host::GameObject::Create(fallback, &parent);
    host::Template::StripClone(made);
    return made;
}

}  // namespace

// The mediator calls this on every opening, so the flag keeps the work to the first.
void ChatExtendedView::Init() {
    if (initialised_) return;
    initialised_ = true;
    DeclareWidgets();
    textRow_ = host::Resources::Instance().LoadTemplate(kTextRow);
    emotionCell_ = host::Resources::Instance().LoadTemplate(kEmotionCell);
    // Dereferences the four lists, so it has to follow DeclareWidgets.
    for (host::ScrollRect* list : {emoticonList, textList, equipList, bigEmoticonList}) ContentOf(*list);
}

// Settles on a node in three steps: the list's own content, a child named "Content", or a new
// child. The result is stored in list.content, so later calls return the same node and rows do not
// end up under two parents.
host::GameObject& ChatExtendedView::ContentOf(host::ScrollRect& list) {
    if (list.content) return list.content->GetGameObject();
    host::GameObject& owner = list.GetGameObject();
    host::GameObject* content = owner.FindChild("Content");
    if (!content) content = &host::GameObject::Create("Content", &owner);
    host::RectTransform& rect = content->GetOrAddComponent<host::RectTransform>();
    content->GetOrAddComponent<host::VerticalLayoutGroup>();
    list.content = &rect;
    return *content;
}

// Hides all four lists before showing one, so an unknown page leaves none visible. Quick messages
// and history share textList, and whoever switches between them must refill it.
void ChatExtendedView::showList(std::int32_t page) {
    for (host::ScrollRect* list : {emoticonList, textList, equipList, bigEmoticonList})
        list->GetGameObject().SetActive(false);
    host::ScrollRect* shown = page == EMOTION                            ? emoticonList
                              : page == QUICK_MESSAGE || page == HISTORY ? textList
                              : page == EQUIP                            ? equipList
                              : page == BIG_EMOTION                      ? bigEmoticonList
                                                                         : nullptr;
    if (shown) shown->GetGameObject().SetActive(true);
}

void ChatExtendedView::buildEmotionPage(bool big) {
    ChatProxy* chat = ChatProxy::Current();
    if (!chat) return;
    host::GameObject& content = ContentOf(big ? *bigEmoticonList : *emoticonList);
    host::Handle<ChatExtendedView> self(this);
    for (const auto& [key, frames] : chat->_dicDynamicEmotion()) {
        // Makes the call repeatable: with keys "1" and "2" already built and "3" new, just one
        // cell is added.
        if (dicAnim.count(key)) continue;
        // A key that does not start with a number gives 0 and so lands among the small emotions.
        const std::int32_t number = std::atoi(key.c_str());
        if (big != (number > kBigEmotionFrom)) continue;
        host::GameObject& cell = Instance(emotionCell_, "DynamicEmotionTemplate", content);
        cell.SetName(key);
        host::Image& image = cell.GetComponent<host::Image>() ? *cell.GetComponent<host::Image>()
                                                              : cell.AddComponent<host::Image>();
        // A Button needs a graphic that takes raycasts to receive clicks.
        image.raycastTarget = true;
        host::Button& button = cell.GetOrAddComponent<host::Button>();
        button.interactable = true;
        // The key is copied into the listener, since a reference into the chat model's map could
        // outlive its entry. The handle lets a click after the view's end do nothing.
        button.onClick.AddListener([self, key = key, big] {
            if (!self) return;
            if (big)
                self->onBigEmotionClickEvent.Invoke(key);
            else
                self->onEmotionClickEvent.Invoke(key);
        });
        DynamicEmotionAnimView& anim = cell.GetOrAddComponent<DynamicEmotionAnimView>();
        anim.image = &image;
        anim.setSprite(frames);
        dicAnim[key] = &cell;
    }
}

void ChatExtendedView::fillTextList(const std::vector<std::string>& shown,
                                    const std::vector<std::string>& values) {
    host::GameObject& content = ContentOf(*textList);
    ClearRows(content);
    host::Handle<ChatExtendedView> self(this);
    // Testing before decrementing lets an unsigned index run down to 0: three strings give 2, 1,
    // 0, and an empty list gives no row, though the old ones are gone by then.
    for (std::size_t i = shown.size(); i-- > 0;) {
        host::GameObject& row = Instance(textRow_, "ChatFastTermListIdx", content);
        host::GameObject* label = row.FindChild("Text");
        if (!label) {
            label = &host::GameObject::Create("Text", &row);
            host::Template::AddWidget(*label, "Text");
        }
        label->GetOrAddComponent<TextPic>().SetText(shown[i]);
        host::Button& button = row.GetOrAddComponent<host::Button>();
        // Leaves the listener added below as the one the row answers with.
        button.onClick.RemoveAllListeners();
        // A values list that is shorter or empty falls back to the shown string, which is how
        // quick messages pass a single list.
        const std::string value = i < values.size() ? values[i] : shown[i];
        button.onClick.AddListener([self, value] {
            if (self) self->onTextClickEvent.Invoke(value);
        });
    }
}

void ChatExtendedView::fillEquipList(const std::vector<ItemVOPtr>& items) {
    if (items.empty()) return;
    host::GameObject& content = ContentOf(*equipList);
    ClearRows(content);
    host::Handle<ChatExtendedView> self(this);
    for (std::size_t i = 0; i < items.size(); ++i) {
        host::GameObject& row = host::GameObject::Create("EquipCell" + std::to_string(i), &content);
        row.AddComponent<host::RectTransform>();
        ChatWindowSeams::Instance().makeItemCell(row, items[i]);
        host::Button& button = row.AddComponent<host::Button>();
        // Item and position are copied for the click, because the items vector belongs to the
        // caller and may be gone by then.
        const ItemVOPtr item = items[i];
        const auto position = static_cast<std::int32_t>(i);
        button.onClick.AddListener([self, item, position] {
            if (self) self->onEquipClickEvent.Invoke(item, position);
        });
    }
}
