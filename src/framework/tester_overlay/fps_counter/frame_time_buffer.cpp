#include "framework/tester_overlay/fps_counter/frame_time_buffer.h"

namespace Quorvel::VazezaDID::Output {
namespace {

/// No frame is this short or this long.
constexpr float Unreached = 2147483648.f;

}  // namespace

std::pair<float, float> FrameTimeBuffer::GetMinMaxFromRange() const {
    float low = Unreached;
    float high = -Unreached;
    for (int i = 0; i < Length(); ++i) {
        const float sample = (*this)[i];
        if (sample <= 0) continue;
        low = std::min(low, sample);
        high = std::max(high, sample);
    }
    return {low, high};
}

}  // namespace Quorvel::VazezaDID::Output
