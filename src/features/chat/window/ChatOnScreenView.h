#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"

namespace host {
class Template;
}
class ChatOnScreenItemView;

// Team lines floating over the world like bullet comments, on up to 30 rows: each round of 30
// texts uses every row once, in random order, and a text on a busy row follows the last one with
// a gap.
class ChatOnScreenView : public BaseUIView {
public:
    static constexpr const char* kAssetName = "ChatOnScreenTemplate";
    static constexpr const char* kItemPath = "UI/Chat/ChatOnScreen/ChatOnScreeItemTemplate";
    static constexpr float kGap = 50;

    std::deque<std::string> queChatOnScreen;
    std::int32_t line = 30;
    std::vector<std::int32_t> listY;
    std::vector<std::int32_t> randOutListY;
    std::map<std::int32_t, std::vector<host::Handle<ChatOnScreenItemView>>> dicQueue;

    void addChat(const std::string& text);
    // The items floating now.
    std::size_t ItemCount() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Place();
    void OnMoveOut(ChatOnScreenItemView& item);
    float Measure(const std::string& text) const;

    std::shared_ptr<const host::Template> item_;
};
