/*
 * Shows the operation menu: the player's details, a grid of operation buttons and, above the grid,
 * a preview of a signature or a post. ResetValue fills in the player and the button list, and
 * CheckSayAndSignShowType fills in the preview; both call Prepare first and share CreateItemCell,
 * which lays out the grid from m_ovList and m_sizeMessage. Presses leave through the callbacks
 * m_actOnClickOpera, m_actClose and m_showFriendsCircle. Voices and photos are fetched by
 * coroutines that hold a handle to the view and check it before touching anything.
 */
#include "map/operation/RoleOperationView.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include "features/chat/ChatProxy.h"
#include "features/circle/CircleVOs.h"
#include "features/circle/service/AliCloudOSS.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "map/media/PicturesProcess.h"
#include "map/media/VoiceProcess.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "ui/widget/CommonWidget.h"
#include "util/sound/SoundPlayer.h"
#include "util/string/StringUtil.h"

void OperationCellView::ResetValue(const OperaContent& ov) {
    m_ov = ov;
    // OperaName writes the label into the cell's own copy of the content, and throws for an
    // operation that has no label.
    if (m_text) m_text->text = m_ov.OperaName();
    if (!m_button) return;
    // Cells are reused for new content, so the earlier listener has to go or one press would run
    // the action more than once.
    m_button->onClick.RemoveAllListeners();
    BindClick(m_button, host::Handle<OperationCellView>(this), &OperationCellView::OnClickButton);
}

void OperationCellView::OnClickButton() {
    // The callable is copied to a local first, so it stays alive even if the call replaces or
    // clears the member. The other callbacks of this view are called the same way.
    if (auto action = m_actOnClickBtn) action(m_ov);
}

// Runs its body once, however often the public entry points call it. The flag is set before the
// work, and a second pass would bind the preview clicks again and measure a layout that has
// already been changed.
void RoleOperationView::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    DeclareWidgets();
    BindWidgets(PreviewWidgets());
    for (host::Component* part : std::initializer_list<host::Component*>{m_autograph, m_shuoshuoNode})
        if (part) part->GetGameObject().SetActive(false);
    BindPreviewClicks();
    if (m_cellTemplate) {
        host::GameObject& cell = m_cellTemplate->GetGameObject();
        // The template needs a child named Text, because CreateItemCell looks the label up by that
        // name in every copy.
        if (!cell.FindChild("Text")) {
            host::GameObject& label = host::GameObject::Create("Text", &cell);
            host::Template::AddWidget(label, "Text");
        }
        // Hiding the template's parent hides the template with it; copies are placed under
        // m_operaParentNode and activated there.
        if (host::GameObject* holder = cell.Parent()) holder->SetActive(false);
    }
    // The background height and the grid's y are taken while the layout is untouched.
    // CreateItemCell computes from these two base values every time, so repeated layouts do not
    // add up.
    if (m_bgSize)
        if (auto* rect = m_bgSize->GetGameObject().GetComponent<host::RectTransform>())
            bgHeight_ = rect->SizeDelta().y;
    if (m_operaParentNode) gridY_ = m_operaParentNode->GetTransform().LocalPosition().y;
}

void RoleOperationView::BindPreviewClicks() {
    const host::Handle<RoleOperationView> self(this);
    BindClick(m_asSS, self, [](RoleOperationView& view) { view.PlaySound(view.PostSource(), view.m_voice); });
    BindClick(m_soundObj, self,
              [](RoleOperationView& view) { view.PlaySound(view.SignatureSource(), view.m_voice); });
    BindClick(m_clickShowFriendsCircle, self,
              [](RoleOperationView& view) { view.OnClickShowFriendsCircle(1, std::nullopt); });
    BindClick(m_autoBg, self,
              [](RoleOperationView& view) { view.OnClickShowFriendsCircle(1, std::nullopt); });
    BindClick(m_clickShowDetail, self, [](RoleOperationView& view) {
        // The sprite is read at the moment of the click, since the photo arrives later than this
        // binding. An empty sprite is passed on as nullopt.
        const host::Sprite& shown = view.m_clickShowDetail->sprite;
        view.OnClickShowFriendsCircle(2, shown.IsNone() ? std::nullopt : std::optional<host::Sprite>(shown));
    });
}

