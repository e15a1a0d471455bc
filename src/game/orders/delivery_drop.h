#pragma once

namespace game {

class CardboxGeneral;
class ObjectSpawner;

/// Moves `box`, just made in `area`, to a random point of the area's sphere where it touches nothing, so that
/// it falls from there instead of bursting out of another box. When a few points in turn are all taken, as
/// when a pile has grown into the sphere, it goes above the last of them, clear of what lies there.
void DropClearOfOthers(CardboxGeneral& box, const ObjectSpawner& area);

}  // namespace game
