/*
 * Blinks a lamp by changing its material's colour in an endless tween. Changes in waiting drivers,
 * cleaning fluid or cistern levels each lead to a new check, in which a call for help goes before
 * a low supply. `StopBlinking` ends with such a check too, so `OnStart` calls it to show whatever
 * already holds at that moment.
 */
#include "game/cars/clients_help_need_indicator.h"

#include <algorithm>

#include "base/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/save/data_saver.h"
#include "game/wash/washing_stations_manager.h"

namespace game {
namespace {

constexpr float BlinkSeconds = 0.5f;

}  // namespace

void ClientsHelpNeedIndicator::OnStart() {
    using Self = ClientsHelpNeedIndicator;
    // The lamp gets its own copy of the material, otherwise `SetColor` would recolour everything
    // that shares it.
    renderer->SetMaterials({std::make_shared<engine::Material>(*material)});
    GasPumpsManager::HelpNeededClientsChanged().Subscribe(this, &Self::OnHelpNeededClientsChanged);
    WashingStationsManager::CleaningFluidAmountChanged().Subscribe(this, &Self::CheckStartSupplyLeftBlinking);
    FuelCistern::FillAmountChanged().Subscribe(this, &Self::CheckStartSupplyLeftBlinking);
    StopBlinking();
}

void ClientsHelpNeedIndicator::OnHelpNeededClientsChanged(HelpTypes type) {
    base::LogInfo("HelpNeededClientsChanged: {0}", type);
    if (type == helpType) TryStartBlinkingForClientHelp();
}

bool ClientsHelpNeedIndicator::TryStartBlinkingForClientHelp() {
    if (GasPumpsManager::Instance()->GetClientsHelpNeededCount(helpType) > 0) {
        StartBlinking(BlinkingTypes::ForClientHelp);
        return true;
    }
    // The test also ends a recursion: `StopBlinking` leads back here, but by then the sequence has
    // been emptied and is no longer active.
    if (blinkingSequence.IsActive()) StopBlinking();
    return false;
}

void ClientsHelpNeedIndicator::CheckStartSupplyLeftBlinking() {
    if (!TryStartBlinkingForClientHelp() && IsSupplyLow()) StartBlinking(BlinkingTypes::ForSupply);
}

bool ClientsHelpNeedIndicator::IsSupplyLow() const {
    if (helpType == HelpTypes::WithFueling) {
        // One low cistern among the active ones is enough.
        return std::ranges::any_of(CisternsManager::Instance()->GetActiveCisterns(), &FuelCistern::IsLow);
    }
    // A new station has no fluid yet, which is nothing to warn of until the wash has been in use.
    DataSaver& save = *DataSaver::Instance();
    return save.IsDataLoaded() && save.GetWashingWithoutHelp() > 0 &&
           WashingStationsManager::Instance()->IsWashFluidLow();
}

void ClientsHelpNeedIndicator::StartBlinking(BlinkingTypes type) {
    base::LogInfo("StartBlinking");
    // The old loop has to go first, or two loops would set the colour in turn.
    blinkingSequence.Kill();
    const engine::Color lit = type == BlinkingTypes::ForSupply ? suppliesLeftColor : enabledColor;
    // One round lasts 0.5 + 0.5 = 1 second, half of it lit.
    blinkingSequence = engine::Sequence(*this)
                           .AppendCallback([this, lit] { SetColor(lit); })
                           .AppendInterval(BlinkSeconds)
                           .AppendCallback([this] { SetColor(disabledColor); })
                           .AppendInterval(BlinkSeconds)
                           .SetLoops(engine::Tween::Forever);
}

void ClientsHelpNeedIndicator::StopBlinking() {
    base::LogInfo("StopBlinking");
    // The member is emptied before the check below, which relies on finding no active sequence.
    std::exchange(blinkingSequence, {}).Kill();
    SetColor(disabledColor);
    CheckStartSupplyLeftBlinking();
}

void ClientsHelpNeedIndicator::SetColor(engine::Color color) {
    renderer->Materials().front()->color = color;
}

}  // namespace game