void RoleOperationView::ResetValue(const FriendVO& fv, const std::vector<OperaContent>& ovList) {
    Prepare();
    GetGameObject().SetActive(true);
    m_fv = fv;
    m_ovList = ovList;
    // The name and the guild's name are the players' own words, never markup.
    if (m_textName) m_textName->SetMarkup(host::Markup::Escape(fv.name));
    if (m_textId) m_textId->text = "编号：" + std::to_string(fv.id);
    if (m_textCamp) m_textCamp->SetMarkup(host::Markup::Own("帮会：" + StringUtil::EscapeRichText(fv.team)));
    if (m_headParentNode && fv.clan >= 1 && fv.clan <= 6) {
        host::GameObject& head = CommonWidget::CreateHeadObj(fv.clan, fv.sex, fv.lv, false, false, false, 1);
        head.SetParent(&m_headParentNode->GetGameObject(), false);
        head.GetTransform().SetLocalPosition(glm::vec3(0));
        head.GetTransform().SetLocalScale(glm::vec3(1));
    }
    if (m_icon) {
        // The view can be filled again for another player, so both branches set the icon's
        // visibility; otherwise the previous player's icon would remain for camp 0.
        if (fv.camp != 0) {
            m_icon->sprite = CommonWidget::LoadFactionSprite(fv.camp);
            m_icon->SetNativeSize();
            m_icon->GetTransform().SetLocalScale(glm::vec3(1));
            m_icon->GetGameObject().SetActive(true);
        } else {
            m_icon->GetGameObject().SetActive(false);
        }
    }
    CreateItemCell();
}

// Brings the cells in line with m_ovList, then places the grid and sizes the background. With 3
// live cells and 5 entries, cells 0 to 2 are refilled and 3 and 4 created; with 5 cells and 3
// entries, the last two are destroyed.
void RoleOperationView::CreateItemCell() {
    const std::size_t n = m_ovList.size();
    std::vector<host::Handle<OperationCellView>> live;
    // Handles whose cell has been destroyed are dropped first, so that the reuse below can
    // dereference every entry.
    for (const auto& cell : m_ocvList)
        if (cell) live.push_back(cell);
    m_ocvList = live;
    const std::size_t reused = std::min(n, m_ocvList.size());
    for (std::size_t i = 0; i < reused; ++i) m_ocvList[i]->ResetValue(m_ovList[i]);
    const host::Handle<RoleOperationView> self(this);
    for (std::size_t i = m_ocvList.size(); i < n; ++i) {
        // Without a template or a grid node no cell can be made; the list then stays shorter than
        // m_ovList, and the rows are counted from the cells that exist.
        if (!m_cellTemplate || !m_operaParentNode) break;
        host::GameObject& object = host::GameObject::Instantiate(m_cellTemplate->GetGameObject(),
                                                                 &m_operaParentNode->GetGameObject());
        object.SetName("OperationCell" + std::to_string(i));
        object.SetActive(true);
        object.GetTransform().SetLocalScale(glm::vec3(1));
        // Cells fill a row from left to right, 160 apart, and y falls by kCellHeight per row. Cell
        // kColumns is therefore the first of the second row, at x 0 and y -kCellHeight.
        object.GetTransform().SetLocalPosition(glm::vec3(static_cast<float>(i % kColumns) * 160.0f,
                                                         -static_cast<float>(i / kColumns) * kCellHeight, 0));
        OperationCellView& cell = object.GetOrAddComponent<OperationCellView>();
        cell.m_button = object.GetComponent<host::Button>();
        host::GameObject* label = object.FindChild("Text");
        cell.m_text = label ? label->GetComponent<host::Text>() : nullptr;
        // The cell keeps a handle rather than a plain pointer, so a press after the view is gone
        // does nothing.
        cell.m_actOnClickBtn = [self](const OperaContent& ov) {
            if (RoleOperationView* view = self.Get()) view->OnClickOperaBtn(ov);
        };
        cell.ResetValue(m_ovList[i]);
        m_ocvList.emplace_back(&cell);
    }
    // Surplus cells go from the back, which keeps cell i paired with entry i.
    while (m_ocvList.size() > n) {
        if (OperationCellView* cell = m_ocvList.back().Get())
            host::Engine::DestroyImmediate(cell->GetGameObject());
        m_ocvList.pop_back();
    }
    // Rounds up: kColumns cells make one row, kColumns + 1 make two, and none make zero.
    const int rows = static_cast<int>((m_ocvList.size() + kColumns - 1) / kColumns);
    m_sizeItem = static_cast<float>(rows) * kCellHeight;
    if (m_operaParentNode) {
        glm::vec3 at = m_operaParentNode->GetTransform().LocalPosition();
        // The grid moves down by the preview's height plus a margin of 10. With gridY_ 100 and a
        // preview of 80 it lands at 10; without a preview, at 90.
        at.y = gridY_ - 10 - (m_sizeMessage > 2 ? m_sizeMessage : 0);
        m_operaParentNode->GetTransform().SetLocalPosition(at);
    }
    if (m_bgSize)
        if (auto* rect = m_bgSize->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetSizeDelta(glm::vec2(rect->SizeDelta().x, bgHeight_ + m_sizeMessage + m_sizeItem + 20));
}

void RoleOperationView::OnClickOperaBtn(const OperaContent& ov) {
    // The id and online state come from the FriendVO stored by ResetValue; only isOnline equal to
    // 1 counts as online.
    if (auto action = m_actOnClickOpera) action(ov, m_fv.id, m_fv.isOnline == 1);
}

void RoleOperationView::OnClickBtnClose() {
    if (auto action = m_actClose) action();
}

std::vector<std::string> RoleOperationView::Labels() const {
    std::vector<std::string> labels;
    for (const auto& cell : m_ocvList)
        if (cell && cell->m_text) labels.push_back(cell->m_text->text);
    return labels;
}

namespace {

// Splits UTF-8 text into whole characters, so that a cut never falls inside one.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0x41 is one byte, and 0xE5, which starts 发, is three.
        // For a sequence cut short at the end, substr returns just the bytes that are left and the
        // loop still ends.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        points.push_back(text.substr(i, length));
        i += length;
    }
    return points;
}

