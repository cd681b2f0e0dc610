/*
 * Fetches the game notices over HTTP and shows them as a scrolling column of items. A notification
 * carrying a kind starts the request; a failure is tried once more at a second address before the
 * player is told. The kind is kept in typeview until the answer comes, because it decides whether
 * the page opens and whether an empty answer is mentioned. The view lays the items out itself from
 * their measured text heights.
 */
#include "login/notice/NoticeMediator.h"

#include "core/constants/NotificationConstant.h"
#include "core/http/HttpUtility.h"
#include "core/http/QueryValue.h"
#include "core/records/BuildingConfig.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "login/LoginUIPaths.h"
#include "login/LoginViews.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

// Adds one item per notice below those already there. PosY is the running offset and is not reset
// here, so a second call continues under the first. Without a template or content area nothing is
// added.
void NoticeGameView::showNotice(const std::vector<NoticeVo>& list) {
    std::shared_ptr<const host::Template> cell = UIViewLoader::FindTemplate(UIType::PATH_NOTICE_ITEM);
    if (!cell || !content) {
        host::Log::Error("notice: no item template or content area");
        return;
    }
    for (const NoticeVo& notice : list) {
        NoticeItem* item = UIViewLoader::LoadUITemplate<NoticeItem>(*cell, content->GetTransform());
        if (!item) {
            host::Log::Error(std::string("notice: the item template carries no ") + NoticeItem::kAssetName);
            return;
        }
        item->DeclareWidgets();
        host::Transform& at = item->GetTransform();
        at.SetPosition({kItemX, kItemY, 0});
        glm::vec3 moved = at.Position();
        // Items go downwards, so the offset is subtracted from y: with 140 already used, the item
        // sits 140 below kItemY.
        moved.y -= PosY;
        at.SetPosition(moved);
        at.SetLocalScale({1, 1, 1});
        item->title->text = NoticeTitleText(notice.title);
        item->content->text = notice.content;
        // Must follow the two text assignments, because the heights are measured from the texts. A
        // content of 100 and a title of 40 move the next item down by 140 plus kGap.
        PosY += item->content->PreferredHeight() + item->title->PreferredHeight() + kGap;
        content->GetGameObject().GetOrAddComponent<host::RectTransform>().SetSizeDelta({kWidth, PosY + kGap});
        items_.emplace_back(item);
    }
}

// The items are held by handles, so those destroyed in the meantime are left out of the result.
std::vector<NoticeItem*> NoticeGameView::Items() const {
    std::vector<NoticeItem*> live;
    for (const auto& item : items_)
        if (NoticeItem* got = item.Get()) live.push_back(got);
    return live;
}

NoticeMediator::NoticeMediator() : TableMediator(NAME), self_(std::make_shared<NoticeMediator*>(this)) {
    RegisterLoginViews();
}

// The screen opening and the close button hold copies of self_; emptying the slot tells them that
// the mediator is gone.
NoticeMediator::~NoticeMediator() { *self_ = nullptr; }

host::InterestTable<NoticeMediator> NoticeMediator::Interests() {
    return {{NotificationConstant::GameNotice_OPEN, &NoticeMediator::OnOpen}};
}

std::string NoticeMediator::FallbackNoticeURL() {
    // The channel is encoded because it is appended as a query value.
    return BuildingConfig::serverListScheme + "://" + BuildingConfig::getIPAndPort() + kNoticePath +
           EncodeQueryValue(BuildingConfig::clientChannel);
}

void NoticeMediator::OnOpen(const host::Notification& notification) {
    // Only a request of a kind opens anything.
    const auto* type = std::any_cast<std::int32_t>(&notification.Body());
    // The pointer form of any_cast gives null instead of throwing for an empty body or another
    // type. The match is exact: a body holding a plain std::int64_t is ignored.
    if (!type) return;
    showGameNotice(*type);
}

void NoticeMediator::showGameNotice(std::int32_t type) {
    // httpSuccess reads this when the answer arrives.
    typeview = type;
    HttpUtility* http = HttpUtility::Instance();
    if (!http) {
        host::Log::Error("notice: no request component");
        return;
    }
    http->sendHttpGetRequest(
        BuildingConfig::getNoticeURL(), [this](const std::string& body) { httpSuccess(body); },
        [this](const std::string& error) { httpRequestError(error); });
}

void NoticeMediator::httpRequestError(const std::string& error) {
    host::Log::Warning("notice: " + error);
    HttpUtility* http = HttpUtility::Instance();
    if (!http) return httpRequestError2(error);
    // The second request reports its failure to httpRequestError2, not back to this method, so
    // there is one retry and no loop.
    http->sendHttpGetRequest(
        FallbackNoticeURL(), [this](const std::string& body) { httpSuccess(body); },
        [this](const std::string& second) { httpRequestError2(second); });
}

void NoticeMediator::httpRequestError2(const std::string& error) {
    host::Log::Warning("notice: " + error);
    ActivityIndicator::HideActivityIndicatorView();
    PopTips::ShowPopTips(kFailedTip);
}

void NoticeMediator::httpSuccess(const std::string& data) {
    ActivityIndicator::HideActivityIndicatorView();
    host::Log::Info("公告信息:" + data);
    // An answer that is not the record counts as one without notices.
    const std::optional<NoticeList> answer = NoticeList::Parse(data);
    host::Log::Info("公告信息2:" + std::to_string(answer ? answer->list.size() : 0) + " notices");
    // Kind 1 opens the page whenever there are notices; kind 2 only when the answer has isEject at
    // 1. Three notices with isEject at 0 therefore open for kind 1 but not for kind 2, which also
    // stays silent: the tip about no notices belongs to kind 1.
    const bool show =
        answer && ((!answer->list.empty() && typeview == 1) || (answer->isEject == 1 && typeview == 2));
    if (!show) {
        if (typeview == 1) PopTips::ShowPopTips(kNoNoticeTip);
        return;
    }
    // A copy, captured by value below, so the callback does not depend on the parsed answer, which
    // ends with this method.
    std::vector<NoticeVo> list = answer->list;
    OpenScreenFor<NoticeGameView>(self_, UIType::PATH_NOTICE,
                                  {CanvasLayerOption::Loading, false, true, false},
                                  [list](NoticeMediator& me, NoticeGameView& view) {
                                      me.view_ = &view;
                                      BindButton(view.btn_Ensure, me.self_, &NoticeMediator::ClosePage);
                                      view.showNotice(list);
                                  });
}

void NoticeMediator::ClosePage() {
    // The handle gives null once the page is gone, so closing twice does no harm.
    if (NoticeGameView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), true, false);
    view_ = nullptr;
}
