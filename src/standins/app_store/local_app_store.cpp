/*
 * Plays both the store and the package manager: opening calls are recorded, then end either in the
 * system's opener or in a short note on the screen. `OpenLink` chooses between the two by the
 * link's host, while `OpenAppDirectly` goes straight to the note.
 */
#include "standins/app_store/local_app_store.h"

#include "base/format.h"
#include "engine/net/url.h"
#include "engine/platform/application.h"
#include "engine/scene/template.h"
#include "sdk/plugins.h"
#include "standins/settings.h"
#include "standins/ui/widgets.h"

namespace standins {
namespace {

constexpr const char* Section = "appStore";
constexpr double NoteSeconds = 3;
constexpr float AboveEveryModal = 20000;

void BuildNote(engine::Node& root) {
    using namespace ui;
    Node& pill = AddPanel(MakeScreenCanvas(root, AboveEveryModal), "Note", {Middle(900), Bottom(24, 84)},
                          color::Text, Round)
                     .GetNode();
    AddText(pill, {Wide(32), Tall()}, {30, engine::Font::Bold, color::Well, engine::Align::Center},
            ui::Wording("AD_NO_STORE_PAGE"));
}

}  // namespace

LocalAppStore::LocalAppStore() : StandIn(Section) {
    ReadSettings(Section, [this](const engine::JsonField& settings) {
        for (const engine::JsonField& package : settings["installed"].Items())
            installed.insert(package.AsText());
    });
}

void LocalAppStore::Open(const std::string& vendorBundleId, const std::string& storeLink) {
    record.Add(base::Format("Open {0} {1}", vendorBundleId, storeLink));
    OpenLink(storeLink);
}

void LocalAppStore::OpenDeeplinkWithIntent(const std::string& vendorBundleId, const std::string& deeplink,
                                           bool, const std::string&) {
    record.Add(base::Format("OpenDeeplinkWithIntent {0} {1}", vendorBundleId, deeplink));
    OpenLink(deeplink);
}

void LocalAppStore::OpenAppDirectly(const std::string& package) {
    record.Add("OpenAppDirectly " + package);
    ShowNote();
}

void LocalAppStore::OpenLink(const std::string& link) {
    // Checked before anything opens; a refused link throws, though the caller has already recorded
    // the attempt.
    if (!engine::IsSafeToOpen(link))
        throw base::ArgumentException("Not a link that a store may open: " + link);
    // `game.example` ends with the reserved suffix and gets the note; `example.com` does not and
    // goes to the system.
    engine::Url::Parse(link)->Host().ends_with(".example") ? ShowNote() : engine::App().OpenUrl(link);
}

void LocalAppStore::ShowNote() {
    if (note) note->DestroyNow();
    note = engine::Instantiate({"StoreNote", BuildNote});
    // Captures this note's own ref instead of reading the member. If a second note replaces the
    // first after 2 seconds, the first timer finds its node gone at 3 and the second note stays
    // until 5.
    After(NoteSeconds, [shown = note] {
        if (shown) shown->DestroyNow();
    });
}

void InstallAppStoreStandIn() {
    const auto store = std::make_shared<LocalAppStore>();
    sdk::Install<sdk::IStore>(store);
    sdk::Install<sdk::IPackageManager>(store);
}

}  // namespace standins