// Rich text shows other players' words as they typed them, never as markup.
std::string Escaped(const std::string& text) { return StringUtil::EscapeRichText(text); }

}  // namespace

// The limit counts characters, not bytes. With count 3, \"abc\" comes back unchanged and \"abcd\"
// becomes \"abc…\", so a shortened text is one character longer than the limit.
std::string RoleOperationView::SetShowCount(const std::string& words, std::size_t count) {
    const std::vector<std::string> points = Characters(words);
    if (points.size() <= count) return words;
    std::string shown;
    for (std::size_t i = 0; i < count; ++i) shown += points[i];
    return shown + "…";
}

std::string RoleOperationView::GenerateShowTime(std::int64_t seconds) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r yields the local wall-clock fields and timegm reads them back as if they were
    // UTC. The resulting number gives the same fields again when the overload below passes it to
    // gmtime_r.
    localtime_r(&now, &local);
    const std::int64_t nowLocal = static_cast<std::int64_t>(timegm(&local));
    return GenerateShowTime(seconds, nowLocal);
}

// Compares from the year down to the minute, and the first field in which now is ahead decides the
// text. With seconds 0 the entry reads 08:00 on 1970-01-01; with nowLocalSeconds 29100 now is
// 08:05 that day, so the result is 5分钟前.
std::string RoleOperationView::GenerateShowTime(std::int64_t seconds, std::int64_t nowLocalSeconds) {
    // Both moments as wall-clock fields; the entry's is 1970-01-01 08:00:00 plus its seconds.
    constexpr std::int64_t kEpochOffset = 8 * 3600;
    const std::time_t entry = static_cast<std::time_t>(seconds + kEpochOffset);
    const std::time_t now = static_cast<std::time_t>(nowLocalSeconds);
    std::tm a{}, b{};
    gmtime_r(&entry, &a);
    gmtime_r(&now, &b);
    if (b.tm_year - a.tm_year >= 1) return "1年前";
    if (b.tm_mon - a.tm_mon >= 1) return "1月前";
    if (b.tm_mday - a.tm_mday >= 1) return std::to_string(b.tm_mday - a.tm_mday) + "天前";
    if (b.tm_hour - a.tm_hour >= 1) return std::to_string(b.tm_hour - a.tm_hour) + "小时前";
    if (b.tm_min - a.tm_min >= 1) return std::to_string(b.tm_min - a.tm_min) + "分钟前";
    return "1分钟内";
}

