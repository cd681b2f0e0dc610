#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "util/timer/Timer.h"
#include "world/headbar/CharacterInfoBar.h"

// The lines said in the chat bubbles of watched head bars. Each line said is a new bubble timer
// on a bar; the bars are read whenever the test reads the lines (and after each frame's Update
// where the fixture polls them, so that lines shown and gone between two reads count too).
class SaidLines {
public:
    struct Said {
        std::string line;
        float seconds;
        float headOffset;
    };

    void Watch(CharacterInfoBar& bar) { bars_.push_back({&bar, {}}); }
    void Poll() {
        for (Watched& w : bars_) {
            CharacterInfoBar* bar = w.bar.Get();
            if (!bar || !bar->timer || w.last.lock() == bar->timer) continue;
            w.last = bar->timer;
            lines_.push_back(Read(*bar));
        }
    }
    std::size_t size() { return Poll(), lines_.size(); }
    bool empty() { return size() == 0; }
    const Said& operator[](std::size_t i) { return Poll(), lines_.at(i); }
    std::vector<Said>::const_iterator begin() { return Poll(), lines_.cbegin(); }
    std::vector<Said>::const_iterator end() { return lines_.cend(); }
    void clear() {
        Poll();
        lines_.clear();
    }

private:
    struct Watched {
        host::Handle<CharacterInfoBar> bar;
        std::weak_ptr<Timer> last;
    };
    // The bubble shows the line in the players' colour; it stands above the task symbol (15 px)
    // or the name line (5 px) by its own height, raised by the offset.
    static Said Read(CharacterInfoBar& bar) {
        std::string text = bar.txtChatMsg->text;
        const std::string open = "<color=#d1f4ff>", close = "</color>";
        if (text.starts_with(open) && text.ends_with(close))
            text = text.substr(open.size(), text.size() - open.size() - close.size());
        const bool symbol = bar.taskSymbolIocn->GetGameObject().ActiveSelf();
        const float anchor = symbol ? bar.taskSymbolIocn->GetTransform().LocalPosition().y
                                    : bar.txtName->GetTransform().LocalPosition().y;
        const float height =
            bar.chatMsgBg->GetGameObject().GetOrAddComponent<host::RectTransform>().SizeDelta().y;
        const float offset =
            bar.chatMsgBg->GetTransform().LocalPosition().y - anchor - height - (symbol ? 15.0f : 5.0f);
        return {text, bar.timer->delay, offset};
    }
    std::vector<Watched> bars_;
    std::vector<Said> lines_;
};
