#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "login/notice/NoticeVo.h"
#include "ui/view/DeclaredView.h"

// One notice on the board: its headline and its body.
class NoticeItem : public DeclaredView<NoticeItem> {
public:
    static constexpr const char* kAssetName = "NoticeItem";
    host::Text* title = nullptr;
    host::Text* content = nullptr;
    static auto Widgets() {
        return std::array{
            Widget<&NoticeItem::title>("Title"),
            Widget<&NoticeItem::content>("Content"),
        };
    }
};

// The notice board: the notices stacked downwards in a scrolling area.
class NoticeGameView : public DeclaredView<NoticeGameView> {
public:
    static constexpr const char* kAssetName = "notice";
    static constexpr float kItemX = -300;
    static constexpr float kItemY = 90;
    static constexpr float kGap = 30;
    static constexpr float kWidth = 700;

    host::Button* btn_Ensure = nullptr;
    // The scrolling area the items go under; a canvas group so a default one can be built.
    host::CanvasGroup* content = nullptr;
    float PosY = 1;

    static auto Widgets() {
        return std::array{
            Widget<&NoticeGameView::btn_Ensure>("btn_Ensure"),
            Widget<&NoticeGameView::content>("Scroll View/Viewport/Content"),
        };
    }

    void showNotice(const std::vector<NoticeVo>& list);
    // The items laid out so far, in order.
    std::vector<NoticeItem*> Items() const;

private:
    std::vector<host::Handle<NoticeItem>> items_;
};

// Fetches the notices each time the board is asked for (by the player: 1; automatically when the
// login root opens: 2) and opens the board when there is something to show.
class NoticeMediator : public host::TableMediator<NoticeMediator> {
public:
    static constexpr const char* NAME = "NoticeMediator";
    static constexpr const char* kNoticePath = "/CommonServerQOV/notice?channel=";
    static constexpr const char* kFailedTip = "取得公告失败！";
    static constexpr const char* kNoNoticeTip = "暂无公告";

    std::int32_t typeview = 0;

    NoticeMediator();
    ~NoticeMediator() override;
    static host::InterestTable<NoticeMediator> Interests();

    NoticeGameView* View() const { return view_.Get(); }

    // The second address: the fallback host, the same path and query.
    static std::string FallbackNoticeURL();

private:
    void OnOpen(const host::Notification& notification);
    void showGameNotice(std::int32_t type);
    void httpSuccess(const std::string& data);
    void httpRequestError(const std::string& error);
    void httpRequestError2(const std::string& error);
    void ClosePage();

    host::Handle<NoticeGameView> view_;
    std::shared_ptr<NoticeMediator*> self_;
};
