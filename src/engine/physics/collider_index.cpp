/*
 * Keeps proxies in a bounding volume tree and answers box and ray queries from it. Both queries
 * pass a volume test to `Find`, which rebalances the tree when due, collects the matches and sorts
 * them. Matches are by bounds only, so a caller that needs the exact shape must test it.
 */
#include "engine/physics/collider_index.h"

#include <algorithm>

#include "engine/physics/bullet.h"

namespace engine::physics {
namespace {

/// Room left round a collider that has moved, so that its next small moves need no change of the tree.
constexpr float MovingMargin = 0.2f;
constexpr int FewestInsertionsToBalance = 64;
constexpr int BottomUpLeaves = 4;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

template <class Test>
void Collect(const btDbvtNode* node, const Test& touches, std::vector<Proxy*>& found) {
    // Loops down the second child and recurses only into the first, which spares the stack on
    // chains that run through second children.
    for (; node && touches(node->volume); node = node->childs[1]) {
        if (node->isleaf()) {
            auto* proxy = static_cast<Proxy*>(node->data);
            // A leaf's volume may be larger than the collider's bounds because of `MovingMargin`,
            // so the bounds themselves decide.
            if (touches(VolumeOf(proxy->bounds))) found.push_back(proxy);
            return;
        }
        Collect(node->childs[0], touches, found);
    }
}

}  // namespace

void ColliderIndex::Place(Proxy& proxy) {
    btDbvtVolume volume = VolumeOf(proxy.bounds);
    if (proxy.leaf) {
        tree.update(proxy.leaf, volume, MovingMargin);
    } else {
        proxy.leaf = tree.insert(volume, &proxy);
        ++insertionsSinceBalance;
    }
}

void ColliderIndex::Remove(Proxy& proxy) {
    if (proxy.leaf) tree.remove(std::exchange(proxy.leaf, nullptr));
}

template <class Test>
void ColliderIndex::Find(Test touches, std::vector<Proxy*>& found) {
    // Shelves are filled row by row, which grows the tree into long chains.
    if (insertionsSinceBalance > std::max(FewestInsertionsToBalance, tree.m_leaves / 2)) {
        tree.optimizeTopDown(BottomUpLeaves);
        insertionsSinceBalance = 0;
    }
    found.clear();
    Collect(tree.m_root, touches, found);
    // The tree's own order depends on how it was built and balanced, so sorting keeps results
    // repeatable.
    std::sort(found.begin(), found.end(),
              [](const Proxy* a, const Proxy* b) { return a->serial < b->serial; });
}

void ColliderIndex::FindIn(const Bounds& bounds, std::vector<Proxy*>& found) {
    const btDbvtVolume wanted = VolumeOf(bounds);
    Find([&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, found);
}

void ColliderIndex::FindAlong(const Ray& ray, float length, std::vector<Proxy*>& found) {
    Vec3 inverse;
    // A large finite number stands in for 1 / 0, as infinity times a zero distance would give NaN
    // in the test below.
    for (int i = 0; i < 3; ++i) inverse[i] = ray.direction[i] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[i];
    const auto touches = [&](const btDbvtVolume& volume) {
        // The slack keeps a ray that runs along a face.
        constexpr float Slack = 1e-4f;
        const Vec3 a = (FromBullet(volume.Mins()) - Slack - ray.origin) * inverse;
        const Vec3 b = (FromBullet(volume.Maxs()) + Slack - ray.origin) * inverse;
        const Vec3 enter = glm::min(a, b);
        const Vec3 leave = glm::max(a, b);
        // The ray must have entered all three pairs of faces before it leaves one. The 0 rules out
        // boxes behind the origin, and `length` those beyond the end, measured in lengths of
        // `ray.direction`.
        return std::max({enter.x, enter.y, enter.z, 0.f}) <= std::min({leave.x, leave.y, leave.z, length});
    };
    Find(touches, found);
}

}  // namespace engine::physics
