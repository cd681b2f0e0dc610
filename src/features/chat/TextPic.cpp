/*
 * Draws the pictures of a chat line over its text and resolves taps to link names. SetText stores
 * the markup and runs DrawPictures, which lays the text out once with each picture tag wrapped in
 * a numbered link, then moves one pooled child over each tag. LinkAt makes a separate layout of
 * the displayed text, with the line's own links, at the moment of the tap. The pool outlives a
 * text, while the shown pictures and the linkless copy describe the last DrawPictures run, so a
 * change made directly on the label needs another run.
 */
#include "features/chat/TextPic.h"

#include <charconv>
#include <system_error>

#include "base/sprite/SpriteLoader.h"
#include "features/chat/ChatMarkup.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/TextHref.h"
#include "features/chat/window/DynamicEmotionAnimView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "util/string/StringUtil.h"

host::Text* TextPic::TextComponent() const {
    // A noted label whose destruction has been requested can still be reached through the handle,
    // so it is refused here and the lookup runs again. The result may be null, and the callers
    // test for that.
    if (host::Text* noted = label_.Get(); noted && !noted->IsDestroyRequested()) return noted;
    label_ = GetGameObject().GetComponent<host::Text>();
    return label_.Get();
}

std::string TextPic::text() const {
    const host::Text* label = TextComponent();
    return label ? label->text : std::string();
}

void TextPic::SetText(const std::string& markup) {
    if (host::Text* label = TextComponent()) {
        label->SetMarkup(host::Markup::Own(markup));
        label->SetVerticesDirty();
    }
    // Runs even without a Text: the text then counts as empty, no tag is found, and the pictures
    // of the previous text are hidden.
    DrawPictures();
}

