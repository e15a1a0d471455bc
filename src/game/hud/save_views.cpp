/*
 * Shows save trouble in two ways. A sign follows the saver's failing state through an event, and a
 * panel with the reasons and a remedy opens when a load is refused.
 */
#include "game/hud/save_views.h"

#include "base/runtime.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/localized_label.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/save/data_saver.h"
#include "game/strings/localization_manager.h"

namespace game {

void SaveWarning::OnCreate() {
    DataSaver::OnSaveFailingChanged().Subscribe(this, &SaveWarning::Follow);
    const auto saver = DataSaver::Instance();
    // The event tells of changes, so the present state is read once here. Without a saver the sign
    // starts hidden.
    Follow(saver && saver->IsSaveFailing());
}

void SaveWarning::Follow(bool failing) {
    sign->SetActive(failing);
    // The notice needs both conditions, so it disappears with the sign when saving works again.
    takenNotice->SetActive(failing && DataSaver::IsFolderTaken());
}

void SaveProblemView::OnCreate() {
    DataSaver::OnLoadRefused().Subscribe(this, &SaveProblemView::Show);
}

void SaveProblemView::Show(const std::string& problems) {
    const RefusalKeys& keys = DataSaver::RefusedLoadKeys();
    title->SetText({keys.title});
    details->SetText(problems);
    // This label takes finished text, so the key is resolved here with the data folder filled in,
    // while the title takes its key.
    remedy->SetText(LocalizationManager::GetLocalizedStringParams(keys.remedy, {base::Folders().data}));
    panel->SetActive(true);
    // A start refused before the services has none of theirs to take the click that quits.
    if (!engine::EventSystem::Current()) engine::CreateNode("Event System").Add<engine::EventSystem>();
}

void SaveProblemView::Quit() {
    engine::App().RequestQuit();
}

}  // namespace game
