#pragma once

#include <cstdint>
#include <memory>

#include "core/model/IDataModel.h"
#include "features/marriage/MarryRecords.h"
#include "features/marriage/WeddingListVO.h"
#include "features/marriage/ceremony/MarryWeddingVO.h"
#include "host/mvc/Proxy.h"

// The ceremony of the wedding the player is in, as the server tells it on entering the wedding
// scene and while it runs: the time left, the red-packet waves, the candy count, the couple. The
// ceremony screen reads these fields after each notification and counts the two clocks down in
// place; the proxy also sends the ceremony's requests (a red packet tapped, the dance, a gift).
class MarryingProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "MarryingProxy";
    // The fireworks played on a character when someone sets them off.
    static constexpr std::int32_t kYanHuaEffect = 151005;

    MarryingProxy();
    ~MarryingProxy() override;
    static MarryingProxy* Current();

    // Read once, on the first scene entry, and kept until the reset.
    std::shared_ptr<MarryParamVO> m_mpv;
    // Seconds to the next red-packet wave; -1 before the server said.
    std::int32_t m_nextTime = -1;
    std::int32_t m_candyNum = -1;
    // Red packets of the current wave; -1 before the server said.
    std::int32_t m_curHongbaoNum = -1;
    std::shared_ptr<MarryWeddingVO> m_mwv;
    std::shared_ptr<WeddingListVO> m_wlv;

    // 23105, no fields.
    void SendClickHongbao();
    // 23115: 0 when the dance starts, 1 when it ends.
    void SendDancing(bool isDancing);
    // 7004 from the cell of the first `giftId` the player owns, then the tip; the screen calls it
    // only with the item in the bag.
    void SendGifts(std::int32_t giftId, std::int32_t nums, std::int64_t roleId);

    void ReveiveEnterScene(const MarryWeddingVO& mwv, const WeddingListVO& wlv);
    void ReceiveRefreshBonus(std::int32_t start, std::int32_t time, std::int32_t num);
    void ReceiveRefreshCandy(std::int32_t candyNum);
    void ReceiveCloseWeddingView();
    void ReceiveHongbao(std::int32_t num);
    void ReceiveWeddingEnd();
    // The fireworks on the character of the role, or on the hero when it is not in the scene.
    void FlyYanHua(std::int64_t roleId);
    // The stored parameters, parsed from system parameter 190 (all 21 values) the first time;
    // none while the row is missing or malformed.
    const MarryParamVO* GetMarryParam();

    void Reset() override;
};
