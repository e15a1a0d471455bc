#include "framework/foundation/utility/simple_guid.h"

#include <algorithm>

#include "base/error.h"
#include "base/random.h"

namespace Quorvel::Utility::SimpleGuid {
namespace {

constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

std::string NewGuid(int length) {
    std::string guid = FirstGuid(length);
    for (char& digit : guid) digit = Alphabet[base::Random().Range(0, static_cast<int>(Alphabet.size()))];
    return guid;
}

std::string FirstGuid(int length) {
    return std::string(std::max(length, 0), Alphabet.front());
}

std::string NextGuid(std::string_view previous, int maxLength) {
    const int length = static_cast<int>(previous.size());
    const std::size_t position = previous.find_last_not_of(Alphabet.back());
    if (position == std::string_view::npos) {
        if (maxLength >= 1 && length >= maxLength) {
            throw base::Error("Unable to create next guid within provided length.");
        }
        return FirstGuid(length + 1);
    }
    const std::size_t digit = Alphabet.find(previous[position]);
    std::string next(previous.substr(0, position));
    next += digit == std::string_view::npos ? Alphabet.front() : Alphabet[digit + 1];
    next.resize(length, Alphabet.front());
    return next;
}

std::string NextGuidOfLength(std::string_view previous, int length) {
    return previous.empty() || std::ssize(previous) < length ? FirstGuid(length) : NextGuid(previous, length);
}

}  // namespace Quorvel::Utility::SimpleGuid