// Types 1 to 3 are a signature: text, voice, or both. Types 4 to 10 are a post: 4 text, 5 photo, 6
// photo and text, 7 voice, 8 voice and text, 9 and 10 text alone. Each case also hides the parts
// it does not use, because an earlier preview may have left them visible.
void RoleOperationView::CheckSayAndSignShowType(int showType, const CircleContentVO* ccv,
                                                const SignInfoVO* siv) {
    Prepare();
    SetShown(m_minutesText, false);
    m_sizeMessage = kAutographHeight;
    SetShown(m_autograph, false);
    SetShown(m_shuoshuoNode, false);
    const auto signatureText = [&](float x) {
        if (m_textAutograph) {
            // The text is shortened before it is escaped, so the limit applies to what the player
            // typed and the cut cannot split an escape sequence.
            m_textAutograph->text = Escaped(SetShowCount(siv->words, MAX_AUTO));
            m_textAutograph->GetTransform().SetLocalPosition(glm::vec3(x, 5, 0));
        }
        SetShown(m_textAutograph, true);
        if (m_timeAutoAgo) m_timeAutoAgo->text = GenerateShowTime(siv->dateTime);
    };
    const auto signatureVoice = [&] {
        LoadVoice(siv->sighAddr);
        if (m_timeAuto) m_timeAuto->text = std::to_string(siv->time) + "s";
        SetShown(m_soundObj, true);
    };
    const auto postText = [&](float x) {
        if (m_shuoshuoText) {
            m_shuoshuoText->text = Escaped(SetShowCount(ccv->sayInfoVo.words, MAX_SS));
            m_shuoshuoText->GetTransform().SetLocalPosition(glm::vec3(x, 5, 0));
        }
        SetShown(m_shuoshuoText, true);
        if (m_timeText) m_timeText->text = GenerateShowTime(ccv->sayInfoVo.time);
    };
    const auto postVoice = [&] {
        LoadVoice(ccv->sayInfoVo.voice);
        if (m_minutesText) m_minutesText->text = std::to_string(ccv->sayInfoVo.voiceSecond) + "s";
        SetShown(m_minutesText, true);
        SetShown(m_asSS, true);
    };
    const bool signature = showType >= 1 && showType <= 3;
    const bool post = showType >= 4 && showType <= 10;
    // The lambdas above dereference siv and ccv unchecked, so a type without its data must stop
    // here, before any of them runs. Both preview nodes are already hidden, and a height of 0
    // reserves no room.
    if ((signature && !siv) || (post && !ccv) || !(signature || post)) {
        // Type 0 means there is nothing to show and passes silently, as does missing data; only a
        // number outside 0 to 10 is logged.
        if (showType != 0 && !(signature || post)) host::Log::Warning("wrong type of showType");
        m_sizeMessage = 0;
        return;
    }
    if (signature) {
        if (showType == 2) {
            SetShown(m_textAutograph, false);
        } else {
            // Text alone starts at x 5; beside the voice button it moves to 40.
            signatureText(showType == 1 ? 5 : 40);
        }
        if (showType == 1) {
            SetShown(m_soundObj, false);
        } else {
            signatureVoice();
        }
        SetShown(m_autograph, true);
    } else {
        SetShown(m_clickShowFriendsCircle, true);
        switch (showType) {
            case 4:
                SetShown(m_clickShowDetail, false);
                SetShown(m_asSS, false);
                postText(5);
                break;
            case 5:
                // Hides the photo area and starts the download, so the picture turns up later than
                // the rest of the preview.
                GetShuoshuoSprite(ccv->sayInfoVo.photos);
                SetShown(m_asSS, false);
                SetShown(m_shuoshuoText, false);
                break;
            case 6:
                GetShuoshuoSprite(ccv->sayInfoVo.photos);
                SetShown(m_asSS, false);
                postText(45);
                break;
            case 7:
            case 8:
                SetShown(m_clickShowDetail, false);
                postVoice();
                if (showType == 7) {
                    SetShown(m_shuoshuoText, false);
                } else {
                    postText(45);
                }
                break;
            default:
                // Voice and photos together: the text alone.
                SetShown(m_clickShowDetail, false);
                SetShown(m_asSS, false);
                postText(5);
                break;
        }
        SetShown(m_shuoshuoNode, true);
    }
    // The grid has to move down to make room for the preview. m_sizeMessage is kept, so a later
    // ResetValue lays out its cells below the preview as well.
    if (m_sizeMessage > 2) CreateItemCell();
}

void RoleOperationView::LoadVoice(const std::string& key) {
    // The clip arrives in a later frame; a menu closed before then never hears of it.
    const host::Handle<RoleOperationView> self(this);
    StartCoroutine(AliCloudOSS::FetchObject(key, [self](std::optional<AliCloudOSS::Bytes> bytes) {
        RoleOperationView* view = self.Get();
        if (!view) return;
        // A failed fetch is decoded as an empty buffer. If no samples come out, m_voice and
        // m_loadedSound stay as they were.
        std::vector<float> samples = VoiceProcess::SetData(bytes.value_or(AliCloudOSS::Bytes{}));
        if (samples.empty()) return;
        view->m_voice = std::move(samples);
        view->m_loadedSound = true;
    }));
}

namespace {

// The first part ("|") of the entry at `index` (",") of a post's photos.
std::string PhotoPart(const std::string& photos, std::size_t index) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < index; ++i) {
        // Each round moves begin just past the next comma. For \"a|b,c|d\", index 0 gives \"a\",
        // index 1 gives \"c\", and index 2 finds no further comma and gives an empty string.
        begin = photos.find(',', begin);
        if (begin == std::string::npos) return {};
        ++begin;
    }
    const std::size_t end = photos.find_first_of(",|", begin);
    return photos.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The handle and the key are taken by value, so they live in the coroutine's frame across the
