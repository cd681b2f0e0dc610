#include "combat/bullet/BulletHelper.h"

#include <algorithm>

#include "base/singleton/TestReset.h"
#include "combat/config/AttackData.h"
#include "combat/skill/SkillHelper.h"

namespace {

// Pooled bullets point into the attack records, which a test's reset frees.
[[maybe_unused]] const bool kBulletHelperResetFiled = TestReset::File(&BulletHelper::ResetForTests);

}  // namespace

void BulletHelper::InitBullet(std::int32_t skillId, std::int32_t ballisticIndex, bool isBaseAttack) {
    std::vector<Bullet*>& stack = bulletsPool[BulletKey{skillId, ballisticIndex}];
    if (!stack.empty()) return;
    if (Bullet* bullet = CreateBullet(SkillHelper::GetAttackData(skillId), ballisticIndex, isBaseAttack))
        stack.push_back(bullet);
}

Bullet* BulletHelper::CreateBullet(const AttackData* attackData, std::int32_t bulletIndex,
                                   bool isBaseAttack) {
    auto bullet = std::make_unique<Bullet>();
    if (!bullet->Init(attackData, bulletIndex, true, isBaseAttack)) return nullptr;
    allBullets.push_back(std::move(bullet));
    return allBullets.back().get();
}

Bullet* BulletHelper::GetBullet(std::int32_t skillId, std::int32_t ballisticIndex, bool baseAttack) {
    std::vector<Bullet*>& stack = bulletsPool[BulletKey{skillId, ballisticIndex}];
    if (!stack.empty()) {
        Bullet* bullet = stack.back();
        stack.pop_back();
        return bullet;
    }
    return CreateBullet(SkillHelper::GetAttackData(skillId), ballisticIndex, baseAttack);
}

void BulletHelper::RecycleBullet(Bullet* bullet) {
    if (!bullet) return;
    std::vector<Bullet*>& stack = bulletsPool[bullet->key];
    // A bullet ended twice must not be handed out twice.
    if (std::find(stack.begin(), stack.end(), bullet) == stack.end()) stack.push_back(bullet);
}

void BulletHelper::UpdateBullets(float deltaTime) {
    // By index: the list may grow while it is walked, and nothing ever leaves it.
    for (std::size_t i = 0; i < allBullets.size(); ++i) allBullets[i]->Update(deltaTime);
}

void BulletHelper::ResetForTests() {
    bulletsPool.clear();
    allBullets.clear();
}
