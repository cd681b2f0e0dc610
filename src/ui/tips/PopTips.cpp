/*
 * Queues short tips and shows them as a rising stack under a node of the "System" object.
 * ShowPopTips and ShowItems just fill the queue; update, meant to run once per frame, releases a
 * tip through Show when its frame countdown is at zero, then places the live tips. Two fades act
 * on a tip's alpha: Poptip::Update lowers it by age, update by height. A tip is destroyed in
 * update once its alpha reaches zero, so without the pump faded tips would stay in the scene.
 */
#include "ui/tips/PopTips.h"

#include <cmath>

#include "base/singleton/TestReset.h"
#include "base/text/TextFormat.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RichText.h"
#include "ui/registration/UiViews.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTipsSeams.h"
#include "ui/view/UIViewLoader.h"
#include "util/cd/GameCDMgr.h"
#include "util/color/ColorUtil.h"

namespace {

constexpr std::int32_t kTipCoolDownKey = 29;
constexpr float kStartHeight = 80;
constexpr float kFadeStart = 250;
constexpr double kFadeDelay = 2.0;
constexpr double kFadeSeconds = 0.5;
// Where the item cell sits beside the text, and its size.
constexpr glm::vec3 kCellPosition{-220, 0, 0};
constexpr glm::vec3 kCellScale{0.5f, 0.5f, 1};

struct PopTipsState {
    std::vector<host::Handle<Poptip>> poptipList;
    std::deque<PoptipData> m_popList;
    std::int32_t m_popCD = 0;
    host::Handle<host::GameObject> m_parent;
    std::shared_ptr<const host::Template> m_template;
};

// A function-local static is built on first use, so callers do not depend on the order in which
// globals are initialised.
PopTipsState& TipsShown() {
    static PopTipsState state;
    return state;
}

// The 98 currencies and points from 100001 count in points, not pieces.
bool IsPoint(std::int32_t itemId) { return itemId >= 100001 && itemId < 100001 + 98; }

float TargetFrameRate() {
    host::Engine* engine = host::Engine::Current();
    const int rate = engine ? engine->TargetFrameRate() : -1;
    // A missing engine or a target of zero or less counts as 30 frames, which keeps the countdown
    // between tips above zero.
    return rate > 0 ? static_cast<float>(rate) : 30.0f;
}

}  // namespace

void Poptip::fastFade() {
    DeclareWidgets();
    cg->alpha -= 0.1f;
}

void Poptip::Update() {
    DeclareWidgets();
    age_ += host::Engine::Require().Time().deltaTime;
    if (age_ < kFadeDelay) return;
    // The starting alpha is taken once, on the first frame past the delay, so a tip already dimmed
    // does not jump back to full. From 0.4, at an age of 2.25 s, progress is 0.5 and the alpha
    // 0.2.
    if (fadeFrom_ < 0) fadeFrom_ = cg->alpha;
    const double progress = std::min(1.0, (age_ - kFadeDelay) / kFadeSeconds);
    cg->alpha = static_cast<float>(fadeFrom_ * (1.0 - progress));
}

void PopTips::ShowPopTips(const std::string& text) {
    PopTipsState& s = TipsShown();
    if (GameCDMgr::getInstance().getGameCD(kTipCoolDownKey)) return;
    if (s.m_popList.size() >= kMaxWaiting) return;
    // An item id of -1 marks a plain text; Show tells the two kinds of tip apart by it.
    s.m_popList.push_back({text, -1, -1});
}

void PopTips::ShowItems(std::int32_t itemId, std::int32_t amount) {
    PopTipsState& s = TipsShown();
    if (s.m_popList.size() >= kMaxWaiting) return;
    s.m_popList.push_back({std::string(), itemId, amount});
}

std::string PopTips::ItemText(std::int32_t itemId, std::int32_t amount) {
    // A gained item has no owned record to name it by: its name is the table row's.
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    const std::string name =
        row ? ColorUtil::GetColorStringByQualityBlack(row->name, row->quality) : std::to_string(itemId);
    // The two wordings differ in the counting word alone; {0} takes the amount and {1} the
    // coloured name or the bare id.
    return TextFormat::FormatPositional(IsPoint(itemId) ? "你获得了{0}点{1}" : "你获得了{0}个{1}",
                                        {std::to_string(amount), name});
}

