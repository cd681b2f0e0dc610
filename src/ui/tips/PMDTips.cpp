/*
 * Runs a marquee whose text lines are objects built at run time and moved a fixed step per frame.
 * ShowPopTips adds to the open marquee or opens one and adds the line when the view arrives.
 * AddLine names a line "0" and starts a timer that later renames it "1"; Update moves the lines
 * and destroys the front one when it has both arrived and been renamed. Line names and list order
 * thus carry the state between the two.
 */
#include "ui/tips/PMDTips.h"

#include "base/singleton/TestReset.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TweenManager.h"
#include "ui/registration/UiViews.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

host::Handle<PMDTips>& Instance() {
    static host::Handle<PMDTips> instance;
    return instance;
}

// A line's name is its state: "0" while its time runs, "1" once it may leave.
bool NameBelowOne(const host::GameObject& line) {
    // A name that is not a number yields no value and does not count as a running line.
    const std::optional<std::int32_t> state = StringUtil::TryParseInt(line.Name());
    return state && *state < 1;
}

}  // namespace

void PMDTips::ShowPopTips(const std::string& text) {
    if (text.empty()) return;
    if (PMDTips* open = Instance().Get()) {
        open->AddLine(text);
        return;
    }
    RegisterUiViews();
    // The text is captured by value because the callback may run after the caller's string is
    // gone.
    UIManager::ShowUIAsync(kPath, CanvasLayerOption::Overlay, false, false, false, [text](BaseUIView& view) {
        auto* marquee = dynamic_cast<PMDTips*>(&view);
        if (!marquee) return;
        Instance() = marquee;
        marquee->AddLine(text);
    });
}

PMDTips* PMDTips::PMDTipsScriptInstance() { return Instance().Get(); }

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kPMDTipsResetFiled = TestReset::File(&PMDTips::ResetForTests);

void PMDTips::ResetForTests() { Instance().Reset(); }

void PMDTips::AddLine(const std::string& text) {
    DeclareWidgets();
    // The template stays hidden; lines take just its sprite, colour and position.
    PmdtipsBgObj->GetGameObject().SetActive(false);
    // A copy of the line template: its backing and its text.
    host::GameObject& line = host::GameObject::Create("0", &GetGameObject());
    host::Image& backing = line.AddComponent<host::Image>();
    backing.sprite = PmdtipsBgObj->sprite;
    backing.color = PmdtipsBgObj->color;
    line.GetTransform().SetLocalPosition(PmdtipsBgObj->GetTransform().LocalPosition());
    host::GameObject& caption = host::GameObject::Create("Text", &line);
    caption.AddComponent<host::Text>().SetMarkup(host::Markup::Own(text));
    line.SetActive(true);
    listTips.push_back(&line);

    host::Handle<PMDTips> self(this);
    auto sequence = std::make_shared<host::Sequence>();
    sequence->AppendInterval(static_cast<float>(kLineSeconds));
    // The callback marks the first line still at "0", not a particular one. That works because the
    // intervals are equal: lines added at 0 s and 1 s are marked at 4 s and 5 s, in list order.
    sequence->AppendCallback([self] {
        if (!self) return;
        for (auto& tip : self->listTips) {
            if (tip && NameBelowOne(*tip)) {
                tip->SetName("1");
                return;
            }
        }
    });
    sequence->SetLink([self] { return static_cast<bool>(self); });
    host::TweenManager::Instance().Start(sequence);
}

void PMDTips::Update() {
    // Handles of destroyed lines must go first, since the loop dereferences every entry.
    std::erase_if(listTips, [](const host::Handle<host::GameObject>& tip) { return !tip; });
    bool removeFirst = false;
    for (std::size_t i = 0; i < listTips.size(); ++i) {
        host::Transform& transform = listTips[i]->GetTransform();
        glm::vec3 at = transform.Position();
        if (at.x < endPosX + kLineSpacing * static_cast<float>(i)) {
            at.x += kSpeed;
            transform.SetPosition(at);
        } else if (i == 0 && listTips[i]->Name() == "1") {
            removeFirst = true;
        }
    }
    // Removal waits until the loop is over because erasing shifts the indices that set the goals.
    if (removeFirst) {
        host::Engine::Destroy(*listTips.front());
        listTips.erase(listTips.begin());
    }
}
