#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One sworn group as the server reported it: formed (IsTrue) or still being ordered and named.
// The name is prefix, number word and suffix joined by "|". Members stay in ascending seniority;
// a clone shares the member list with its original.
class NewSwornSVO {
public:
    struct Member {
        std::int64_t ID = 0;
        std::int32_t Idx = 0;
        bool IsSelf() const;
    };

    explicit NewSwornSVO(std::int32_t groupId = 0);

    std::int32_t GroupID = 0;
    std::string Name;
    std::string ImgUrl;
    std::int32_t CanImg = 0;
    bool IsTrue = false;
    std::int32_t MaxMemberAmount = 0;
    std::shared_ptr<std::vector<Member>> Members;

    // Replaces the seniority of a member already listed, otherwise appends it; the list stays
    // sorted, members of equal seniority in the order they came.
    void AddMember(std::int64_t id, std::int32_t idx);
    const Member* GetMember(std::int64_t id) const;
    const Member* GetSelf() const;
    int GetSelfIndex() const;
    bool IsSelfSworn() const;
    // Whether the eldest member is the player; false for an empty group.
    bool IsLeader() const;
    // The member ids, eldest first.
    std::vector<std::int64_t> GetRids() const;

    // The name with blanks for "|"; and its three parts (empty when missing).
    std::string GetNameTitle() const;
    std::string GetPrefix() const;
    std::string GetNameLink() const;
    std::string GetSuffix() const;

    std::shared_ptr<NewSwornSVO> Clone() const;

    // The player's role id, from the role record (0 without one).
    static std::int64_t SelfId();

private:
    std::string Part(std::size_t index) const;
    void Sort() const;
};

using NewSwornRef = std::shared_ptr<NewSwornSVO>;
