#pragma once

namespace engine {
class Node;
}

namespace content {

/// The managers of ads, analytics and rating, and the billboards that carry in-world ads. A tap through
/// `rotationArea` may click those.
void BuildOutsideServices(engine::Node& station, engine::Node& rotationArea);

}  // namespace content
