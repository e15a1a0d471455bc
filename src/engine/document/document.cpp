#include "engine/document/document.h"

namespace engine::document {

void Document::OnEnable() {
    root = std::make_shared<Element>();
    if (layout.build) layout.build(*root);
}

void Document::OnDisable() {
    root.reset();
}

void Document::OnLateFrame() {
    if (root) root->RunSchedules();
}

}  // namespace engine::document
