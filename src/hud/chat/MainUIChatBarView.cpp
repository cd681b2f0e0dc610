/*
 * Runs the chat bar of the main HUD: it queues incoming messages, shows them as lines in a scroll
 * view and switches the buttons around it. addChat puts a message in chatPool; while the player is
 * scrolled back it waits there, otherwise showChat takes over. showChat recycles the oldest line
 * or makes a new one, and StackLine places it from running totals (stack_, stackedLines_,
 * stacked_). When those totals no longer match the content's children, Restack runs the real
 * layout and rebuilds them. hideUnSeenItem then turns off labels outside the window.
 */
#include "hud/chat/MainUIChatBarView.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "core/records/ChatType.h"
#include "features/chat/TextHref.h"
#include "features/chat/TextPic.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/chat/ChatBarText.h"
#include "ui/pointer/PressTriggers.h"
#include "util/cd/GameCDMgr.h"
#include "util/string/StringUtil.h"
#include "util/timer/EasyTimer.h"

namespace {

constexpr float kExpandSeconds = 0.2f;
constexpr float kEstimateRowWidth = 405;
constexpr float kEstimateRowHeight = 23;
// The gap the culling counts for each line. It is a fixed figure, while the stacking reads its
// spacing from the layout.
constexpr float kLineGap = 5;

// Null when the path or the component is absent. Bind stores such nulls as they are, which is why
// the handles are tested before use.
template <class T>
T* At(host::GameObject& root, std::string_view path) {
    host::GameObject* child = root.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

// The voice buttons' long-press trigger, added to the button when its template has none.
LongPressEventTrigger* PressTriggerAt(host::GameObject& root, std::string_view path) {
    host::GameObject* child = root.FindChild(path);
    return child ? &child->GetOrAddComponent<LongPressEventTrigger>() : nullptr;
}

// A missing child is passed over, so ShowLit can name all four icons for buttons that have only
// some of them.
void SetChildActive(host::GameObject& root, std::string_view path, bool active) {
    if (host::GameObject* child = root.FindChild(path)) child->SetActive(active);
}

template <class T>
void SetActive(const host::Handle<T>& handle, bool active) {
    if (handle) handle->GetGameObject().SetActive(active);
}

// The four icon children of a row button: lit ("Image", "ImageOn") or dark ("ImageDark",
// "ImageOff").
void ShowLit(const host::Handle<host::Button>& button, bool lit) {
    if (!button) return;
    host::GameObject& object = button->GetGameObject();
    SetChildActive(object, "Image", lit);
    SetChildActive(object, "ImageOn", lit);
    SetChildActive(object, "ImageDark", !lit);
    SetChildActive(object, "ImageOff", !lit);
}

// A rectangle's height set through its size delta, whatever its anchors span.
void SetHeight(host::RectTransform& rect, float height) {
    // With stretched anchors the delta is not the height. For a delta of -10, a measured height of
    // 90 and a wanted 120, the delta becomes -10 + 30 = 20.
    rect.SetSizeDelta({rect.SizeDelta().x, rect.SizeDelta().y + (height - rect.Size().y)});
}

std::shared_ptr<host::Tween> HeightTween(host::RectTransform& rect, float height, float seconds) {
    // The lambdas hold a handle and not the reference, so a tween that outlives its rectangle
    // reads 0 and writes nothing.
    host::Handle<host::RectTransform> target(&rect);
    return host::MakeTween<float>([target] { return target ? target->Size().y : 0.0f; },
                                  [target](const float& value) {
                                      if (target) SetHeight(*target, value);
                                  },
                                  height, seconds);
}

// showChat names each line by its running number. A name that is not wholly a number, or is too
// large for the type, gives 0, so the following line starts again at 1: "41" gives 41, "41a" gives
// 0.
std::int64_t LineNumber(const host::GameObject& line) {
    const std::string& name = line.Name();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    return error == std::errc() && end == name.data() + name.size() ? value : 0;
}

// `linkless`, when given, is the output with its link tags taken out (as the line's pictures found
// it): the first two steps of the original string.
float GlyphWidth(const std::string& output, float fontSize, const std::string* linkless = nullptr) {
    // The fraction of the font size is dropped once here, so text and emotions are measured at the
    // same whole size.
    const auto size = static_cast<std::int32_t>(fontSize);
    const std::string original =
        linkless ? StringUtil::filterOutRegex(
                       StringUtil::filterOutRegex(
                           StringUtil::filterOutRegex(*linkless, StringUtil::REGEX_COLOR_PREFFIX),
                           StringUtil::REGEX_COLOR_SUFFIX),
                       StringUtil::REGEX_EMOTION)
                 : StringUtil::buildOriginalString(output);
    // Emotion tags are taken out of the string measured as text; their width is added from the
    // untouched output.
    return StringUtil::calTextWidth(original, "", size, 0) +
           StringUtil::calEmotoinLength(output, static_cast<float>(size));
}

}  // namespace

void MainUIChatBarView::Bind() {
    // The methods that need the widgets call Bind themselves, so whichever runs first does the
    // lookup. The work must not be repeated: the resting sizes and positions noted below would
    // then be taken from a bar that may be expanded.
    if (!bound_.First()) return;
    host::GameObject& root = GetGameObject();
    centerBottom = &root;
    txtChatTemplate = host::Resources::Instance().LoadTemplate(kTxtChatPath);
    if (!txtChatTemplate) host::Log::Error(std::string("chat bar: no line template ") + kTxtChatPath);
    voiceTemplate = host::Resources::Instance().LoadTemplate(kVoicePath);

    chatBG = At<host::RectTransform>(root, "BtnChat/BG");
    chatMask = At<host::RectTransform>(root, "BtnChat");
    btnChatExpand = At<host::Button>(root, "BtnExpand");
    btnChatOpen = At<host::Button>(root, "Scroll View");
    speaker1 = PressTriggerAt(root, "BtnSpeaker1");
    speaker2 = PressTriggerAt(root, "BtnSpeaker2");
    speaker3 = PressTriggerAt(root, "BtnSpeaker3");
    btnSocial = At<host::Button>(root, "Scroll View/BG/BtnSocial");
    btnAutoAttack = At<host::Button>(root, "Scroll View/BG/BtnAutoAttack");
    btnGuild = At<host::Button>(root, "Scroll View/BG/BtnGuild");
    viewportBG = root.FindChild("Scroll View/BG");
    btnAnswerQuestion = At<host::Button>(root, "Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion");
    scrrChat = At<host::ScrollRect>(root, "Scroll View");
    btnTakePhoto = At<host::Button>(root, "Scroll View/BG/BtnTakePhoto");
    btnTeamHelp = At<host::Button>(root, "Scroll View/BG/BtnAutoTeamHelp");
    btnUnReadText = At<host::Button>(root, "BtnChat/BG");
    btnRevive = At<host::Button>(root, "Scroll View/BG/BtnRevive");
    btnBot = At<host::Button>(root, "Scroll View/BG/BtnBot");
    btnBulletScreen = At<host::Button>(root, "Scroll View/BG/BtnBulletScreen");
    btnDemonstration = At<host::Button>(root, "Scroll View/BG/BtnDemonstration");
    gb_arenaEvent = root.FindChild("ArenaEvent");
    txtArenaEvent = At<host::Text>(root, "ArenaEvent/Text");
    btnCashCarrier = At<host::Button>(root, "Scroll View/BG/BtnCashCarrier");
    btnRedEnvelopeTip = At<host::Button>(root, "Scroll View/BG/BtnRedEnvelopeTip/Button");
    activityGroupView = root.FindChild("Scroll View/BG/ActivityGroup");
    btnMail = At<host::Button>(root, "BtnMail");
    viewport_ = At<host::RectTransform>(root, "Scroll View/Viewport");
    content_ = root.FindChild("Scroll View/Viewport/Content");

    // These are the resting values showChatExpand works from. They are read before anything has
    // been tweened, and expanding adds expandValue to them instead of to the current state.
    if (btnChatExpand) {
        const glm::vec3 at = btnChatExpand->GetGameObject().GetTransform().LocalPosition();
        vecChatExpand = {at.x, at.y};
    }
    if (viewportBG) {
        if (const auto* rect = viewportBG->GetComponent<host::RectTransform>())
            viewportBGMinHeight = rect->Size().y;
    }
    // Despite its name this is the viewport's height, not that of the chatMask object.
    // setChatBGHeight also uses it as the height the lines must fill.
    if (viewport_) chatMaskHeightMin = viewport_->Size().y;
    if (btnGuild) guildBtnPos = btnGuild->GetGameObject().GetTransform().LocalPosition();
    if (content_) {
        auto& fitter = content_->GetOrAddComponent<host::ContentSizeFitter>();
        fitter.verticalFit = host::ContentSizeFitter::FitMode::PreferredSize;
    }
    if (scrrChat) {
        scrrChat->horizontal = false;
        if (content_) scrrChat->content = content_->GetComponent<host::RectTransform>();
        scrrChat->viewport = viewport_;
        // The listener is kept by the scroll view, so it holds a handle to this view and does
        // nothing once the view is gone.
        host::Handle<MainUIChatBarView> self(this);
        scrrChat->onValueChanged.AddListener([self](glm::vec2 position) {
            if (self) self->onScrrDragCallBack(position);
        });
    }
}

host::GameObject* MainUIChatBarView::Content() {
    Bind();
    return content_.Get();
}

void MainUIChatBarView::addChat(const ChatVO& vo) {
    Bind();
    // The culling at the end covers the lines shown: the scroll's own culling while a line is
    // shown would walk every line once more for the answer the last walk gives.
    struct Adding {
        // The destructor puts back the earlier value, not plain false, so an addChat nested inside
        // another leaves the flag set for the outer one.
        bool& flag;
        bool was;
        ~Adding() { flag = was; }
    } adding{addingChat_, addingChat_};
    addingChat_ = true;
    // The message joins the back of the queue even when it can be shown at once. The front is what
    // gets shown, so arrival order holds if older messages are still waiting.
    chatPool.push_back(vo);
    if (isStopAddChat) {
        SetActive(chatBG, true);
        if (chatBG) {
            if (auto* count = At<host::Text>(chatBG->GetGameObject(), "Text"))
                count->text = "未读消息" + std::to_string(chatPool.size()) + "条";
        }
    } else {
        // The message leaves the queue before it is shown, because showing a line moves the
        // scroll, and the scroll's callback may drain this same queue.
        const ChatVO oldest = std::move(chatPool.front());
        chatPool.pop_front();
        showChat(oldest);
        SetActive(chatBG, false);
    }
    if (content_) hideUnSeenItem(*content_);
}

std::string MainUIChatBarView::buildChatInMainUI(const ChatVO& po) const { return ChatBarText::Build(po); }

void MainUIChatBarView::showChat(const ChatVO& po) {
    Bind();
    // A message that reaches this point without a content object or template is dropped, since the
    // callers have already taken it off the queue.
    if (!content_ || !txtChatTemplate) return;
    host::GameObject& content = *content_;
    const std::int64_t last =
        content.ChildCount() >= 1 ? LineNumber(content.GetChild(content.ChildCount() - 1)) : 0;
    LineParts parts;
    const bool reused = ReuseOldestLine(parts);
    if (!reused) {
        // Made without a parent, so the line is filled and sized before it joins the content and
        // counts as a child.
        host::GameObject& made = txtChatTemplate->Instantiate(nullptr);
        parts = LineParts{&made,
                          made.GetComponent<host::RectTransform>(),
                          nullptr,
                          made.GetComponent<TextPic>(),
                          made.GetComponent<TextHref>(),
                          made.GetComponent<host::LayoutElement>()};
        parts.label = parts.pic ? parts.pic->TextComponent() : nullptr;
        // Must come before the line is changed below, because what is noted here is what a reused
        // line is reset to.
        NoteFreshLine(parts);
    }
    host::GameObject& line = *parts.object;
    line.SetName(std::to_string(last + 1));

    if (po.channelId == ChatType::CHAT_TYPE_CHANNEL_RECRUIT) {
        // A reused line gets the template's value back in ReuseOldestLine, so this mark does not
        // stay on for a message of another channel.
        if (parts.href) parts.href->source = 2;
    }
    TextPic* pic = parts.pic;
    host::Text* label = parts.label;
    if (pic && label) {
        pic->SetText(buildChatInMainUI(po));
        host::Handle<MainUIChatBarView> self(this);
        // A reused line still carries the listener of its last message; without this, one click
        // would raise the event twice.
        pic->onTextClick.RemoveAllListeners();
        pic->onTextClick.AddListener([self] {
            if (self) self->onChatTextClickEvent.Invoke();
        });

        // Read back from the label after SetText, so the measuring below works on the text the
        // label holds and not on the string passed in.
        const std::string& output = label->text;
        auto* element = parts.element;
        float height = 0;
        if (StringUtil::containBigEmotion(output)) {
            // A line with a big emotion takes a fixed height, whatever the length of its text.
            height = 100;
            label->alignment = host::Text::Alignment::LowerLeft;
        } else {
            const float minHeight = element ? std::max(element->minHeight, 0.0f) : 0.0f;
            const float minWidth = element ? element->minWidth : 0.0f;
            // Counts the rows beyond the first. With a minimum of 400 by 23 and text 900 wide, 900
            // / 400 truncates to 2, giving 23 + 2 * 23 = 69. Without a positive minimum width the
            // line stays one row high.
            const float rows =
                minWidth > 0
                    ? std::trunc(GlyphWidth(output, label->fontSize, pic->LinklessTextOf(output)) / minWidth)
                    : 0.0f;
            height = minHeight + rows * minHeight;
        }
        if (element) element->preferredHeight = height;
        // The preferred height serves the layout when it runs; the size delta is needed as well
        // because StackLine reads the rectangle without running the layout.
        if (auto* rect = parts.rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
    line.SetParent(&content, false);
    // The height must be final by now: StackLine adds it to the running total and places the line
    // from it.
    StackLine(parts);
    // A reused line leaves the child count as it was, so only a new one can push the bar over its
    // limit.
    if (!reused) keepChatInRange();
    // Tells setChatBGHeight that the content already has its new size, so it can skip the full
    // Restack.
    stackingLine_ = true;
    setChatBGHeight(true);
    stackingLine_ = false;
}

// Removes one line at most, which is enough because it runs after each new line.
void MainUIChatBarView::keepChatInRange() {
    if (!content_ || content_->ChildCount() <= kMaxLines) return;
    host::GameObject& oldest = content_->GetChild(0);
    float block = 0;
    const auto* layout = content_->GetComponent<host::VerticalLayoutGroup>();
    const auto* content = content_->GetComponent<host::RectTransform>();
    const auto* rect = oldest.GetComponent<host::RectTransform>();
    const bool stacked = stackKnown_ && oldest.ActiveSelf() && layout && content && rect;
    // What the oldest line takes out of the stack is its height plus one spacing. It is measured
    // while the line is still active and inside the content.
    if (stacked) block = rect->SizeIn(content->Size()).y + layout->Spacing();
    oldest.SetActive(false);
    // Detached first, so the child count drops now and does not depend on when the destruction
    // takes place.
    oldest.SetParent(nullptr);
    host::Engine::Destroy(oldest);
    if (stacked) {
        UnstackOldest(block);
    } else {
        // The totals still include a line that has gone, so the next StackLine has to go through
        // Restack.
        stackKnown_ = false;
    }
}

// Keeps the found component between calls and looks it up again once it is gone or about to be
// destroyed. content_ is used without a test, so callers must have checked it.
host::RectTransform* MainUIChatBarView::ContentRect() {
    if (!contentRect_ || contentRect_->IsDestroyRequested())
        contentRect_ = content_->GetComponent<host::RectTransform>();
    return contentRect_.Get();
}

host::VerticalLayoutGroup* MainUIChatBarView::ContentLayout() {
    if (!contentLayout_ || contentLayout_->IsDestroyRequested())
        contentLayout_ = content_->GetComponent<host::VerticalLayoutGroup>();
    return contentLayout_.Get();
}

// Notes the untouched look of the first line that has all three widgets, and later calls change
// nothing. If the template lacks one of them, nothing is noted and lines are not reused.
void MainUIChatBarView::NoteFreshLine(const LineParts& parts) {
    if (freshLineNoted_ || !parts.label || !parts.href || !parts.rect) return;
    freshLineNoted_ = true;
    freshAlignment_ = static_cast<int>(parts.label->alignment);
    freshSource_ = parts.href->source;
    freshSize_ = parts.rect->SizeDelta();
}

// The widgets noted when the line was stacked stand for the lookups while none of them was
// destroyed (a handle to a destroyed one reads as none).
bool MainUIChatBarView::ReuseOldestLine(LineParts& parts) {
    // Only a full bar of lines stacked as they came, whose oldest is a line like the one a new
    // line would be: anything else takes the way of a new line and a destroyed one.
    if (!freshLineNoted_ || !stackKnown_ || content_->ChildCount() != kMaxLines || stacked_.empty())
        return false;
    host::GameObject& oldest = content_->GetChild(0);
    const StackedLine& noted = stacked_.front();
    // The noted entry must be the very object that is now the first child; a reordered or replaced
    // child fails here and a new line is made.
    if (noted.object != &oldest || oldest.IsDestroyRequested() || !oldest.ActiveSelf()) return false;
    const auto* layout = ContentLayout();
    const auto* content = ContentRect();
    // The checks below can still refuse after this is filled in. showChat overwrites the whole
    // struct in that case.
    parts = LineParts{&oldest,         noted.rect.Get(), noted.label.Get(),
                      noted.pic.Get(), noted.href.Get(), noted.element.Get()};
    if (!layout || !content || !parts.rect || !parts.label || !parts.pic || !parts.href || !parts.element)
        return false;
    // The last checks come before the first change, so a refusal leaves the line and the totals as
    // they were.
    for (const host::Component* part : std::initializer_list<const host::Component*>{
             parts.rect, parts.label, parts.pic, parts.href, parts.element}) {
        if (part->IsDestroyRequested()) return false;
    }
    if (parts.pic->TextComponent() != parts.label) return false;
    // What the line dropping out would have left: the others one place up.
    UnstackOldest(parts.rect->SizeIn(content->Size()).y + layout->Spacing());
    // The line is now the last child and no longer counted, the same state a new line is in when
    // StackLine receives it.
    oldest.SetAsLastSibling();
    // Back to what the template gives the fields the bar sets on a line, or that the culling
    // turned off. The pictures are placed within the line's rectangle as the template sizes it,
    // before the line takes its own height.
    parts.rect->SetSizeDelta(freshSize_);
    parts.label->alignment = static_cast<host::Text::Alignment>(freshAlignment_);
    // The oldest line is often scrolled out of the window, where hideUnSeenItem has turned its
    // label off.
    parts.label->SetEnabled(true);
    parts.href->source = freshSource_;
    return true;
}

// Expects the line to be the content's last child and not yet counted, so the children number one
// more than stackedLines_. It places only this line, which spares a layout run over the whole bar
// for each message.
void MainUIChatBarView::StackLine(const LineParts& parts) {
    host::GameObject& line = *parts.object;
    const auto* layout = ContentLayout();
    auto* content = ContentRect();
    auto* rect = parts.rect;
    // Lines that came or went some other way, or a line that is not laid out: the whole stack.
    if (!stackKnown_ || !layout || !content || !rect || !line.ActiveSelf() ||
        content_->ChildCount() != stackedLines_ + 1) {
        Restack();
        return;
    }
    const glm::vec2 size = rect->SizeIn(content->Size());
    // With a stack of 60 and a spacing of 5 the line starts at 65, and at 23 high it brings the
    // stack to 88. The first line has no spacing above it.
    const float top = stack_ + (stackedLines_ > 0 ? layout->Spacing() : 0);
    // The content is resized before the line is placed, because the box read next depends on the
    // new height. This also shifts the new line, but its position is set outright below.
    SizeStack(top + size.y, 0);
    // Placed as the layout places a child: its top-left corner `top` below the padding's top, set
    // across the padding box as the alignment says.
    const host::Rect box = content->LocalRect();
    const host::LayoutGroup::Insets& padding = layout->Padding();
    const float across = static_cast<float>(static_cast<int>(layout->ChildAlignment()) % 3) / 2;
    const float inner = box.size.x - padding.left - padding.right;
    const glm::vec2 corner(box.min.x + padding.left + (inner - size.x) * across,
                           box.max().y - padding.top - top);
    // The local position is that of the pivot, not the corner. For a corner at (0, 0), a size of
    // 300 by 23 and a central pivot it is (150, -11.5).
    const glm::vec2 at(corner.x + size.x * rect->Pivot().x, corner.y - size.y * (1 - rect->Pivot().y));
    host::Transform& transform = line.GetTransform();
    transform.SetLocalPosition(glm::vec3(at, transform.LocalPosition().z));
    ++stackedLines_;
    // The entry goes to the back, keeping stacked_ in the order of the children; reuse and culling
    // both rely on that order.
    stacked_.push_back(StackedLine{&line, rect, parts.label ? parts.label : line.GetComponent<host::Text>(),
                                   parts.pic, parts.href, parts.element});
}

// `block` is the oldest line's height plus one spacing. For lines of 23, 46 and 23 with a spacing
// of 5 the stack is 102; taking off 28 leaves 74, which is 46 + 5 + 23. With no line left the
// stack is simply 0, as a single line has no spacing to take off.
void MainUIChatBarView::UnstackOldest(float block) {
    --stackedLines_;
    if (!stacked_.empty()) stacked_.pop_front();
    SizeStack(stackedLines_ > 0 ? stack_ - block : 0, block);
}

// The content takes the stack's height as its fitter sizes it; every line moves by as much as the
// content's top edge moved, and up by `lift`.
void MainUIChatBarView::SizeStack(float stack, float lift) {
    auto* content = ContentRect();
    const auto* layout = ContentLayout();
    stack_ = stack;
    const float before = content->LocalRect().max().y;
    // stack_ holds only lines and the spacing between them; the padding is added here and not kept
    // in the total.
    const float height = stack + layout->Padding().top + layout->Padding().bottom;
    content->SetSizeDelta({content->SizeDelta().x, height});
    // Children are placed relative to the content's pivot. With the pivot at the top the edge
    // stays put and only `lift` counts; with a central pivot, growing by 28 moves the edge, and so
    // the lines, up by 14.
    const float shift = content->LocalRect().max().y - before + lift;
    // Spares the walk over the lines when neither the edge nor the lines have to move.
    if (shift == 0) return;
    for (std::size_t i = 0; i < content_->ChildCount(); ++i) {
        host::GameObject& line = content_->GetChild(i);
        // Inactive children are not part of the stack, so they keep their place.
        if (!line.ActiveSelf()) continue;
        host::Transform& transform = line.GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0, shift, 0));
    }
}

// The slow way, which does not rely on the running totals: it applies the real fitter and layout,
// then counts the lines afresh so that later ones can be stacked singly again.
void MainUIChatBarView::Restack() {
    // The fitter goes first, because the layout places the lines inside the height it sets.
    if (auto* fitter = content_->GetComponent<host::ContentSizeFitter>()) fitter->Apply();
    auto* layout = content_->GetComponent<host::VerticalLayoutGroup>();
    if (layout) layout->Apply();
    const auto* content = content_->GetComponent<host::RectTransform>();
    stackKnown_ = layout && content && content_->GetComponent<host::ContentSizeFitter>();
    stackedLines_ = 0;
    stack_ = 0;
    stacked_.clear();
    if (!stackKnown_) return;
    const glm::vec2 size = content->Size();
    for (std::size_t i = 0; i < content_->ChildCount(); ++i) {
        host::GameObject& line = content_->GetChild(i);
        auto* rect = line.GetComponent<host::RectTransform>();
        if (!line.ActiveSelf() || !rect) continue;
        // Must add up exactly as StackLine does, with spacing only between lines, or the next line
        // would be placed off the end of the stack.
        stack_ += rect->SizeIn(size).y + (stackedLines_ > 0 ? layout->Spacing() : 0);
        ++stackedLines_;
        auto* pic = line.GetComponent<TextPic>();
        stacked_.push_back(StackedLine{&line, rect, line.GetComponent<host::Text>(), pic,
                                       line.GetComponent<TextHref>(),
                                       line.GetComponent<host::LayoutElement>()});
    }
    // A child that is not a laid-out line leaves the count apart, so the next line restacks.
    if (stackedLines_ != content_->ChildCount()) stackKnown_ = false;
}

// Whole rows of the estimate width, plus one. A width of 404 gives one row, 23; 405 gives two, 46;
// 810 gives three, 69.
float MainUIChatBarView::EstimatedHeight(const std::string& output, float fontSize) {
    const auto width = static_cast<std::int64_t>(std::trunc(GlyphWidth(output, fontSize)));
    const std::int64_t rows = width / static_cast<std::int64_t>(kEstimateRowWidth);
    return kEstimateRowHeight * static_cast<float>(rows + 1);
}

// With isActive the heights are estimated from the text, otherwise they are read from the
// rectangles. Spacing is counted after the last line too, so the sum is one spacing more than the
// stack.
float MainUIChatBarView::calContentHeight(bool isActive) const {
    if (!content_) return 0;
    const auto* layout = content_->GetComponent<host::VerticalLayoutGroup>();
    const float spacing = layout ? layout->Spacing() : 0;
    float total = 0;
    for (std::size_t i = 0; i < content_->ChildCount(); ++i) {
        host::GameObject& line = content_->GetChild(i);
        float height = 0;
        if (isActive) {
            const auto* pic = line.GetComponent<TextPic>();
            const host::Text* label = pic ? pic->TextComponent() : nullptr;
            height = label ? EstimatedHeight(label->text, label->fontSize) : kEstimateRowHeight;
        } else if (const auto* rect = line.GetComponent<host::RectTransform>()) {
            height = rect->Size().y;
        }
        total += height + spacing;
    }
    return total;
}

void MainUIChatBarView::setChatBGHeight(bool isActive) {
    if (!content_) return;
    auto* layout = content_->GetComponent<host::VerticalLayoutGroup>();
    // Once bottom-aligned the lines stay so: the heights need not be measured again.
    constexpr auto kLowerLeft = host::VerticalLayoutGroup::Alignment::LowerLeft;
    bool aligned = false;
    // Until the lines are as tall as the window the layout keeps its own alignment; from then on
    // they are held to the bottom edge. The change is made once and not undone here when the
    // content shrinks.
    if (layout && layout->ChildAlignment() != kLowerLeft && calContentHeight(isActive) >= chatMaskHeightMin) {
        layout->SetChildAlignment(kLowerLeft);
        aligned = true;
    }
    // The layout runs in the frame; the scroll position needs the content's size now. A line just
    // stacked has it already, unless the alignment moved every line.
    if (!stackingLine_ || aligned) Restack();
    // A vertical position of 0 is the bottom, where the newest line is. onScrrDragCallBack reads
    // values above 0.2 as scrolled back.
    if (scrrChat) scrrChat->SetNormalizedPosition({0, 0});
}

// Waits 0.03 s and then takes the heights from the rectangles instead of estimating them. Both the
// callback and the link test the handle, as the view may be gone by then.
void MainUIChatBarView::setChatBGHeightDelay() {
    host::Handle<MainUIChatBarView> self(this);
    auto delay = std::make_shared<host::Sequence>();
    delay->AppendInterval(0.03f).AppendCallback([self] {
        if (self) self->setChatBGWhileInActive();
    });
    delay->SetLink([self] { return static_cast<bool>(self); });
    host::TweenManager::Instance().Start(delay);
}

void MainUIChatBarView::setChatBGWhileInActive() { setChatBGHeight(false); }

// Switches the clip off and on again, which leaves it enabled even if it was off before.
void MainUIChatBarView::resetChatMask() {
    Bind();
    if (!chatMask) return;
    if (auto* clip = chatMask->GetGameObject().GetComponent<host::RectMask2D>()) {
        clip->SetEnabled(false);
        clip->SetEnabled(true);
    }
}

void MainUIChatBarView::showChatExpand() {
    Bind();
    // Cleared at once in both directions and set only when the expansion has finished, so the
    // culling uses the smaller window while the bar is moving.
    isSpeakerExpanded = false;
    if (!chatMask) return;
    // The object's own name holds the state: "BtnChat" is collapsed, "Expanded" is open. Renaming
    // it anywhere else would break the toggle. Bind has already resolved the paths that start with
    // this name.
    const bool expand = chatMask->GetGameObject().Name() == "BtnChat";
    host::TweenManager& tweens = host::TweenManager::Instance();
    if (btnChatExpand) {
        host::Transform& button = btnChatExpand->GetGameObject().GetTransform();
        host::Handle<host::Button> target = btnChatExpand;
        const glm::vec3 angles = expand ? glm::vec3(0, 0, 0) : glm::vec3(0, 0, 180);
        tweens.Start(host::MakeTween<glm::vec3>(
            [target] {
                return target ? target->GetGameObject().GetTransform().LocalEulerAngles() : glm::vec3(0);
            },
            [target](const glm::vec3& value) {
                if (target) target->GetGameObject().GetTransform().SetLocalEulerAngles(value);
            },
            angles, kExpandSeconds));
        // Targets are worked out from the resting values and not from the current place, so
        // tapping during a tween does not make the button drift.
        const glm::vec2 to = expand ? vecChatExpand + expandValue : vecChatExpand;
        tweens.Start(
            host::Tweens::LocalMove(button, glm::vec3(to, button.LocalPosition().z), kExpandSeconds));
    }
    if (viewport_)
        tweens.Start(
            HeightTween(*viewport_, chatMaskHeightMin + (expand ? expandValue.y : 0), kExpandSeconds));
    auto* bgRect = viewportBG ? viewportBG->GetComponent<host::RectTransform>() : nullptr;
    std::shared_ptr<host::Tween> bgTween;
    if (bgRect)
        bgTween = HeightTween(*bgRect, viewportBGMinHeight + (expand ? expandValue.y : 0), kExpandSeconds);
    if (expand) {
        // Renamed at the start of the tween, so a tap before it ends already counts as a collapse.
        chatMask->GetGameObject().SetName("Expanded");
        host::Handle<MainUIChatBarView> self(this);
        const auto arrived = [self] {
            if (!self) return;
            SetActive(self->speaker3, true);
            self->isSpeakerExpanded = true;
        };
        if (bgTween) {
            bgTween->OnComplete(arrived);
        } else {
            // Without a background there is no tween to wait for, so the end state is set straight
            // away.
            arrived();
        }
    } else {
        SetActive(speaker3, false);
        chatMask->GetGameObject().SetName("BtnChat");
    }
    // Started last, once the completion callback is attached.
    if (bgTween) tweens.Start(bgTween);
}

void MainUIChatBarView::onScrrDragCallBack(glm::vec2 position) {
    // At 0.5 new messages are held back; at exactly 0.2 the bar still counts as being at the
    // bottom and the queue is shown.
    if (position.y > 0.2f && content_ && content_->ChildCount() >= 1) {
        isStopAddChat = true;
        // The unread button appears only if something is waiting; scrolling back with an empty
        // queue leaves it hidden.
        SetActive(chatBG, !chatPool.empty());
    } else {
        isStopAddChat = false;
        showLeftChat();
    }
    // While a message is being added the culling is left to addChat, which does it once at the
    // end.
    if (content_ && !addingChat_) hideUnSeenItem(*content_);
}

void MainUIChatBarView::showLeftChat() {
    while (!chatPool.empty()) {
        // Taken out before showChat, since moving the scroll there may call this method again. The
        // nested call then finds only later messages, and the current line is already stacked, so
        // the order holds.
        const ChatVO oldest = std::move(chatPool.front());
        chatPool.pop_front();
        showChat(oldest);
    }
    SetActive(chatBG, false);
}

void MainUIChatBarView::setdHornState(bool, host::GameObject*) {}

void MainUIChatBarView::hideUnSeenItem(host::GameObject& parent) {
    const float window = isSpeakerExpanded ? 200.0f : 160.0f;
    // The lines' offset from the bottom of the window: 0 with the newest line at the bottom,
    // negative as the player scrolls back (the content hangs from the top of the viewport).
    float y = 0;
    const auto* content = parent.GetComponent<host::RectTransform>();
    const glm::vec2 contentSize = content ? content->Size() : glm::vec2(0, 0);
    if (content) {
        // The part of the content that does not fit. With content 500 high in a viewport of 160 it
        // is 340; an anchored position of 340 then gives y = 0, and 300 gives y = -40.
        const float overflow = std::max(0.0f, contentSize.y - (viewport_ ? viewport_->Size().y : 0.0f));
        y = content->AnchoredPosition().y - overflow;
    }
    const bool stacked = StackedAsChildren(parent);
    float s = 0;
    // Walks from the newest line to the oldest, so `s` is the distance from the content's bottom
    // to the top of the current line. The test before the decrement keeps the unsigned index from
    // wrapping.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) {
        host::GameObject& line = parent.GetChild(i);
        const host::RectTransform* rect = stacked ? stacked_[i].rect.Get() : nullptr;
        if (!rect) rect = line.GetComponent<host::RectTransform>();
        // Measured within the content's size, taken once: a line's own measure walks up to the
        // canvas.
        const float height = !rect ? 0.0f : content ? rect->SizeIn(contentSize).y : rect->Size().y;
        s += height + kLineGap;
        host::Text* label = stacked ? stacked_[i].label.Get() : nullptr;
        if (!label) label = line.GetComponent<host::Text>();
        if (!label) continue;
        // A line is judged by its top edge. With y = -40, a window of 160 and lines of 23 plus 5,
        // the first ends at -12 and is hidden, the second to seventh (16 to 156) show, and the
        // eighth at 184 is hidden. Only the label is disabled: an inactive object would drop out
        // of the layout and break the totals.
        if (s + y > window || s + y < 0) {
            label->SetEnabled(false);
        } else if (!label->IsEnabled()) {
            label->SetEnabled(true);
        }
    }
}

