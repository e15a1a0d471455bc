#pragma once

#include "game/singleton/singleton.h"

namespace game {

/// Switches the graphics quality for the lower-resolution setting.
class QualityManager final : public Singleton<QualityManager> {
public:
    int DefaultQualityIndex = 1;

    void SetLowerResolution(bool flag);
};

}  // namespace game
