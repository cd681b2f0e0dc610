/*
 * Models one sworn group: its members in order and its three-part name. Member order carries
 * meaning, since the lowest Idx is the leader and positions feed the titles shown to the player.
 * Members sit behind a shared pointer, which lets even const methods sort them in place. A Member
 * pointer from GetMember or GetSelf should therefore not be kept across a call that adds or sorts.
 */
#include "features/sworn/model/NewSwornSVO.h"

#include <algorithm>

#include "role/RoleInfoProxy.h"

std::int64_t NewSwornSVO::SelfId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().roleid : 0;
}

// Without a role SelfId is 0; the first test keeps a member with ID 0 from passing as the player
// then.
bool NewSwornSVO::Member::IsSelf() const { return ID != 0 && ID == SelfId(); }

NewSwornSVO::NewSwornSVO(std::int32_t groupId)
    : GroupID(groupId), Members(std::make_shared<std::vector<Member>>()) {}

void NewSwornSVO::Sort() const {
    // The stable sort keeps members with equal Idx in their existing order, so repeated sorting
    // does not shuffle them.
    std::stable_sort(Members->begin(), Members->end(),
                     [](const Member& a, const Member& b) { return a.Idx < b.Idx; });
}

void NewSwornSVO::AddMember(std::int64_t id, std::int32_t idx) {
    // A known id only gets its new Idx, so adding a member twice creates no duplicate.
    auto found = std::find_if(Members->begin(), Members->end(), [id](const Member& m) { return m.ID == id; });
    if (found != Members->end())
        found->Idx = idx;
    else
        Members->push_back(Member{id, idx});
    Sort();
}

const NewSwornSVO::Member* NewSwornSVO::GetMember(std::int64_t id) const {
    for (const Member& m : *Members)
        if (m.ID == id) return &m;
    return nullptr;
}

const NewSwornSVO::Member* NewSwornSVO::GetSelf() const {
    for (const Member& m : *Members)
        if (m.IsSelf()) return &m;
    return nullptr;
}

// Gives the position in the list as it stands, without sorting, or -1 when the player is not a
// member.
int NewSwornSVO::GetSelfIndex() const {
    for (std::size_t i = 0; i < Members->size(); ++i)
        if ((*Members)[i].IsSelf()) return static_cast<int>(i);
    return -1;
}

bool NewSwornSVO::IsSelfSworn() const { return GetSelf() != nullptr; }

bool NewSwornSVO::IsLeader() const {
    if (Members->empty()) return false;
    // Sorting first guarantees that the front member is the one with the lowest Idx.
    Sort();
    return Members->front().ID == SelfId();
}

std::vector<std::int64_t> NewSwornSVO::GetRids() const {
    Sort();
    std::vector<std::int64_t> ids;
    ids.reserve(Members->size());
    for (const Member& m : *Members) ids.push_back(m.ID);
    return ids;
}

std::string NewSwornSVO::GetNameTitle() const {
    std::string title = Name;
    std::replace(title.begin(), title.end(), '|', ' ');
    return title;
}

// Skips index bars, then cuts up to the next bar or the end. For ab|c|d, part 1 starts at 3, ends
// at 4 and gives c; part 2 finds no further bar and gives d. Too few bars give an empty string.
std::string NewSwornSVO::Part(std::size_t index) const {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t bar = Name.find('|', start);
        if (bar == std::string::npos) return {};
        start = bar + 1;
    }
    const std::size_t end = Name.find('|', start);
    return Name.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string NewSwornSVO::GetPrefix() const { return Name.empty() ? std::string{} : Part(0); }
std::string NewSwornSVO::GetNameLink() const { return Name.empty() ? std::string{} : Part(1); }
std::string NewSwornSVO::GetSuffix() const { return Name.empty() ? std::string{} : Part(2); }

std::shared_ptr<NewSwornSVO> NewSwornSVO::Clone() const {
    auto copy = std::make_shared<NewSwornSVO>(GroupID);
    copy->Name = Name;
    copy->ImgUrl = ImgUrl;
    copy->CanImg = CanImg;
    copy->IsTrue = IsTrue;
    copy->MaxMemberAmount = MaxMemberAmount;
    copy->Members = Members;
    return copy;
}
