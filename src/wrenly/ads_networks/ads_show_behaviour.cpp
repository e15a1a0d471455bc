/*
 * Implements four ways to choose the next network of an ad type, and a factory that picks one by a
 * metadata value. One draws by weight; the others walk a ring sorted by weight and differ in what
 * moves the mark: each call, a reported failure, or a used-up count. `Initialize` has to come
 * before the other calls, since it fills the ring.
 */
#include "wrenly/ads_networks/ads_show_behaviour.h"

#include <algorithm>

#include "wrenly/ads_networks/random_weighted_picker.h"
#include "wrenly/wrenly.h"
#include "wrenly/wrenly_settings.h"

namespace wrenly {
namespace {

/// Networks in a ring with a mark on the one whose turn it is.
class Rota {
public:
    enum class Order { HighestFirst, LowestFirst };

    Rota() = default;
    /// Equal weights keep their order when the highest is first; the other order is the exact reverse.
    Rota(const std::vector<AdsNetworkInfo>& unsorted, Order order) {
        for (const AdsNetworkInfo& network : unsorted) {
            // Finds the first network with a lower weight, which puts equal ones behind each other
            // as they come. Weights 5, 9, 5 become 9, first 5, second 5; reversed they are second
            // 5, first 5, 9.
            networks.insert(
                std::ranges::upper_bound(networks, network.Weight, std::greater(), &AdsNetworkInfo::Weight),
                network);
        }
        if (order == Order::LowestFirst) std::ranges::reverse(networks);
    }

    std::size_t Size() const { return networks.size(); }
    // This and `Advance` need at least one network: an empty ring has no element to return and
    // would make the remainder a division by zero.
    const AdsNetworkInfo& Current() const { return networks[turn]; }
    void Advance() { turn = (turn + 1) % networks.size(); }
    void StartOver() { turn = 0; }

private:
    std::vector<AdsNetworkInfo> networks;
    std::size_t turn = 0;
};

class AdsShowBehaviourRandom final : public IAdsShowBehaviour {
public:
    void Initialize(std::vector<AdsNetworkInfo> networks) override {
        picker = RandomWeightedPicker(std::move(networks));
    }
    // Reports are ignored in this class, so a network that has just failed can be drawn again at
    // once.
    std::optional<AdsNetworkInfo> Next() override { return picker.Next(); }

private:
    RandomWeightedPicker<AdsNetworkInfo> picker;
};

/// Each network once, round and round.
class AdsShowBehaviourWeightIsPriority final : public IAdsShowBehaviour {
public:
    void Initialize(std::vector<AdsNetworkInfo> networks) override {
        rota = {networks, Rota::Order::HighestFirst};
    }

    std::optional<AdsNetworkInfo> Next() override {
        // The reference outlasts `Advance`, which changes only the index, and the return copies
        // the network.
        const AdsNetworkInfo& network = rota.Current();
        rota.Advance();
        return network;
    }

private:
    Rota rota;
};

/// The same network until it fails; a success goes back to the first.
class AdsShowBehaviourWeightIsPriorityAndForce final : public IAdsShowBehaviour {
public:
    void Initialize(std::vector<AdsNetworkInfo> networks) override {
        rota = {networks, Rota::Order::LowestFirst};
    }
    void ReportNetworkSuccess(const AdsNetworkInfo&) override { rota.StartOver(); }
    // With weights 1, 2 and 3 the turn starts at 1, a failure moves it to 2, and a success takes
    // it back to 1. A failure of the last wraps round to the first.
    void ReportNetworkFail(const AdsNetworkInfo&) override { rota.Advance(); }
    std::optional<AdsNetworkInfo> Next() override { return rota.Current(); }

private:
    Rota rota;
};

/// Each network as many times as the metadata under its name says, or until it fails.
class AdsShowBehaviourWeightIsPriorityAndSpecified final : public IAdsShowBehaviour {
public:
    void Initialize(std::vector<AdsNetworkInfo> networks) override {
        rota = {networks, Rota::Order::LowestFirst};
        ReadCount();
    }

    // Drops what is left of the current network's count.
    void ReportNetworkFail(const AdsNetworkInfo&) override { MoveOn(); }

    std::optional<AdsNetworkInfo> Next() override {
        // Skips networks with nothing left and gives up after one full round. With counts A 2, B 0
        // and C 1 in ring order, the calls give A, A, C, A, A, C.
        for (std::size_t passed = 0; currentNetworkLeft < 1; ++passed) {
            if (passed == rota.Size()) return std::nullopt;
            MoveOn();
        }
        --currentNetworkLeft;
        return rota.Current();
    }

private:
    void MoveOn() {
        rota.Advance();
        ReadCount();
    }

    void ReadCount() {
        const std::string& name = rota.Current().NetworkName;
        // Read anew at each turn. A network without a key gets one show, and a count of 0 or less
        // makes `Next` pass it over.
        currentNetworkLeft = Wrenly::HasMetadataKey(name) ? Wrenly::GetMetadataValue(name, 0) : 1;
    }

    Rota rota;
    int currentNetworkLeft = 0;
};

}  // namespace

std::unique_ptr<IAdsShowBehaviour> AdsShowBehaviourFactory::Create() {
    // Values other than 1, 2 and 3 get the weighted draw.
    switch (Wrenly::GetMetadataValue(WrenlySettings::AdsBehaviourKey, 0)) {
        case 1: return std::make_unique<AdsShowBehaviourWeightIsPriority>();
        case 2: return std::make_unique<AdsShowBehaviourWeightIsPriorityAndSpecified>();
        case 3: return std::make_unique<AdsShowBehaviourWeightIsPriorityAndForce>();
        default: return std::make_unique<AdsShowBehaviourRandom>();
    }
}

}  // namespace wrenly
