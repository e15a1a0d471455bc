/*
 * Turns the movement of one finger into the deflection of a virtual stick. The first finger to go
 * down in the allowed area is followed until it goes up or the component is disabled, and it may
 * leave the area meanwhile. Each move writes the distance from the previous position.
 */
#include "game/input/on_screen_drag_area.h"

#include "engine/platform/application.h"
#include "engine/scene/time.h"

namespace game {

bool IsScreenPointInAllowedArea(OnScreenAllowedArea area, engine::Vec2 point) {
    const float middle = engine::Screen().Size().x / 2;
    switch (area) {
        case OnScreenAllowedArea::WholeScreen: return true;
        case OnScreenAllowedArea::LeftSide: return point.x < middle;
        case OnScreenAllowedArea::RightSide: return point.x > middle;
    }
    return false;
}

void OnScreenDragArea::OnEnable() {
    engine::Input().PointerDown.Subscribe(this, &OnScreenDragArea::OnFingerDown);
    engine::Input().PointerMoved.Subscribe(this, &OnScreenDragArea::OnFingerMove);
    engine::Input().PointerUp.Subscribe(this, &OnScreenDragArea::OnFingerUp);
}

void OnScreenDragArea::OnDisable() {
    engine::Input().PointerDown.Unsubscribe(this);
    engine::Input().PointerMoved.Unsubscribe(this);
    engine::Input().PointerUp.Unsubscribe(this);
    // No `PointerUp` arrives after unsubscribing. Without this the stick would stay deflected, and
    // the remembered finger would keep new ones out after the next enable.
    if (_currentFinger) LetGo();
}

void OnScreenDragArea::OnFrame() {
    // The stick holds a distance and not a position, so a resting finger must bring it back to
    // zero. A move in frame 10 is left alone during that frame and cleared in frame 11 unless
    // another has come.
    if (_currentFinger && engine::Time().frame > _inputReceivedAtFrame) Write({0, 0});
}

void OnScreenDragArea::OnFingerDown(const engine::Pointer& finger) {
    if (_currentFinger || !IsScreenPointInAllowedArea(_startDragAllowedArea, finger.position)) return;
    _currentFinger = finger.id;
    _lastScreenPosition = finger.position;
}

void OnScreenDragArea::OnFingerMove(const engine::Pointer& finger) {
    if (_currentFinger != finger.id) return;
    Write((finger.position - _lastScreenPosition) * _inputScale);
    _lastScreenPosition = finger.position;
    _inputReceivedAtFrame = engine::Time().frame;
}

void OnScreenDragArea::OnFingerUp(const engine::Pointer& finger) {
    if (_currentFinger == finger.id) LetGo();
}

void OnScreenDragArea::LetGo() {
    _currentFinger.reset();
    Write({0, 0});
}

void OnScreenDragArea::Write(engine::Vec2 value) const {
    engine::Input().SetVirtualStick(_controlPath, value);
}

}  // namespace game
