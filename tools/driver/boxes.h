// Where the boxes lie, as a player would see a fault in it.
#pragma once

#include <string>

namespace game {
class CardboxGeneral;
}

namespace driver {

/// Reaches more than 2 cm into the ground, a wall or another box: something has driven it there. A person
/// stops no box and does not count.
bool IsSunk(const game::CardboxGeneral& box);
/// Lies still with nothing under it.
bool Hangs(const game::CardboxGeneral& box);

/// The boxes in the scene, not carried, that lie still where no box should.
struct BoxFaults {
    int inBoxes = 0;
    int inStatics = 0;  ///< The ground among them.
    int hanging = 0;

    bool Any() const { return inBoxes + inStatics + hanging > 0; }
    std::string Text() const;
};

BoxFaults FindBoxFaults();

}  // namespace driver
