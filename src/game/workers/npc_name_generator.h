#pragma once

#include <string>

namespace game {

/// Gives a person a name that depends only on its seed.
class NPCNameGenerator {
public:
    virtual ~NPCNameGenerator() = default;
    virtual std::string Generate(int seed) const = 0;
};

/// Picks among numbered keys of the string table.
class NPCLocalizedNameGeneratorFromRange final : public NPCNameGenerator {
public:
    std::string _keyPrefix = "WORKER_NAME_";
    struct {
        int min = 1;
        int max = 5;
    } _minMaxInclusive;

    std::string Generate(int seed) const override;
};

}  // namespace game
