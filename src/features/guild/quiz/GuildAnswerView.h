#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "features/guild/quiz/GuildAnswerVO.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace host

// The guild quiz panel inside the chat window: the step's text, the answering count-down and the
// best players of a revealed question. Transparency, not visibility, hides it, so a count-down
// goes on while the panel is transparent.
class GuildAnswerView : public DeclaredCell<GuildAnswerView> {
public:
    using voidDelegate = std::function<void()>;

    host::Handle<host::Text> txtContent;
    host::Handle<host::Image> slider;
    host::Handle<host::Text> txtTime;
    host::Handle<host::Text> txtReveal;
    host::Handle<host::GameObject> tranCount;
    host::Handle<host::GameObject> tranReveal;
    host::Handle<host::CanvasGroup> cg;
    float countTime = 0;
    voidDelegate countTimeEnd;
    Guild_Answer_State state = Guild_Answer_State::None;

    // The panel on the object, found or attached, its parts bound.
    static GuildAnswerView& On(host::GameObject& panel);

    static auto Widgets() {
        return std::array{
            Widget<&GuildAnswerView::txtContent>("BG/Content/TxtContent"),
            Widget<&GuildAnswerView::slider>("BG/CountTime/SliderOutLine/Image"),
            Widget<&GuildAnswerView::txtTime>("BG/CountTime/TxtTime"),
            Widget<&GuildAnswerView::txtReveal>("BG/Reveal/BG/TxtContent"),
            ObjectAt<&GuildAnswerView::tranCount>("BG/CountTime"),
            ObjectAt<&GuildAnswerView::tranReveal>("BG/Reveal"),
            Widget<&GuildAnswerView::cg>(""),
        };
    }
    // A part the layout lacks is a bare object, as the chat window's rows built in code are.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path);

    void Awake() override;
    void OnEnable() override;

    void showView(const GuildAnswerVO& vo);
    void setTransparent(bool value);
    void setWaiting(const GuildAnswerVO& vo);
    void setAnswering(const GuildAnswerVO& vo);
    void setRevealing(const GuildAnswerVO& vo);
    void showPlayer(const std::string& str);
    void setTranByState(Guild_Answer_State value);
    void startTimeCount();

private:
    void DrawCount();
    host::Task CountDown();

    host::Coroutine counting_;
};