// suspensions, where references to the caller's variables could dangle.
host::Task FetchPhoto(host::Handle<RoleOperationView> view, std::string key) {
    co_await host::WaitForEndOfFrame{};
    std::optional<AliCloudOSS::Bytes> bytes;
    // The callback writes to a local of this coroutine by reference, which holds because the fetch
    // is awaited before the frame ends.
    host::Task fetch = AliCloudOSS::FetchObject(
        key, [&bytes](std::optional<AliCloudOSS::Bytes> got) { bytes = std::move(got); });
    co_await std::move(fetch);
    // The view may have been destroyed during the wait, so it is looked up only now.
    RoleOperationView* shown = view.Get();
    if (!shown || !shown->m_clickShowDetail) co_return;
    const std::optional<host::Sprite> sprite =
        PicturesProcess::BttetoSpriteByByte(bytes.value_or(AliCloudOSS::Bytes{}));
    if (!sprite) co_return;
    // The sprite is set before the object is activated, so the earlier picture does not show.
    // Bytes that yield no sprite leave the photo hidden.
    shown->m_clickShowDetail->sprite = *sprite;
    shown->m_clickShowDetail->GetGameObject().SetActive(true);
}

}  // namespace

void RoleOperationView::GetShuoshuoSprite(const std::string& photos) {
    // The first entry supplies the guid that OnClickShowFriendsCircle hands to its callback, the
    // second the picture's key. For \"g1,p1|x\" these are g1 and p1.
    guid = PhotoPart(photos, 0);
    const std::string key = PhotoPart(photos, 1);
    SetShown(m_clickShowDetail, false);
    // Fewer than two entries carry no picture key: the photo stays hidden.
    if (key.empty()) return;
    StartCoroutine(FetchPhoto(host::Handle<RoleOperationView>(this), key));
}

void RoleOperationView::PlaySound(host::AudioSource* audio, const std::vector<float>& voice) {
    // Does nothing until samples have been stored, so a press during the download is ignored.
    if (!m_loadedSound || !audio) return;
    ChatProxy::playVoice(*audio, voice);
}

void RoleOperationView::OnClickShowFriendsCircle(int kind, const std::optional<host::Sprite>& sprite) {
    if (auto action = m_showFriendsCircle) action(kind, sprite, guid);
}

void RoleOperationView::GetVoiceAddr(std::vector<float> samples) {
    // Takes samples that are already decoded and marks them ready to play, with no fetch involved.
    m_voice = std::move(samples);
    m_loadedSound = true;
}

host::AudioSource* RoleOperationView::SignatureSource() const {
    if (!m_soundObj) return nullptr;
    // The audio source belongs to a SoundPlayer on the button's own object, which is added on
    // first use; without the button there is no source.
    return &m_soundObj->GetGameObject().GetOrAddComponent<SoundPlayer>().source();
}

host::AudioSource* RoleOperationView::PostSource() const {
    if (!m_asSS) return nullptr;
    return &m_asSS->GetGameObject().GetOrAddComponent<SoundPlayer>().source();
}

// Describes the visible preview in one line, judged by each part's own active flag. A type 8 post
// with the text hello, five minutes old and with a 12 second voice still loading, gives \"post
// hello (5分钟前) voice 12s (not loaded)\". With neither node shown the result is empty.
std::string RoleOperationView::PreviewText() const {
    const auto shown = [](const host::Component* part) { return part && part->GetGameObject().ActiveSelf(); };
    std::string line;
    if (shown(m_autograph)) {
        line = "signature";
        if (shown(m_textAutograph))
            line += " " + m_textAutograph->text + (m_timeAutoAgo ? " (" + m_timeAutoAgo->text + ")" : "");
        if (shown(m_soundObj))
            line += " voice " + (m_timeAuto ? m_timeAuto->text : std::string()) +
                    (m_loadedSound ? "" : " (not loaded)");
    } else if (shown(m_shuoshuoNode)) {
        line = "post";
        if (shown(m_shuoshuoText))
            line += " " + m_shuoshuoText->text + (m_timeText ? " (" + m_timeText->text + ")" : "");
        if (shown(m_clickShowDetail)) line += " photo";
        if (shown(m_asSS))
            line += " voice " + (m_minutesText ? m_minutesText->text : std::string()) +
                    (m_loadedSound ? "" : " (not loaded)");
    } else {
        return {};
    }
    return line;
}
