/*
 * Implements the overlay's progress bar, status box and log panel. The first two keep their state
 * in fields and push each change straight into styles or classes. In the log panel a message is
 * appended, old lines are trimmed, the removed-count note and the header are updated, and the fade
 * starts, in that order; the note sits at index 0, and trimming depends on that.
 */
#include "framework/foundation/tester/overlay_widgets.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "framework/foundation/tester/foldout_factory.h"

namespace Quorvel::VazezaDID::Elements {
namespace {

constexpr float InactiveOpacity = 0.4f;
constexpr float TrackInset = 1;  ///< Between the track's edge and the bar.
constexpr float TrackMarginBottom = 10;

}  // namespace

ProgressBar::ProgressBar(IElementFactory& factory, std::string name)
    : label(factory.GetLabel(name)), boxParent(factory.GetLabel({})), box(std::make_shared<doc::Element>()) {
    SetText(std::move(name));
    boxParent->style.margin.bottom = TrackMarginBottom;
    box->style.position = doc::Position::Absolute;
    box->style.offset.top = TrackInset;
    box->style.offset.bottom = TrackInset;
    // These two setters also apply the first colours and, through `SetNormalizedValue`, the width,
    // so a new bar starts empty.
    SetIsWarning(false);
    SetRightToLeft(false);
    boxParent->Add(box);
    Add(label);
    Add(boxParent);
}

void ProgressBar::SetText(std::string text) {
    label->style.display = text.empty() ? std::optional(doc::Display::None) : std::nullopt;
    label->SetText(std::move(text));
}

void ProgressBar::SetRightToLeft(bool value) {
    rightToLeft = value;
    // One side is pinned and the other released, so that the width decides how far the bar
    // reaches. The width is then recomputed, because its meaning flips with the direction.
    box->style.offset.left = value ? std::nullopt : std::optional<doc::Length>(TrackInset);
    box->style.offset.right = value ? std::optional<doc::Length>(TrackInset) : std::nullopt;
    SetNormalizedValue(normalizedValue);
}

void ProgressBar::SetIsWarning(bool value) {
    isWarning = value;
    box->style.backgroundColor = value ? fillColorWarning : fillColor;
    boxParent->style.backgroundColor = value ? fillBgColorWarning : fillBgColor;
}

void ProgressBar::SetNormalizedValue(float value) {
    if (!box) return;
    // Clamps to 0..1; NaN fails the comparison and becomes 0. A value of 0.25 gives a width of
    // 25%, or 75% from right to left.
    normalizedValue = value > 0 ? std::min(value, 1.f) : 0;
    const float filled = normalizedValue * 100;
    box->style.width = doc::Percent(rightToLeft ? 100 - filled : filled);
}

void ProgressBar::SetIsActive(bool value) {
    isActive = value;
    style.opacity = value ? 1 : InactiveOpacity;
}

BoolStatusDisplay::BoolStatusDisplay(std::string text, bool initial) {
    AddClass("boolStatusBox");
    AddNew<doc::Label>(std::move(text));
    SetValue(initial);
}

void BoolStatusDisplay::SetValue(bool next) {
    value = next;
    EnableClass("boolStatusBoxActive", next);
}

}  // namespace Quorvel::VazezaDID::Elements

