#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/foundation/tester/foldout.h"

namespace engine {
class Scene;
}

namespace Quorvel::VazezaDID {

/// The page that browses the scene: it switches nodes on and off and edits the fields that components show
/// through `IInspectable`. Each node's contents are listed when it is first opened. The widgets hold the
/// nodes and components weakly, and do nothing once they are gone. A subclass may extend the steps.
class BasicInspectorFoldout : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Basic Inspector"; }
    void FillContent(IElementFactory& factory) override;

protected:
    virtual void HandleScene(const engine::Scene& scene, IElementFactory& factory);
    /// Fills the factory's foldout when it is first opened.
    virtual void HandleSceneNode(engine::Ref<engine::Node> node, IElementFactory& factory);
    virtual void HandleComponents(engine::Ref<engine::Node> node, IElementFactory& factory);
    void HandleComponent(engine::Ref<engine::Component> component, IElementFactory& factory);

private:
    void ListNodeContents(engine::Node& node, IElementFactory& factory);
};

}  // namespace Quorvel::VazezaDID
