/*
 * Turns queued chat lines into floating items, each on a row picked from a shuffled round. Update
 * drains the queue while there is room, and Place picks the row, works out the start position and
 * creates the item. dicQueue holds the items of each row in order of placing, keyed by the row's
 * y, which is also the item's posY. When an item reports that it has left, OnMoveOut uses that key
 * to find and destroy it.
 */
#include "features/chat/window/ChatOnScreenView.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/random/RandomUtil.h"
#include "features/chat/TextPic.h"
#include "features/chat/window/ChatOnScreenItemView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Template.h"
#include "util/string/StringUtil.h"

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty, since an empty one matches at every
    // position and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void ChatOnScreenView::Awake() {
    BaseUIView::Awake();
    listY.clear();
    // The step is an integer division: with 30 lines it is 440 / 30 = 14, giving rows at 100, 114
    // and so on up to 506.
    for (std::int32_t i = 0; i < line; ++i) listY.push_back(100 + (440 / line) * i);
    item_ = host::Resources::Instance().LoadTemplate(kItemPath);
    host::GameObject& self = GetGameObject();
    if (!self.GetComponent<host::Text>()) host::Template::AddWidget(self, "Text");
    self.GetOrAddComponent<TextPic>();
}

void ChatOnScreenView::addChat(const std::string& text) { queChatOnScreen.push_back(text); }

std::size_t ChatOnScreenView::ItemCount() const {
    std::size_t count = 0;
    for (const auto& [row, items] : dicQueue)
        count += static_cast<std::size_t>(
            std::count_if(items.begin(), items.end(), [](const auto& h) { return static_cast<bool>(h); }));
    return count;
}

float ChatOnScreenView::Measure(const std::string& text) const {
    const host::Text* own = GetGameObject().GetComponent<host::Text>();
    const float size = own ? own->fontSize : 24.0f;
    return StringUtil::calTextWidth(StringUtil::buildOriginalString(text), "", static_cast<int>(size), 0) +
           StringUtil::calEmotoinLength(text, size);
}

void ChatOnScreenView::Update() {
    while (!queChatOnScreen.empty()) {
        // The test runs before each placing and stops above the limit, so with 30 lines a 31st
        // item can still be placed. Further texts wait in the queue until an item leaves.
        if (ItemCount() > static_cast<std::size_t>(line)) return;
        Place();
    }
}

void ChatOnScreenView::Place() {
    const std::int32_t speed = RandomUtil::getRandomInt(200, 600);
    const std::string text =
        ReplaceAll(queChatOnScreen.front(), "x=23 y=23 width=1.3", "x=40 y=40 width=1.1");
    queChatOnScreen.pop_front();
    host::UserLines::Say("on screen: " + host::RichText(text, 24, 0).PlainText());
    // A new round starts only when the last one is used up. The picker gets a copy to read because
    // the member itself is passed as its second argument.
    if (randOutListY.empty()) randOutListY = listY;
    const std::vector<std::int32_t> left = randOutListY;
    const std::int32_t row = RandomUtil::randomOutList(left, randOutListY);
    const float w = Measure(text);
    std::vector<host::Handle<ChatOnScreenItemView>>& items = dicQueue[row];
    // Handles of destroyed items must go first, because the last entry is dereferenced below.
    std::erase_if(items, [](const auto& h) { return !h; });
    float x = 0;
    if (!items.empty()) {
        const ChatOnScreenItemView& last = *items.back();
        // Positions count as the middle of a text, so half of both widths goes between neighbours.
        // With w = 200 and a last item of length 300 at x = 100, d is 350 and the new text starts
        // at 400. If that last item is already at -600, d is -350 and the text starts at 0.
        const float d = std::trunc(w * 0.5f + last.X() + last.length * 0.5f);
        x = d < 1 ? 0 : d + kGap;
    } else {
        // On a free row the start is half the whole-number width: 201.7 gives 100.
        x = static_cast<float>(static_cast<std::int32_t>(std::trunc(w)) / 2);
    }
    host::GameObject& object = item_ ? item_->Instantiate(&GetGameObject())
                                     : host::GameObject::Create("ChatOnScreeItemTemplate", &GetGameObject());
    host::Template::StripClone(object);
    if (!object.GetComponent<host::Text>()) host::Template::AddWidget(object, "Text");
    // w was measured with the view's font size, so the item must use the same size for the spacing
    // to fit.
    if (const host::Text* own = GetGameObject().GetComponent<host::Text>())
        object.GetComponent<host::Text>()->fontSize = own->fontSize;
    object.GetOrAddComponent<TextPic>().SetText(text);
    ChatOnScreenItemView& item = object.GetOrAddComponent<ChatOnScreenItemView>();
    // The listener holds a handle instead of a raw pointer, so an event after the view is gone
    // does nothing.
    host::Handle<ChatOnScreenView> self(this);
    item.onMoveOutScreen.AddListener([self](ChatOnScreenItemView& gone) {
        if (self) self->OnMoveOut(gone);
    });
    // The row passed here becomes posY and must stay equal to the dicQueue key, or OnMoveOut
    // cannot find the item.
    item.setData(speed, w, x, row);
    // The length is known before the first frame, so that the next text on the row can follow.
    item.length = item.Measure();
    items.emplace_back(&item);
}

void ChatOnScreenView::OnMoveOut(ChatOnScreenItemView& item) {
    auto found = dicQueue.find(item.posY);
    if (found == dicQueue.end()) return;
    auto& items = found->second;
    const auto at = std::find_if(items.begin(), items.end(), [&](const auto& h) { return h.Get() == &item; });
    if (at == items.end()) return;
    // The handle leaves the row before the object is destroyed, so the next text on this row no
    // longer lines up behind it.
    items.erase(at);
    host::GameObject& object = item.GetGameObject();
    object.SetActive(false);
    object.SetParent(nullptr);
    host::Engine::Destroy(object);
}
