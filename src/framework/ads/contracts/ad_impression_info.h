/*
 * Describes one paid ad impression through a read-only interface, with a plain implementation that
 * owns its strings and so does not depend on the data it was built from.
 */
#pragma once

#include <string>

namespace Quorvel::Advertisements {

/// One paid impression.
class IAdImpressionInfo {
public:
    // Lets an owner delete an implementation through the interface.
    virtual ~IAdImpressionInfo() = default;

    virtual std::string Mediation() const = 0;
    virtual std::string AdNetwork() const = 0;
    virtual std::string AdFormat() const = 0;
    virtual std::string AdUnitId() const = 0;
    virtual std::string Placement() const = 0;
    // A bare number: the interface names no currency for it.
    virtual double Revenue() const = 0;
};

class AdImpressionInfo final : public IAdImpressionInfo {
public:
    // Five of the six arguments are strings, so the compiler will not notice two being swapped.
    // The order differs from that of the getters: placement and revenue come before the network,
    // format and unit id.
    AdImpressionInfo(std::string mediation, std::string placement, double revenue, std::string adNetwork,
                     std::string adFormat, std::string adUnitId)
        : mediation(std::move(mediation)),
          placement(std::move(placement)),
          revenue(revenue),
          adNetwork(std::move(adNetwork)),
          adFormat(std::move(adFormat)),
          adUnitId(std::move(adUnitId)) {}

    std::string Mediation() const override { return mediation; }
    std::string AdNetwork() const override { return adNetwork; }
    std::string AdFormat() const override { return adFormat; }
    std::string AdUnitId() const override { return adUnitId; }
    std::string Placement() const override { return placement; }
    double Revenue() const override { return revenue; }

private:
    std::string mediation;
    std::string placement;
    double revenue;
    std::string adNetwork;
    std::string adFormat;
    std::string adUnitId;
};

}  // namespace Quorvel::Advertisements