void TextPic::DrawPictures() {
    shown_.clear();
    const host::Text* label = TextComponent();
    const auto* rect = GetGameObject().GetComponent<host::RectTransform>();
    // Taken in the same run as linkless_, because LinklessTextOf compares against this copy to
    // decide whether linkless_ belongs to the text asked about.
    placedFrom_ = label ? label->text : std::string();
    // A text set as a plain string shows its tags as typed: no picture of it.
    const bool marked = label && label->RendersMarkup();
    const std::string& text = placedFrom_;
    // The layout without the line's own links, so that each picture can be found as a link.
    linkless_ = StringUtil::filterOutRegex(StringUtil::filterOutRegex(text, StringUtil::REGEX_HREF_PREFFIX),
                                           StringUtil::REGEX_HREF_SUFFIX);
    const std::string& plain = linkless_;
    std::vector<Regex::Span> tags;
    std::vector<std::string> names, widths, heights;
    if (marked)
        StringUtil::REGEX_EMOTION.ForEachMatch(plain, [&](const Regex::Match& m) {
            // The spans are offsets into plain, so plain must not change before the marked copy
            // below is built from them.
            tags.push_back(m.Group(0));
            names.emplace_back(m.Text(1));
            widths.emplace_back(m.Text(2));
            heights.emplace_back(m.Text(3));
            return true;
        });
    // One layout places every picture: each tag becomes a link of its own, named by its place.
    std::vector<std::optional<glm::vec2>> centers(tags.size());
    if (label && rect && !tags.empty()) {
        std::string marked;
        // The added link text takes 17 bytes plus the digits of the index, so 24 per tag covers
        // indexes of up to seven digits without growing the string.
        marked.reserve(plain.size() + tags.size() * 24);
        std::size_t at = 0;
        for (std::size_t i = 0; i < tags.size(); ++i) {
            // Copies the text between the previous tag and this one; at is the end of what has
            // been copied. With one tag at bytes 3 to 5 of a 9-byte text, bytes 0 to 2 go first,
            // then the wrapped tag, at becomes 6, and the append after the loop adds bytes 6 to 8.
            marked.append(plain, at, tags[i].begin - at);
            marked += "<href=pic" + std::to_string(i) + ">";
            marked.append(plain, tags[i].begin, tags[i].end - tags[i].begin);
            marked += "</href>";
            at = tags[i].end;
        }
        marked.append(plain, at, std::string::npos);
        const host::RichText layout(marked, label->fontSize, rect->Size().x);
        for (const auto& link : layout.Links()) {
            // A link without a box has no place in the layout, so its centre stays unset.
            if (link.boxes.empty() || link.target.compare(0, 3, "pic") != 0) continue;
            std::size_t index = 0;
            const char* first = link.target.data() + 3;
            const char* last = link.target.data() + link.target.size();
            const auto [end, error] = std::from_chars(first, last, index);
            // The rest of the name must be one whole number within range: "pic12" gives 12, while
            // "pic" and "pic12x" are skipped.
            if (error != std::errc() || end != last || index >= centers.size()) continue;
            centers[index] = link.boxes.front().center();
        }
    }
    ChatProxy* chat = ChatProxy::Current();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // A slot is also refilled when its child has been destroyed meanwhile. The new child takes
        // the same index, so picture i stays with tag i.
        if (pool_.size() <= i || !pool_[i]) {
            host::GameObject& child =
                host::GameObject::Create("Emotion" + std::to_string(i), &GetGameObject());
            child.AddComponent<host::RectTransform>();
            child.AddComponent<host::Image>();
            if (pool_.size() <= i)
                pool_.emplace_back(&child);
            else
                pool_[i] = &child;
        }
        host::GameObject& object = *pool_[i];
        Picture picture{names[i], {}, &object};
        auto& image = *object.GetComponent<host::Image>();
        // The child may still hold the sprite of an earlier text, so it is emptied before the new
        // name is resolved.
        image.sprite = {};
        bool visible = ChatMarkup::IsSafeQuadName(names[i]);
        // A pooled picture that showed an animated emotion before stops cycling its frames.
        if (auto* animator = object.GetComponent<DynamicEmotionAnimView>()) {
            animator->listSprite.clear();
            animator->index = 0;
            animator->fTime = 0;
        }
        if (visible && names[i][0] != '@') {
            // The frames are copied into the picture, so it does not depend on the proxy's list
            // afterwards.
            if (const auto* frames = chat ? chat->getListSprite(names[i]) : nullptr) picture.frames = *frames;
            if (!picture.frames.empty()) {
                image.sprite = picture.frames.front();
                auto& animator = object.GetOrAddComponent<DynamicEmotionAnimView>();
                animator.image = &image;
                animator.setSprite(picture.frames);
            }
        } else if (visible) {
            // The search starts after the leading mark. For "@ui@star" it finds 3, which gives the
            // folder "SpriteSheet/ui" and the sprite "star".
            const std::size_t second = names[i].find('@', 1);
            const std::optional<host::Sprite> still = SpriteLoader::LoadSprite(
                "SpriteSheet/" + names[i].substr(1, second - 1), names[i].substr(second + 1));
            visible = still.has_value();
            if (still) image.sprite = *still;
        }
        auto& place = *object.GetComponent<host::RectTransform>();
        // Both anchors sit at the same corner, so the size delta below is the picture's full size
        // and the position is an offset from that corner. Layout y grows downwards, hence the sign
        // change: a centre at (40, 12) becomes (40, -12).
        place.SetAnchorMin({0, 1});
        place.SetAnchorMax({0, 1});
        place.SetSizeDelta({StringUtil::TryParseFloat(widths[i]).value_or(0),
                            StringUtil::TryParseFloat(heights[i]).value_or(0)});
        if (centers[i]) place.SetAnchoredPosition({centers[i]->x, -centers[i]->y});
        object.SetActive(visible);
        // Hidden pictures are recorded too, so an index into Pictures() equals the index of the
        // tag in the text.
        shown_.push_back(std::move(picture));
    }
    for (std::size_t i = tags.size(); i < pool_.size(); ++i)
        if (pool_[i]) pool_[i]->SetActive(false);
}

std::optional<std::string> TextPic::LinkAt(glm::vec2 canvasPoint) const {
    const host::Text* label = TextComponent();
    const auto* rect = GetGameObject().GetComponent<host::RectTransform>();
    // A text set as a plain string shows its link tags as typed, so it has no link to hit.
    if (!label || !rect || !label->RendersMarkup()) return std::nullopt;
    const host::Rect area = rect->WorldRect();
    const host::RichText layout(label->text, label->fontSize, area.size.x);
    return layout.LinkAt(host::RichText::ToTextSpace(area, canvasPoint));
}

void TextPic::OnPointerClick(host::PointerEventData& data) {
    if (const std::optional<std::string> link = LinkAt(data.position)) {
        // A hit on a link ends the handling even when the object has no TextHref, so onTextClick
        // is not raised for it.
        if (TextHref* href = GetGameObject().GetComponent<TextHref>()) href->OnHrefClick(*link);
        return;
    }
    onTextClick.Invoke();
}
