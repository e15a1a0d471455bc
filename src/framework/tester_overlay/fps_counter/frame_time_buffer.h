#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quorvel::VazezaDID::Output {

/// A ring of a fixed number of slots. Once it has wrapped, index 0 is the oldest item; negative indices count
/// back from the end. It never allocates after construction.
template <class T>
class Buffer {
public:
    /// At least one slot.
    explicit Buffer(int size) : length(std::max(size, 1)), buffer(length) {}

    void Add(T item) {
        buffer[writeIndex] = item;
        lastAddedValue = std::move(item);
        if (++writeIndex == length) writeIndex = 0;
        ++totalSamples;
    }

    const T& operator[](int index) const {
        if (totalSamples > length) index = (index + writeIndex) % length;
        while (index < 0) index += length;
        while (index >= length) index -= length;
        return buffer[index];
    }

    int Count() const { return std::min(totalSamples, length); }
    int Length() const { return length; }
    const T& LastAddedValue() const { return lastAddedValue; }

    void Clear() {
        writeIndex = 0;
        totalSamples = 0;
        std::fill(buffer.begin(), buffer.end(), T{});
    }

private:
    int length;
    std::vector<T> buffer;
    int writeIndex = 0;
    int totalSamples = 0;
    T lastAddedValue{};
};

/// Frame times in seconds; a marker is the sample −1.
class FrameTimeBuffer : public Buffer<float> {
public:
    static constexpr float Marker = -1;

    using Buffer::Buffer;

    /// The shortest and the longest frame over every slot, leaving out empty slots and markers; with none,
    /// the pair (2147483648, −2147483648).
    std::pair<float, float> GetMinMaxFromRange() const;
};

}  // namespace Quorvel::VazezaDID::Output
