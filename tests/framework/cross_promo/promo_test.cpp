#include "promo_test.h"

#include "base/text.h"
#include "engine/canvas/controls.h"
#include "engine/platform/application.h"
#include "engine/video/video_stream.h"
#include "framework/cross_promo/cross_promo.h"

namespace tests {

void PromoTest::Register(base::TypeRegistry& registry) {
    engine::SetVideoDecoder(engine::OpenVideoFile);
    engine::App().urlOpener = [this](const std::string& link) { openedLinks.push_back(link); };
    standins::InstallWebViewStandIns();
    standins::InstallAppStoreStandIn();
    server = standins::LocalCampaignServer::Install().get();
    RegisterCrossPromo(registry);
    Quorvel::RegisterService<CrossPromoService>(registry);
    Quorvel::RegisterService<ScriptedPrivacy>(registry);
}

void PromoTest::Start() {
    Boot();
    Privacy().Decide(ConsentStatus::Granted);
    RunFrames(12);
}

void PromoTest::Follow(IAd& ad) {
    // The handlers capture the fixture, so it has to outlive the events it follows.
    const auto note = [this](base::Event<>& event, const char* name) {
        event.Subscribe(nullptr, [this, name] { events.push_back(name); });
    };
    note(ad.Shown, "Shown");
    note(ad.ShowFailed, "ShowFailed");
    note(ad.Clicked, "Clicked");
    note(ad.Hidden, "Hidden");
}

int PromoTest::Requests(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        server->record.Calls(), [&](const std::string& call) { return base::Contains(call, part); }));
}

void PromoTest::Press(std::string_view button) {
    // The button has to be on the screen already.
    engine::Scene::Current().Find(button)->Get<engine::Button>()->Clicked.Raise();
}

}  // namespace tests
