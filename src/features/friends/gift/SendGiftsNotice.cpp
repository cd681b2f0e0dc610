/*
 * Puts a short-lived gift notice on the System canvas layer. Show creates the object, binds its
 * widgets, fills them and starts the fade, and that order matters: Fill writes through bound
 * pointers, and StartFade collects the digit images Fill has added. The sequence destroys the
 * object at its end, so the pointer Show returns must not be kept beyond that.
 */
#include "features/friends/gift/SendGiftsNotice.h"

#include <memory>
#include <vector>
#include "util/string/StringUtil.h"

#include "assets/ResourcesMgr.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/effects/NumberAtlasUtility.h"
#include "ui/screen/UIManager.h"
#include "util/kit/KitLite.h"

namespace {

// Without the template a bare object with a RectTransform takes its place, so Show has an object
// to work on either way.
host::GameObject& MakeNoticeObject(host::GameObject& parent) {
    if (const std::shared_ptr<const host::Template> made = ResourcesMgr::Load(SendGiftsNotice::kResource)) {
        host::GameObject& object = made->Instantiate(&parent);
        host::Template::StripClone(object);
        return object;
    }
    host::GameObject& object = host::GameObject::Create("SendGiftNotice", &parent);
    object.AddComponent<host::RectTransform>();
    return object;
}

// Fades a graphic's alpha to 0, keeping its colour.
std::shared_ptr<host::Tween> FadeOut(host::Graphic& graphic, float seconds,
                                     const host::Handle<host::Object>& owner) {
    // Both lambdas go through a handle, so if the graphic is destroyed during the fade, reading
    // gives 0 and writing does nothing.
    host::Handle<host::Graphic> g(&graphic);
    return host::Tweens::Fade([g] { return g ? g->color.a : 0.0f; },
                              [g](float alpha) {
                                  if (g) g->color.a = alpha;
                              },
                              0.0f, seconds, owner);
}

}  // namespace

std::string SendGiftsNotice::ValueText(const std::string& itemName, std::int32_t count) {
    return "送出" + itemName + "x" + std::to_string(count);
}

// Returns null, and creates nothing, when the System layer does not exist.
SendGiftsNotice* SendGiftsNotice::Show(std::int32_t itemId, std::int32_t itemNum, const std::string& sender) {
    host::Canvas* layer = UIManager::GetCanvasLayer(CanvasLayerOption::System);
    if (!layer) return nullptr;
    host::GameObject& object = MakeNoticeObject(layer->GetGameObject());
    object.GetTransform().SetLocalPosition({-350, -230, 0});
    object.SetActive(true);
    SendGiftsNotice& notice = object.GetOrAddComponent<SendGiftsNotice>();
    notice.Bind();
    notice.Fill(itemId, itemNum, sender);
    notice.StartFade();
    return &notice;
}

void SendGiftsNotice::Fill(std::int32_t itemId, std::int32_t itemNum, const std::string& sender) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    if (row) {
        if (const std::optional<host::Sprite> icon = row->GetItemIcon()) {
            Image->sprite = *icon;
            Image->SetNativeSize();
        }
    }
    // Converting -1 straight to unsigned would give 4294967295, so negative numbers are drawn as
    // 0.
    const std::uint32_t count = itemNum < 0 ? 0u : static_cast<std::uint32_t>(itemNum);
    host::GameObject& digits = NumberAtlasUtility::GetAssembledNumber(
        "SpriteSheet/number", {"RedEnvelopeCheng"}, "RedEnvelope", count, 0);
    digits.SetParent(NumNode, false);
    // Escaped so that markup characters in a player's name appear as text and do not style the
    // line.
    Name->SetMarkup(host::Markup::Escape(sender));
    const std::string itemName = KitLite::GetItemName(row, nullptr);
    Value->text = ValueText(itemName, itemNum);
    host::UserLines::Say("gift: " + sender + " " + Value->text);
}

void SendGiftsNotice::StartFade() {
    const host::Handle<host::Object> owner(this);
    const host::Handle<host::Object> object(&GetGameObject());
    auto fade = std::make_shared<host::Sequence>();
    // This interval gives the sequence its length. The fades are inserted over it at
    // kShownSeconds, and the callback appended last runs after them.
    fade->AppendInterval(kShownSeconds + kGoneAfterFade);
    std::vector<host::Graphic*> graphics{Bg, Image, Name, Value};
    // The digits are children of NumNode and not declared widgets, so they are gathered here; an
    // image added later would not fade.
    for (host::Image* digit : NumNode->GetComponentsInChildren<host::Image>()) graphics.push_back(digit);
    for (host::Graphic* graphic : graphics)
        fade->Insert(kShownSeconds, FadeOut(*graphic, kFadeSeconds, owner));
    // Holds a handle, not a reference, because the object may already have been destroyed
    // elsewhere.
    fade->AppendCallback([object] {
        if (object) host::Engine::Destroy(object);
    });
    // Links the sequence to this component, so that it does not go on running for a notice that is
    // gone.
    fade->SetLink([owner] { return static_cast<bool>(owner); });
    host::TweenManager::Instance().Start(std::move(fade));
}
