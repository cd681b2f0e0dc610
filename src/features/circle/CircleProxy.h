#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/circle/CircleVOs.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/circle/messages/ReceiveGiftVO.h"
#include "features/circle/messages/SplitVO.h"

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The friend circle's proxy, as far as the login road and the operation menu's preview use it:
// the base address of the circle's web service, which the account login answer gives, and the
// signature and latest-post queries.
class CircleProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CircleProxy";

    static inline std::string circleUrl;
    // May the circle and its object store be reached over plain http on this machine
    // ("auth.allowHttp"); off, only https.
    static inline bool allowHttp = false;

    CircleProxy();
    void Reset() override {}

    static void ResetForTests() {
        circleUrl.clear();
        allowHttp = false;
    }

    // The two queries of another player's preview, as form posts to the circle service. The
    // callback receives the answer's record, or none when the query failed.
    using SignCallback = std::function<void(std::optional<SignInfoVO>)>;
    using SayCallback = std::function<void(std::optional<CircleContentVO>)>;
    static void SendGetSignWords(std::int64_t roleId, const std::string& serverId, SignCallback callback);
    static void getNewestSayByID(const SendGetNewestSayByIDRequestVO& request, SayCallback callback);
    // The service's address for a call; empty when the base is not a usable address.
    static std::string ServiceUrl(const char* call);
    // An https address, or with allowHttp an http one on the loopback interface.
    static bool UsableBase(const std::string& base);

    // A new GUID as text, the name of an object in the store.
    static std::string GetGuid();

    // The sworn group's photo, as form posts to the circle service; the group id travels as
    // "roleId". The callback runs for an answer only: a failed request is dropped.
    using PhotoAddrCallback = std::function<void(const std::string& photoAddr)>;
    using UploadCallback = std::function<void(bool success)>;
    static void SendGetPhotoSwornInfo(std::int32_t groupId, const std::string& serverId,
                                      PhotoAddrCallback callback);
    static void SendUploadPhotoSworn(std::int32_t groupId, const std::string& serverId,
                                     const std::string& photo, UploadCallback callback);

    // The circle's side on the game server: the personal cards, the gift and medal slots and the
    // gift records (the decoders of CircleMessage fill them), and the requests that ask for them.
    static constexpr std::size_t kGiftSlots = 10;
    static constexpr std::size_t kMedalSlots = 8;
    // Whether answers about one role land in the player's fields (true) or another's; nothing
    // changes it, so every card lands in personalInfoVo.
    bool getMyDataOrOtherData = true;
    PersonalInfoVO personalInfoVo;
    PersonalInfoVO otherInfoVo;
    std::vector<SplitVO> receiveGiftVolist;
    std::vector<SplitVO> GiftPoslist = Slots(kGiftSlots);
    std::vector<SplitVO> OtherGiftPoslist = Slots(kGiftSlots);
    std::vector<SplitVO> Medaolist;
    std::vector<SplitVO> MedaPoslist = Slots(kMedalSlots);
    std::vector<ReceiveGiftVO> receiveGiftRecordVolist;

    void SendSomeOneCircleBaseData(std::int64_t roleId);
    void ChangeHeadIcon(const std::string& url);
    void GetGiftInfo(std::int64_t roleId);
    void ChangeGiftInfo(const std::string& changeInfo);
    void GetReceiveGiftRecord(std::int32_t itemId);
    void Receive();
    // Operations of the family that send nothing.
    void ChangeMedaInfo(const std::string&) {}
    void Notice() {}
    void SendBuyDecorate(std::int32_t, std::int32_t, std::int32_t) {}
    void SendApplyDecorate(std::int32_t, std::int32_t) {}

    // The zodiac sign of a month and a day given as decimal text; throws std::invalid_argument
    // when either is no number.
    static std::string CheckConstell(const std::string& mon, const std::string& days);
    // Slots 0 to count - 1, each empty: (slot, 0).
    static std::vector<SplitVO> Slots(std::size_t count);
};
