/*
 * Shows invented posters on surfaces in the scene and simulates their impressions and taps.
 * AddPlacement hangs a poster and a Placement component on the given node. Each frame the
 * component reads the started state and the camera from its LocalInWorldAds, counts the viewing
 * time and tests for a tap, then reports back through Note and the Impression event. It holds that
 * object by reference, which must therefore outlive the placements.
 */
#include "standins/in_world_ads/local_in_world_ads.h"

#include <array>

#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace standins {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr float ViewingDistance = 25;
constexpr float SecondsForImpression = 2;
constexpr double RevenuePerImpression = 0.0004;
constexpr float TapSlack = 20;  ///< Pixels.

struct Poster {
    const char* brand;
    const char* picture;
    Color ground;
};

constexpr std::array Posters{
    Poster{"Fizzwick Cola", "\U0001F964", Color::Rgb(0xD9433B)},
    Poster{"Dozy Pines Motel", "\U0001F332", Color::Rgb(0x23527C)},
    Poster{"Doughnaut", "\U0001F369", Color::Rgb(0x8A4FB0)},
};

// The bottom and top are fractions of the poster's height, and the zero size delta makes the line
// fill exactly that band: 0.06 to 0.36 of 400 units is 120.
void AddLine(engine::Node& parent, const char* text, float bottom, float top, float size) {
    engine::RectTransform& rect = engine::AddRect(parent, "Line");
    rect.SetAnchors({0.05f, bottom}, {0.95f, top});
    rect.SetSizeDelta({0, 0});
    auto& label = rect.GetNode().Add<engine::Label>();
    label.style = {.font = engine::Font::ExtraBold, .size = size, .horizontal = engine::Align::Center};
    label.minSize = size / 3;
    label.SetText(text);
}

// The canvas is always 400 units high and is scaled back to metres, so the fixed text sizes keep
// their proportion to the height. A surface of 3 by 2 metres has the factor 200, a canvas of 600
// by 400 and a node scale of 0.005.
engine::Node& AddPoster(engine::Node& surface, const Poster& poster, Vec2 metres) {
    constexpr float Height = 400;
    engine::Node& node = surface.AddChild("Poster");
    node.Add<engine::Canvas>(engine::Canvas::InWorld{metres * (Height / metres.y)});
    node.SetLocalScale(Vec3(metres.y / Height));
    node.Add<engine::Image>().color = poster.ground;
    AddLine(node, poster.picture, 0.36f, 0.96f, 160);
    AddLine(node, poster.brand, 0.06f, 0.36f, 76);
    return node;
}

}  // namespace

/// One surface. Its poster shows once the SDK has been started.
class LocalInWorldAds::Placement final : public engine::Component, public sdk::IInWorldPlacement {
public:
    Placement(LocalInWorldAds& ads, std::string id, Vec2 size, engine::Node& poster)
        : ads(ads), id(std::move(id)), size(size), poster(poster) {}

    bool ClickInteraction() const override { return clickable; }
    void SetClickInteraction(bool enabled) override { clickable = enabled; }

private:
    void OnFrame() override {
        // Set on every frame and before the camera is checked, so placements added before
        // Initialize show their poster once it is called, even without a camera.
        poster->SetActive(ads.initialized);
        if (!ads.initialized || !ads.camera) return;
        CountViewing();
        if (clickable && WasTapped()) ads.Note("Click " + id);
    }

    void CountViewing() {
        // The time stays at or above the limit after the impression, so a placement counts at most
        // one.
        if (secondsInView >= SecondsForImpression) return;
        // The view must be unbroken: 1.5 seconds, a glance away and another second give no
        // impression, because the time falls back to zero.
        secondsInView = IsInView() ? secondsInView + engine::Time().delta : 0;
        if (secondsInView < SecondsForImpression) return;
        ads.Note("Impression " + id);
        ads.Impression.Raise({id, RevenuePerImpression});
    }

    // Tests only the node's position, so a surface that is partly off the screen still counts
    // while that point is on it.
    bool IsInView() const {
        const Vec3 point = ads.camera->WorldToScreen(GetNode().Position());
        const Vec2 screen = engine::Screen().Size();
        // The front is the side of negative local z, as in WasTapped.
        const bool fromFront = GetNode().ToLocal(ads.camera->GetNode().Position()).z < 0;
        return fromFront && point.z > 0 && point.z < ViewingDistance &&
               engine::Rect{0, 0, screen.x, screen.y}.Contains(Vec2(point));
    }

    bool WasTapped() const {
        const engine::Pointer& pointer = engine::Input().Primary();
        // A press that ends more than TapSlack from where it began is a drag, not a tap.
        if (!pointer.wentUp || glm::distance(pointer.position, pointer.pressPosition) > TapSlack)
            return false;
        // The ray is moved into local space, where the surface lies in the plane z = 0 and the hit
        // test is a plain rectangle around the origin.
        const engine::Ray ray = ads.camera->ScreenPointToRay(pointer.position);
        const Vec3 from = GetNode().ToLocal(ray.origin);
        const Vec3 along = GetNode().ToLocal(ray.PointAt(1)) - from;
        // The ray must start in front of the surface and run towards it, which also rules out a
        // division by zero below.
        if (from.z >= 0 || along.z <= 0) return false;
        // With from.z = -4 and along.z = 0.5 the quotient is -8, so the hit lies 8 steps along the
        // ray.
        const Vec2 hit(from - along * (from.z / along.z));
        return engine::Rect{-size.x / 2, -size.y / 2, size.x, size.y}.Contains(hit);
    }

    LocalInWorldAds& ads;
    std::string id;
    Vec2 size;
    engine::Ref<engine::Node> poster;
    float secondsInView = 0;
    bool clickable = false;
};

void LocalInWorldAds::Initialize() {
    initialized = true;
    Note("Initialize");
}

void LocalInWorldAds::SetGdprApplies(bool applies) {
    Note(base::Format("GdprApplies {0}", applies));
}

void LocalInWorldAds::SetGdprConsent(bool consent) {
    Note(base::Format("GdprConsent {0}", consent));
}

// While the camera is null, placements count no views and take no taps.
void LocalInWorldAds::SetCamera(engine::Camera* value) {
    camera = value;
    Note("SetCamera");
}

sdk::IInWorldPlacement& LocalInWorldAds::AddPlacement(engine::Node& node, std::string id, float width,
                                                      float height) {
    const Vec2 size{width, height};
    // Posters are dealt in turn across all placements, so the fourth gets the first poster again.
    engine::Node& poster = AddPoster(node, Posters[placementCount++ % Posters.size()], size);
    return node.Add<Placement>(*this, std::move(id), size, poster);
}

// The record gets every call whatever the log level; only the log line depends on it.
void LocalInWorldAds::Note(const std::string& call) {
    record.Add(call);
    if (logLevel == sdk::InWorldAdsLogLevel::Debug) base::LogInfo("[In-world ads] {0}", call);
}

}  // namespace standins
