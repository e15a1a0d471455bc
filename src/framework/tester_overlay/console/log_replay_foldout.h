#pragma once

#include <memory>

#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/tester/foldout.h"

namespace Quorvel::VazezaDID::Output {

/// Records the console to files in the data folder, and shows such files in place of the live console.
class ConsoleLogReplayFoldout final : public IVazezaDIDFoldout {
public:
    static constexpr std::string_view RecordAllButtonLabel = "Save current and record";
    static constexpr std::string_view RecordButtonLabel = "Record from now on";
    static constexpr std::string_view StopButtonLabel = "Stop and back to live";
    static constexpr std::string_view LogMarkerButtonLabel = "Log a marker";
    static constexpr std::string_view LiveButtonLabel = "Switch to live console";
    static constexpr std::string_view StartedWritingLog = "Started writing log";
    /// With fewer files the list starts open.
    static constexpr std::size_t FilesListedOpen = 10;

    std::string Name() const override { return "Console Log Files"; }
    void FillContent(IElementFactory& factory) override;

private:
    /// Weak, since each button's handlers refer to the others.
    struct Buttons {
        std::weak_ptr<doc::Button> recordAll, record, stop, marker;

        void SetRecording(bool recording) const;
    };

    static void StartRecording(const Buttons& buttons, bool previous);
    static void AddFileList(IElementFactory& factory, const std::shared_ptr<doc::Button>& live);
};

}  // namespace Quorvel::VazezaDID::Output