namespace Quorvel::VazezaDID::Foldouts {
namespace {

constexpr float ClearButtonHeight = 22;
constexpr float NoteFontSize = 9;
constexpr float TimeLabelWidth = 40;

}  // namespace

std::shared_ptr<LogFoldout> LogFoldout::Create(ElementFactory& factory, std::string name, bool startOpen) {
    std::shared_ptr<LogFoldout> log(new LogFoldout());
    log->headerFormat = name.empty() ? "Logs ({0})" : name + " ({0})";
    log->owner = factory.weak_from_this();
    log->factory = &factory.GetSubFactory(base::Format(log->headerFormat, 0));
    log->root = log->factory->Foldout();
    log->root->ContentContainer().AddClass("logContent");
    log->root->SetValueWithoutNotify(startOpen);
    log->root->style.opacity = MinimumLogOpacity;
    log->Clear();
    return log;
}

void LogFoldout::Log(const std::string& message) {
    base::Guarded([&] {
        // Counts the trimmed lines too: after 12 lines with a capacity of 10, the header says 12
        // and the note 2.
        ++logCount;
        Append(message);
        Trim();
        ShowRemovedCount();
        root->SetText(base::Format(headerFormat, logCount));
        StartFade();
    });
}

void LogFoldout::Clear() {
    root->Clear();
    // The note went with the other children; a stale pointer would make `Trim` allow one line too
    // many and spare the oldest.
    statusLabel.reset();
    logCount = 0;
    removedCount = 0;
    root->SetText(base::Format(headerFormat, 0));
    if (clearButton) return;
    // The fold's own button takes the press, so clearing does not also fold the panel.
    const std::weak_ptr<LogFoldout> weak = weak_from_this();
    clearButton = factory->GetButton("Clear", [weak] {
        if (const auto log = weak.lock()) log->Clear();
    });
    clearButton->style.height = ClearButtonHeight;
    root->Header().Add(clearButton);
}

// Adds exactly one child to `root` per message, with or without the time, since `Trim` counts
// children as lines.
void LogFoldout::Append(const std::string& message) {
    auto text = std::make_shared<doc::Label>(message);
    text->AddClass("logLabel");
    if (!LogTimes) {
        text->AddClass("logRow");
        root->Add(text);
        return;
    }
    auto& row = *root->AddNew();
    row.style.flexDirection = doc::FlexDirection::Row;
    row.AddClass("logRow");
    auto& time = *row.AddNew<doc::Label>(base::Format("{0:F2}s", engine::Time().unscaledNow));
    time.style.fontSize = NoteFontSize;
    time.style.width = TimeLabelWidth;
    row.Add(text);
}

void LogFoldout::Trim() {
    // The note is a child but not a line. With a capacity of 10, the 11th message finds no note
    // and pushes out index 0; the 12th makes 12 children against a limit of 11 and pushes out
    // index 1.
    while (root->ChildCount() > Capacity + (statusLabel ? 1 : 0)) {
        root->RemoveAt(statusLabel ? 1 : 0);
        ++removedCount;
    }
}

void LogFoldout::ShowRemovedCount() {
    if (removedCount == 0) {
        if (statusLabel) root->Remove(*statusLabel);
        statusLabel.reset();
        return;
    }
    if (!statusLabel) {
        statusLabel = std::make_shared<doc::Label>();
        statusLabel->style.margin.top = 0;
        statusLabel->style.margin.bottom = 0;
        statusLabel->style.fontSize = NoteFontSize;
        statusLabel->style.italic = true;
        root->Insert(0, statusLabel);
    }
    statusLabel->SetText(base::Format("<color=#888888>{0} lines removed</color>", removedCount));
}

void LogFoldout::StartFade() {
    // Stops the previous fade, or both would set the opacity in turn.
    if (fade) fade->isRunning = false;
    // Shared by the step and the stop test. At 0.6 per second it falls from 1 to 0.7 in about half
    // a second.
    const auto level = std::make_shared<float>(1);
    // The fade belongs to the foldout, and only looks at the page around it while that is there.
    const auto brighten = [foldout = root.get(), owner = owner, level] {
        const auto around = owner.lock();
        // A closed or vanished page ends the fade by dropping the level below the limit; the
        // opacity keeps its last value.
        if (!around || !around->IsBranchExpanded()) {
            *level = 0;
            return;
        }
        foldout->style.opacity = *level;
        *level -= LogFadeSpeed * engine::Time().unscaledDelta;
    };
    fade = root->ScheduleUntil(brighten, [level] { return *level <= MinimumLogOpacity; });
}

}  // namespace Quorvel::VazezaDID::Foldouts
