#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "features/chat/envelope/RedEnvelopeVO.h"
#include "host/scene/Object.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;

namespace host {
class Button;
class Image;
class ScrollRect;
class Text;
class Toggle;
}  // namespace host

// One envelope of the list: its closed face while it can still be grabbed, its open face with
// the state once grabbed or empty. A cell of the list's pool: it draws whichever envelope the list
// binds to it.
class RedEnvelopeItemView : public DynamicInfinityItem {
public:
    static constexpr const char* kAtlas = "SpriteSheet/redpacket";
    static constexpr const char* kType = "RedEnvelopeItemView";

    std::int32_t id = 0;
    host::Handle<host::Button> btnTake;
    host::Handle<host::Image> tranClose;
    host::Handle<host::Text> txtCloseOwner;
    host::Handle<host::Image> Content;
    host::Handle<host::Text> txtCloseContent;
    host::Handle<host::Image> key;
    host::Handle<host::Image> tranOpen;
    host::Handle<host::Text> txtState;
    host::Handle<host::Text> txtContent;
    host::Handle<host::Text> txtOpenOwner;
    host::Handle<host::Button> btnDetail;
    host::Handle<host::Image> joint;

    // Builds the cell's widgets under its object where they are missing.
    void Build();
    void show(const RedEnvelopeVO& vo, bool needShowJoint);

protected:
    // The envelope at the bound place, its connector shown except at the start of a row of four.
    void OnRenderer() override;
};

// The list screen: the envelopes of one audience, newest first, four cells a row. The server may
// send any number of envelopes, so the list draws the rows in view only and reuses their cells as
// it scrolls.
class RedEnvelopeView : public DeclaredView<RedEnvelopeView> {
public:
    static constexpr const char* kAssetName = "RedEnvelopeTemplate";
    static constexpr const char* kCellPath = "UI/RedEnvelope/RedEnvelopeItemTemplate";
    static constexpr int kColumns = 4;
    static constexpr glm::vec2 kCellSize{170, 210};
    static constexpr glm::vec2 kCellSpacing{10, 10};

    host::Button* btnWorld = nullptr;
    host::Button* btnGuild = nullptr;
    host::ScrollRect* scrrRedEnvelop = nullptr;
    host::Image* content = nullptr;
    host::Button* btnClose = nullptr;
    host::Toggle* tgWorld = nullptr;
    host::Toggle* tgGuild = nullptr;
    host::Button* btnTip = nullptr;
    host::Button* btnCloseTip = nullptr;

    host::WidgetEvent<std::int32_t> onRedEnvelopeItemClick;
    host::WidgetEvent<std::int32_t> onRedEnvelopeDetailClick;

    static auto Widgets() {
        using V = RedEnvelopeView;
        return std::array{
            Widget<&V::btnWorld>("BtnWorld"),
            Widget<&V::btnGuild>("BtnGuild"),
            Widget<&V::scrrRedEnvelop>("Scroll View"),
            Widget<&V::content>("Scroll View/Viewport/Content"),
            Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
            Widget<&V::tgWorld>("TGWorld"),
            Widget<&V::tgGuild>("TGGuild"),
            Widget<&V::btnTip>("BtnHelp"),
            Widget<&V::btnCloseTip>("Tip"),
        };
    }

    void setViewType(std::int32_t type);
    void showRedEnvelope(const std::optional<std::vector<RedEnvelopeVO>>& list);
    // The same, keeping the records handed over instead of copying them.
    void showRedEnvelope(std::optional<std::vector<RedEnvelopeVO>>&& list);
    void refreshOne(const RedEnvelopeVO& vo);
    // The cells drawn, in the list's order (the rows in view).
    std::vector<RedEnvelopeItemView*> Cells() const;
    // The envelopes of the list shown, drawn or not.
    std::size_t EnvelopeCount() const { return shown_ ? shown_->size() : 0; }
    // The list shown, in the server's order; none before the first.
    std::shared_ptr<const std::vector<RedEnvelopeVO>> ShownList() const { return shown_; }

protected:
    void OnEnable() override;

private:
    DynamicInfinityListRenderer& EnvelopeList();

    host::Handle<DynamicInfinityListRenderer> list_;
    // In the server's order (the newest last); the list's records point into it, newest first.
    std::shared_ptr<std::vector<RedEnvelopeVO>> shown_;
};
