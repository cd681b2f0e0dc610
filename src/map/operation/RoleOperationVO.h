#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The operations a menu button stands for.
enum class OperationType : std::int32_t {
    FaSongXiaoXi = 0,
    PengYouQuan = 1,
    ChaKanZhuangBei = 2,
    ZengSongLiWu = 3,
    ShanChuHaoYou = 4,
    GengGaiFenZu = 5,
    YiChuFenZu = 6,
    JiaRuHeiMingDan = 7,
    ShanChuHeiMingDan = 8,
    JiaWeiHaoYou = 9,
    YiChuLieBiao = 10,
    ZhiDingJiaoYi = 11,
    YaoQingZuDui = 12,
    YaoQingGenSui = 13,
    QingLiDuiWu = 14,
    ZhuanRangDuiZhang = 15,
    ShenQingRuDui = 16,
    GenSuiDuiZhang = 17,
    ShenQingDuiZhang = 18,
    ShenQingRuBang = 19,
    YaoQingRuBang = 20,
    QingLiBangPai = 21,
    SheZhiZhiWei = 22,
    FuQiChuanSong = 23,
    QingLiTuanDui = 24,
    ZhuanRangTuanZhang = 25,
    QieCuo = 26,
    XianShiQieCuo = 27,
    ChaKanTanWei = 28,
    DongZuoBiaoQing = 29,
    ZhengJiangCompete = 30,
};

enum class OperaSource : std::int32_t { Scene = 0, Friend = 1, Team = 2 };
enum class OperationSource : std::int32_t { Null = 0, Friend = 1, Black = 2, Normal = 3, FriendGroup = 4 };
enum class OperaTeamSource : std::int32_t {
    Null = 0,
    MyTeamIs = 1,
    MyTeamNo = 2,
    MyTeamCaptainIs = 3,
    MyTeamCaptainNo = 4,
    TargetTeamIs = 5,
    TargetTeamNo = 6,
};
enum class OperaGangSource : std::int32_t {
    Null = 0,
    MyGangIs = 1,
    MyGangNone = 2,
    TargetGangIs = 3,
    TargetGangNone = 4,
    MyCEO = 5,
    MyCEONo = 6,
};
enum class OperationMarry : std::int32_t { Null = 0, None = 1, Married = 2 };
enum class OperationGroup : std::int32_t { Null = 0, None = 1, Is = 2 };

// One menu button.
struct OperaContent {
    OperationType m_ot = OperationType::FaSongXiaoXi;
    std::string content;

    // The button's label, kept in `content`. Throws std::invalid_argument for an operation without
    // one ("wrong type of OperationType :", parameter "m_ot").
    const std::string& OperaName();
    static std::string LabelOf(OperationType type);
};

// How the local player stands to the other one, and the buttons that allows.
struct RoleOperationVO {
    struct Source {
        std::int32_t status = 0;
        OperationSource FriendSource() const;
    };
    struct Team {
        std::int32_t status = 0;
        OperaTeamSource TeamSource() const;
    };
    struct Gang {
        std::int32_t status = 0;
        OperaGangSource GangSource() const;
    };
    struct FuqiTemp {
        std::int32_t status = 0;
        OperationMarry MarrySource() const;
    };
    struct Group {
        std::int32_t status = 0;
        OperationGroup GroupSource() const;
    };
    struct Compete {
        std::int32_t status = 0;
    };

    Source FriendSource;
    Team TeamSource;
    Gang GangSource;
    FuqiTemp FuqiSource;
    Group GroupSource;
    Compete CompeteSource;
    OperaSource OperaSou = OperaSource::Friend;

    void Add(OperationType ot);
    // Rebuilds the list and returns it; the same list on every read. `interactionOpen` is whether
    // the friend-circle feature is open.
    std::vector<OperaContent>& OperaList(bool interactionOpen);

private:
    std::vector<OperaContent> operaList;
};