// The noted widgets stand for the lookups while the lines are the content's children in order (a
// widget destroyed since reads as none and is looked up).
bool MainUIChatBarView::StackedAsChildren(const host::GameObject& parent) const {
    // The size must match before entries are compared by index. hideUnSeenItem relies on both
    // tests when it indexes stacked_ by child.
    if (&parent != content_.Get() || !stackKnown_ || stacked_.size() != parent.ChildCount()) return false;
    for (std::size_t i = 0; i < stacked_.size(); ++i)
        if (stacked_[i].object != &parent.GetChild(i)) return false;
    return true;
}

void MainUIChatBarView::UpdateAutoTeamHelpState() {
    Bind();
    TeamProxy* team = TeamProxy::Current();
    // Without a team the button is shown dark.
    ShowLit(btnTeamHelp, team && team->GetTeamSupportSVO().IsAuto == 1);
}

void MainUIChatBarView::showAutoAttack(bool value) {
    Bind();
    ShowLit(btnAutoAttack, value);
}

void MainUIChatBarView::showAnswerQuestion(std::int32_t leftSec) {
    Bind();
    if (!btnAnswerQuestion) return;
    host::GameObject& button = btnAnswerQuestion->GetGameObject();
    button.SetActive(true);
    host::Transform& transform = button.GetTransform();
    // Zero stands for "not noted yet". The resting place is noted once, because on a later call
    // the button may still be sliding and its current position would be wrong.
    if (localPos == glm::vec3(0)) localPos = transform.LocalPosition();
    const glm::vec3 from = localPos - glm::vec3(190, 0, 0);
    const glm::vec3 to = localPos;
    transform.SetLocalPosition(from);
    host::Handle<host::GameObject> target(&button);
    host::TweenManager& tweens = host::TweenManager::Instance();
    // Two hops of 10 units on the way back to the resting place.
    tweens.Start(host::MakeTween<float>(
        [] { return 0.0f; },
        [target, from, to](const float& p) {
            if (!target) return;
            // The absolute sine peaks at p = 0.25 and 0.75 and is back to 0 at 0.5 and 1, so the
            // button lands exactly on its resting place.
            const float hop = 10 * std::abs(std::sin(p * 2 * std::numbers::pi_v<float>));
            target->GetTransform().SetLocalPosition(from + (to - from) * p + glm::vec3(0, hop, 0));
        },
        1.0f, 0.5f));
    transform.SetLocalScale(glm::vec3(1));
    if (leftSec > 0) {
        auto punch = host::MakeTween<float>([] { return 0.0f; },
                                            [target](const float& p) {
                                                if (!target) return;
                                                // Half a sine wave, so the scale goes from 1 to 1.05
                                                // at the middle and back to 1, and the loops join
                                                // without a jump.
                                                const float swell =
                                                    0.05f * std::sin(p * std::numbers::pi_v<float>);
                                                target->GetTransform().SetLocalScale(glm::vec3(1 + swell));
                                            },
                                            1.0f, 1.0f);
        // The delay matches the half second of the slide, and each loop lasts one second, so the
        // pulse repeats once for each second left.
        punch->SetDelay(0.5f).SetLoops(leftSec).SetLink([target] { return static_cast<bool>(target); });
        tweens.Start(punch);
    }
    auto cd = GameCDMgr::getInstance().startCDTimer(GameCDMgr::answerQuestionAnimCD,
                                                    static_cast<float>(leftSec), 1);
    if (cd) {
        // Removed before it is added, so calling this again during a countdown does not leave two
        // listeners for this view.
        cd->removeTimeEndListener(this);
        cd->addTimeEndListener(this, [target](GameCD&) {
            if (target) target->SetActive(false);
        });
    }
}

