/*
 * Shows how friendly the player is with one friend, as texts and as a row of partly filled hearts.
 * ResetValue opens the overlay, collects the heart images and has GenerateShowHeart pick a scale
 * and fill them; Close hides it again.
 */
#include "features/friends/friend/ShowFriendlyView.h"

#include "host/scene/GameObject.h"
#include "util/string/StringUtil.h"

void ShowFriendlyView::OnBound() {
    host::Handle<ShowFriendlyView> self(this);
    m_btnClose->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

// Each range includes its lower bound, so 999 is measured against 1000 and 1000 against 2000.
// Values from 9000 up, and negative ones, get 27000.
std::int32_t ShowFriendlyView::HeartScale(std::int32_t f) {
    if (f >= 0 && f < 1000) return 1000;
    if (f >= 1000 && f < 2000) return 2000;
    if (f >= 2000 && f < 4500) return 4500;
    if (f >= 4500 && f < 9000) return 9000;
    return 27000;
}

void ShowFriendlyView::ResetValue(const FriendRef& fv) {
    Bind();
    GetGameObject().SetActive(true);
    if (!fv) return;
    // Collected anew on each fill, as raw pointers in child order; ShowHeart fills them in that
    // order.
    m_imageList.clear();
    host::GameObject& hearts = m_imageParentNode->GetGameObject();
    for (std::size_t i = 0; i < hearts.ChildCount(); ++i)
        if (auto* heart = hearts.GetChild(i).GetComponent<host::Image>()) m_imageList.push_back(heart);
    GenerateShowHeart(fv->friendly);
    // The title is set as markup, so the name is escaped to keep tags in it from taking effect.
    m_textName->SetMarkup(host::Markup::Own("与" + StringUtil::EscapeRichText(fv->name) + "的友好度"));
    m_textCanGet->text = std::string("今日可获得友好度") + "0" + "/" + "300";
    m_textGiftDeg->text = std::string("友好度达到") + "500" + "可赠送惊喜小礼物";
    m_textFriendly->text = fv->M_FriendLy() + "（" + std::to_string(fv->friendly) + "）";
}

void ShowFriendlyView::Close() { GetGameObject().SetActive(false); }

void ShowFriendlyView::GenerateShowHeart(std::int32_t friendly) { ShowHeart(friendly, HeartScale(friendly)); }

void ShowFriendlyView::ShowHeart(std::int32_t friendly, std::int32_t maxValue) {
    const auto n = static_cast<std::int32_t>(m_imageList.size());
    if (n == 0) return;
    const std::int32_t step = maxValue / n;
    // A scale smaller than the number of hearts gives a step of 0, which the divisions below could
    // not take.
    if (step <= 0) return;
    // With ten hearts, 3000 is drawn against 4500: the step is 450, six hearts are full and the
    // seventh is filled 300 / 450, about two thirds.
    std::int32_t full = friendly / step;
    double fraction = static_cast<double>(friendly - full * step) / step;
    // Values beyond the scale fill the row and stop: 30000 against 27000 with ten hearts gives 11,
    // cut to 10.
    if ((fraction > 0 && full >= n) || full > n) {
        full = n;
        fraction = 0;
    }
    // A friendliness below zero fills nothing: no heart before the first, none filled backwards.
    if (friendly < 0) {
        full = 0;
        fraction = 0;
    }
    for (std::int32_t i = 0; i < n; ++i)
        m_imageList[static_cast<std::size_t>(i)]->fillAmount =
            i < full ? 1.0f : (i == full ? static_cast<float>(fraction) : 0.0f);
}
