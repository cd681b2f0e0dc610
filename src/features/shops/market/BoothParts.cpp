/*
 * Fills one booth cell and passes its toggle on to a callback, which receives the owner and place
 * last given to SetBoothData.
 */
#include "features/shops/market/BoothParts.h"

#include "host/scene/GameObject.h"
#include "util/string/StringUtil.h"

void BoothParts::OnBound() {
    if (!toggle) return;
    toggle->onValueChanged.AddListener([this](bool on) {
        if (on && BoothPartsOnClick) BoothPartsOnClick(roleId, index);
    });
}

void BoothParts::SetBoothData(std::int32_t at, std::int64_t owner, const std::string& boothName,
                              bool followed) {
    // Bind comes before the widget writes below.
    Bind();
    index = at;
    roleId = owner;
    if (NameText) NameText->SetMarkup(host::Markup::Escape(boothName));
    if (concernIcon) concernIcon->SetActive(followed);
}
