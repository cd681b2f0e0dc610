#pragma once

#include <functional>
#include <map>
#include <utility>

// A callback many views hear while they are shown: Add gives the token Remove takes back.
template <class... Args>
class Multicast {
public:
    int Add(std::function<void(Args...)> callback) {
        callbacks_.emplace(next_, std::move(callback));
        return next_++;
    }
    void Remove(int token) { callbacks_.erase(token); }
    bool HasSubscribers() const { return !callbacks_.empty(); }
    void Raise(Args... args) const {
        // A callback may unsubscribe itself or others: walk a copy.
        const auto callbacks = callbacks_;
        for (const auto& entry : callbacks) entry.second(args...);
    }
    void Clear() { callbacks_.clear(); }

private:
    std::map<int, std::function<void(Args...)>> callbacks_;
    int next_ = 1;
};

// The skill window's class-wide hooks that its pages hear while shown: the window raises them on
// the skill, resource and bag notifications, the pages subscribe and unsubscribe themselves.
struct SkillWindowHooks {
    // The data changed: every subscribed page redraws from the model.
    static inline Multicast<> skillViewVoUpdate;
    static inline Multicast<int> onGenreSwitchCallback;
    static inline Multicast<int> onGenreSkillUpgradeCallback;
    static inline Multicast<int> onSchoolSkillBreakThrough;
    static inline Multicast<> onSkillViewHide;

    static void ResetForTests() {
        skillViewVoUpdate.Clear();
        onGenreSwitchCallback.Clear();
        onGenreSkillUpgradeCallback.Clear();
        onSchoolSkillBreakThrough.Clear();
        onSkillViewHide.Clear();
    }
};