void PopTips::Show(const PoptipData& data) {
    PopTipsState& s = TipsShown();
    // The node is made again when the old one has been destroyed, while a template already found
    // is kept. Without a "System" object the tip is lost, as update has already taken it off the
    // queue.
    if (!s.m_parent) {
        host::GameObject* system = host::GameObject::Find("System");
        if (!system) return;
        host::GameObject& node = host::GameObject::Create("PopTipsNode", system);
        node.GetTransform().SetLocalPosition({0, 0, 0});
        s.m_parent = &node;
        if (!s.m_template) {
            RegisterUiViews();
            s.m_template = UIViewLoader::FindTemplate(kTemplatePath);
        }
    }
    if (!s.m_template) return;
    host::GameObject& node = *s.m_parent;
    // Moves the node behind any siblings added since the previous tip.
    node.SetAsLastSibling();
    glm::vec3 at = node.GetTransform().LocalPosition();
    node.GetTransform().SetLocalPosition({at.x, at.y, 0});

    host::GameObject& object = s.m_template->Instantiate(&node);
    object.GetTransform().SetLocalPosition({0, kStartHeight, 0});
    Poptip& tip = object.GetOrAddComponent<Poptip>();
    tip.DeclareWidgets();
    if (data.itemId == -1) {
        tip.text->SetMarkup(host::Markup::Own(data.text));
    } else {
        tip.text->SetMarkup(host::Markup::Own(ItemText(data.itemId, data.itemNum)));
        host::GameObject* cell =
            IsPoint(data.itemId) ? nullptr : PopTipsSeams::Instance().createItemCell(data.itemId);
        // Parenting comes first, because the scale and position that follow are relative to the
        // tip. Points skip the seam and have no cell.
        if (cell) {
            cell->SetParent(&object, false);
            cell->GetTransform().SetLocalScale(kCellScale);
            cell->GetTransform().SetLocalPosition(kCellPosition);
        }
    }
    s.poptipList.push_back(&tip);
    // Said after the markup is set, since the line quotes the text as shown.
    host::UserLines::Say("tip: " + tip.text->ShownText());
}

void PopTips::update() {
    PopTipsState& s = TipsShown();
    if (s.m_popCD > 0) {
        --s.m_popCD;
    } else if (!s.m_popList.empty()) {
        // Copied before the pop, which destroys the queue's own entry.
        const PoptipData data = s.m_popList.front();
        s.m_popList.pop_front();
        Show(data);
        // The wait is counted in calls, not seconds: at 30 frames the value is 9, so nine calls
        // count down and the tenth releases the next tip.
        s.m_popCD = static_cast<std::int32_t>(std::nearbyint(TargetFrameRate() * 0.3f));
    }

    // Tips destroyed behind the pump's back (a screen clean-up clears the System layer) leave the
    // list here, so that they do not hold up the live tips above them.
    std::erase_if(s.poptipList, [](const host::Handle<Poptip>& tip) {
        return !tip || tip->GetGameObject().IsDestroyRequested();
    });

    const float dt = static_cast<float>(host::Engine::Require().Time().deltaTime);
    float newerHeight = 0;
    // The walk goes from newest to oldest because a tip's height depends on the newer one below
    // it. Going backwards also lets the loop erase entry i without disturbing the entries still to
    // come.
    for (std::size_t i = s.poptipList.size(); i-- > 0;) {
        Poptip& tip = *s.poptipList[i];
        tip.DeclareWidgets();
        host::Transform& transform = tip.GetTransform();
        glm::vec3 at = transform.LocalPosition();
        const bool newest = i + 1 == s.poptipList.size();
        if (newest && at.y > SPEED) {
            at.y = SPEED;
        } else {
            // SPEED is both the rise per second and the height where rising ends. From 80, at 30
            // frames a second, a tip gains 6 per frame and passes 180 on the 17th.
            if (at.y < SPEED) {
                at.y += SPEED * dt;
                transform.SetLocalPosition(at);
            }
            // Taken per frame, not per second: from an alpha of 1 a tip above 250 is gone on the
            // seventh frame.
            if (at.y > kFadeStart) tip.cg->alpha -= 0.15f;
        }
        // Keeps older tips at least GAP above the next newer one: with the newest at 180, the next
        // two sit at 234 or higher and 288 or higher, so the third is already in the height fade.
        if (!newest && at.y - newerHeight < GAP) {
            at.y = newerHeight + GAP;
            transform.SetLocalPosition(at);
        }
        newerHeight = at.y;
        if (tip.cg->alpha <= 0) {
            host::Engine::Destroy(tip.GetGameObject());
            s.poptipList.erase(s.poptipList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

const std::deque<PoptipData>& PopTips::waiting() { return TipsShown().m_popList; }

std::vector<Poptip*> PopTips::live() {
    std::vector<Poptip*> tips;
    for (const auto& tip : TipsShown().poptipList) tips.push_back(tip.Get());
    return tips;
}

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kPopTipsResetFiled = TestReset::File(&PopTips::ResetForTests);

void PopTips::ResetForTests() { TipsShown() = PopTipsState{}; }
