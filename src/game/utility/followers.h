#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

/// Keeps its offset to another node.
class FollowingObject final : public engine::Component {
public:
    void SetFollowed(engine::Ref<engine::Node> target);

private:
    void OnFrame() override;

    engine::Ref<engine::Node> followedTransform;
    engine::Vec3 followDelta;
};

/// Stays ahead of another node, at a fixed height and at the distance it had when it was attached.
class FixedReferencedPosition final : public engine::Component {
public:
    /// An empty reference lets go.
    void SetReferenced(engine::Ref<engine::Node> reference, float y);

private:
    void OnFrame() override;
    engine::Vec3 PointAhead() const;

    engine::Ref<engine::Node> referencedTransform;
    float fixedYPos = 0;
    float forwardDistance = 2;
    double timeSet = 0;
};

/// A speech bubble that grows into place and keeps its forward axis on another node.
class Info3dObject final : public engine::Component {
public:
    engine::Ref<engine::Label> label;

    void SetLabel(std::string text);
    void SetTracking(engine::Ref<engine::Node> target);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Node> tracked;
};

/// Keeps its forward axis on a node.
class LookAtEditor final : public engine::Component {
public:
    engine::Ref<engine::Node> lookAt;

private:
    void OnFrame() override;
};

/// Keeps its forward axis on the player's camera.
class LookAtPlayerPosition final : public engine::Component {
private:
    void OnFrame() override;
};

}  // namespace game