void MainUIChatBarView::showRevive(bool value) {
    Bind();
    SetActive(btnRevive, value);
}

void MainUIChatBarView::showBot(bool bot, bool bullet) {
    Bind();
    SetActive(btnBot, bot);
    SetActive(btnBulletScreen, bullet);
}

void MainUIChatBarView::showBotLeftTime(bool bot, std::int32_t left, std::int32_t total) {
    Bind();
    if (!btnBot) return;
    // With `bot` set, 3 of 10 reads "3/10"; otherwise the button goes back to its fixed caption.
    if (auto* text = At<host::Text>(btnBot->GetGameObject(), "Text"))
        text->text = bot ? std::to_string(left) + "/" + std::to_string(total) : "情义酒";
}

// The order is a contract with btnEnum: showBtnsInPos compares the array index with the enum's
// value, so the two have to change together.
std::array<host::Handle<host::Button>, 5> MainUIChatBarView::RowButtons() const {
    return {btnSocial, btnTakePhoto, btnAutoAttack, btnGuild, btnTeamHelp};
}

void MainUIChatBarView::showBtnsInPos(btnEnum index, bool value) {
    Bind();
    const auto row = RowButtons();
    int slot = 0;
    // Only the last three buttons are placed. An index of 0 or 1 switches nothing here, though the
    // three are still laid out again.
    for (int i = 2; i <= 4; ++i) {
        const host::Handle<host::Button>& button = row[static_cast<std::size_t>(i)];
        if (!button) continue;
        host::GameObject& object = button->GetGameObject();
        bool placed = false;
        if (i == static_cast<int>(index)) {
            object.SetActive(value);
            placed = value;
        } else {
            // The other buttons keep their state and are asked only whether they take up a slot.
            placed = object.ActiveSelf();
        }
        if (!placed) continue;
        // Slots 0, 1 and 2 land at x = -7, 78 and 163. A hidden button uses no slot, so those
        // after it close the gap.
        const float x = 85.0f * static_cast<float>(slot + 2) - 177.0f;
        const float z = object.GetTransform().LocalPosition().z;
        object.GetTransform().SetLocalPosition({x, 18, z});
        ++slot;
    }
}

