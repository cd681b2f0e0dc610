#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "features/chat/envelope/RedEnvelopeVO.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class ScrollRect;
class Text;
class Toggle;
}  // namespace host

// One envelope of the list: its closed face while it can still be grabbed, its open face with
// the state once grabbed or empty.
class RedEnvelopeItemView : public host::Component {
public:
    static constexpr const char* kAtlas = "SpriteSheet/redpacket";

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
};

// The list screen: the envelopes of one audience, newest first, four cells a row.
class RedEnvelopeView : public DeclaredView<RedEnvelopeView> {
public:
    static constexpr const char* kAssetName = "RedEnvelopeTemplate";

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
    void refreshOne(const RedEnvelopeVO& vo);
    std::vector<RedEnvelopeItemView*> Cells() const;

protected:
    void OnEnable() override;
};
