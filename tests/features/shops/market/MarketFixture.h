#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemProxy.h"
#include "features/shops/market/StallProxy.h"
#include "host/mvc/Notification.h"
#include "realm/net/Frames.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"

namespace market_test {

using N = NotificationConstant;
using realm::Bytes;
using realm::Concat;
using realm::Int16LE;
using realm::Int32LE;
using realm::Int64LE;
using realm::SignedVarint;
using realm::Text;

// A bare facade with the item model and the market model, hearing the market's notifications,
// an item table of a potion (type 1) and a sword (equipment of career 1; every row carries the same
// attributes in the same order), and the market's texts.
class MarketTest : public RoleTestBase {
protected:
    static constexpr std::int32_t kPotion = 200011;
    static constexpr std::int32_t kSword = 300101;

    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables(
            {{"NewItem",
              Records(
                  R"(<R id="200011" name="金创药" type="1" subType="11" packTab="2" max="99" quality="2" career="0" lv="1" auctionType="16" auctionSubType="2|药品"/>)"
                  R"(<R id="300101" name="青锋剑" type="2" subType="1" packTab="1" max="1" quality="3" career="1" lv="60" auctionType="1" auctionSubType="1|剑"/>)")}});
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return R"(<Root><Texts>)"
                   R"(<TextKey name="Stall_ShelvesSuc"><CN>以{0}上架{1}个{2}</CN></TextKey>)"
                   R"(<TextKey name="Stall_GoldCoin"><CN>金币</CN></TextKey>)"
                   R"(<TextKey name="Stall_GoldIngot"><CN>元宝</CN></TextKey>)"
                   R"(</Texts></Root>)";
        };
        LocalizationText::ResetForTests();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::STALL_SHELVES_UPDATE, N::STALL_CONCERNDATA_UPDATE, N::STALL_STALLSEARCH_UPDATE,
            N::STALL_SHELVESPRE_UPDATE, N::STALL_REDPOINT_UPDATE, N::STALL_PROIFT_UPDATE, N::STALL_CHANGENAME,
            N::STALL_CONCERNLISTDATA_UPDATE, N::STALL_HOT_SEARCH_UPDATE, N::SEND_STALLS_SEARCH,
            N::SEND_STALLS_SEARCHBYCONDITION, N::SEND_STALL_ATTENT, N::STALL_BUYPROP_SHOW2,
            N::STALL_ONCLICK_SEARCHLIST});
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<StallProxy>());
        stalls = capture->RetrieveProxy<StallProxy>();
        // Goods read their item records as the bag does.
        ItemProxy::InstallSeams();
    }
    void TearDown() override {
        capture.reset();
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
        RoleTestBase::TearDown();
    }

    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    static void Feed(void (*decoder)(ByteArray&), const Bytes& bytes) {
        ByteArray msg = ByteArray::Create(bytes);
        decoder(msg);
    }

    // A good: slot, item, pieces, currency, price, end of notice, and its item record (the bag's
    // form: cell, item, count, bind, lock, sale time) when withRecord.
    static Bytes Good(std::int32_t idx, std::int32_t itemId, std::int32_t quantity, std::int32_t priceItem,
                      std::int32_t price, std::int32_t tradeSec, bool withRecord = false) {
        Bytes good = Concat({SignedVarint(idx), SignedVarint(itemId), SignedVarint(quantity),
                             SignedVarint(priceItem), SignedVarint(price), SignedVarint(tradeSec)});
        if (!withRecord) return Concat({good, Int32LE(0)});
        return Concat({good, Int32LE(1), SignedVarint(9), SignedVarint(itemId), SignedVarint(quantity),
                       Bytes{0, 0}, SignedVarint(0)});
    }
    // A booth: owner, name, open, closing at 1000, 8 places, and its goods.
    static Bytes Booth(std::int64_t roleId, const std::string& name, const std::vector<Bytes>& goods) {
        Bytes booth = Concat({Int64LE(roleId), Text(name), SignedVarint(1), Int32LE(1000), SignedVarint(8),
                              Int16LE(static_cast<std::int16_t>(goods.size()))});
        for (const Bytes& good : goods) booth.insert(booth.end(), good.begin(), good.end());
        return booth;
    }

    std::unique_ptr<NotificationCapture> capture;
    StallProxy* stalls = nullptr;
};

}  // namespace market_test