void MainUIChatBarView::setDemonstrationBtn(bool value) {
    Bind();
    SetActive(btnDemonstration, value);
}

void MainUIChatBarView::showCashCarrier(bool value) {
    Bind();
    SetActive(btnCashCarrier, value);
}

void MainUIChatBarView::showRedEnvelopeBtn(std::int32_t num) {
    Bind();
    if (!btnRedEnvelopeTip) return;
    // The button sits inside the notice that holds the red point as well, so the parent is what
    // gets shown and hidden.
    host::GameObject* notice = btnRedEnvelopeTip->GetGameObject().Parent();
    if (!notice) return;
    if (num < 1) {
        // Stops the shaking before the notice is hidden; the two tweens are kept and would
        // otherwise stay running.
        showRedPacketAnim(false);
        notice->SetActive(false);
        return;
    }
    showRedPacketAnim(true);
    notice->SetActive(true);
    if (auto* count = At<host::Text>(*notice, "RedPoint/Text")) count->text = std::to_string(num);
}

void MainUIChatBarView::showRedPacketAnim(bool start) {
    Bind();
    if (!btnRedEnvelopeTip) return;
    host::GameObject* notice = btnRedEnvelopeTip->GetGameObject().Parent();
    if (!notice) return;
    // Scale and position go back to rest first. The position tween built below takes its centre
    // from here, and a stop leaves the notice at rest instead of halfway through a shake.
    notice->GetTransform().SetLocalScale(glm::vec3(1));
    if (auto* rect = notice->GetComponent<host::RectTransform>()) rect->SetAnchoredPosition({154, 186});
    host::Handle<host::GameObject> target(notice);
    const auto alive = [target] { return static_cast<bool>(target); };
    // Each tween is built once and kept; later calls only restart or pause it.
    if (!shakeScale) {
        // A shake of 20 vibrations in 1 s, then a 3 s rest, back and forth for ever.
        auto shake = std::make_shared<host::Sequence>();
        shake
            ->Append(host::MakeTween<float>(
                [] { return 0.0f; },
                [target](const float& p) {
                    if (target)
                        target->GetTransform().SetLocalScale(
                            glm::vec3(1 + 0.01f * std::sin(p * 40 * std::numbers::pi_v<float>)));
                },
                1.0f, 1.0f))
            .AppendInterval(3);
        // Auto-kill is off because the tween has to last for later restarts, and the link ties it
        // to the notice.
        shake->SetDelay(0.05f).SetLoops(-1, host::LoopType::Yoyo).SetAutoKill(false).SetLink(alive);
        shakeScale = host::TweenManager::Instance().Start(shake);
        shakeScale.Restart();
        // Left paused after being built, so a first call with `start` false shows no movement.
        shakeScale.Pause();
    }
    if (!shakePos) {
        // The centre is captured by value, so each shake swings up to 2 units either side of the
        // same point and cannot creep away from it.
        const glm::vec3 rest = notice->GetTransform().LocalPosition();
        auto shake = std::make_shared<host::Sequence>();
        shake->Append(host::MakeTween<float>(
            [] { return 0.0f; },
            [target, rest](const float& p) {
                if (target)
                    target->GetTransform().SetLocalPosition(
                        rest + glm::vec3(2 * std::sin(p * 40 * std::numbers::pi_v<float>), 0, 0));
            },
            1.0f, 1.0f));
        shake->SetDelay(0.05f).SetLoops(-1, host::LoopType::Yoyo).SetAutoKill(false).SetLink(alive);
        shake->AppendInterval(3);
        shakePos = host::TweenManager::Instance().Start(shake);
        shakePos.Restart();
        shakePos.Pause();
    }
    if (start) {
        shakeScale.Restart();
        shakePos.Restart();
    } else {
        shakeScale.Pause();
        shakePos.Pause();
    }
}

void MainUIChatBarView::showBtnMail(bool value) {
    Bind();
    SetActive(btnMail, value);
}

void MainUIChatBarView::showBtnMailRedpoint(bool value) {
    Bind();
    if (btnMail) SetChildActive(btnMail->GetGameObject(), "RedPoint", value);
}

void MainUIChatBarView::showArenaEvent(const std::string& text) {
    Bind();
    if (!gb_arenaEvent) return;
    gb_arenaEvent->SetActive(true);
    if (txtArenaEvent) txtArenaEvent->text = text;
    host::Handle<host::GameObject> banner = gb_arenaEvent;
    // The timer holds a handle to the banner and not to this view, so it does nothing if the
    // banner has gone when the 6 seconds are up.
    EasyTimer::Start(6, [banner] {
        if (banner) banner->SetActive(false);
    });
}
