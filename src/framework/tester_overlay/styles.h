#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace Quorvel::VazezaDID::Styles {

/// The style classes of the overlay's widgets, which its style sheet defines, and the console's colours.
struct UIStyles {
    static constexpr std::string_view confirmButton = "confirm-button";
    static constexpr std::string_view cancelButton = "cancel-button";
    static constexpr std::string_view onClass = "onButton";
    static constexpr std::string_view offClass = "offButton";
    static constexpr std::string_view outputPanel = "output-panel";
    static constexpr std::string_view valueDescriptionClass = "valueDescription";
    static constexpr std::string_view valueCopyClass = "valueCopy";
    static constexpr std::string_view toggleClass = "toggleNested";
    static constexpr std::string_view dropdownFieldClass = "dropdownField";
    static constexpr std::string_view sliderClass = "sliderValue";
    static constexpr std::string_view sliderLabelClass = "sliderLabel";
    static constexpr std::string_view sliderValueClass = "sliderValueLabel";
    static constexpr std::string_view valueBoxClass = "valueBox";
    static constexpr std::string_view rowClass = "rowClass";
    static constexpr std::string_view statusBoxInactive = "boolStatusBox";
    static constexpr std::string_view statusBoxActive = "boolStatusBoxActive";
    static constexpr std::string_view roundedBox = "roundedBox";
    static constexpr std::string_view logRow = "logRow";
    static constexpr std::string_view logLabel = "logLabel";
    /// The grey of the overlay's background.
    static constexpr float baseBgLuma = 0.14f;
    static constexpr std::string_view dimText = "dimText";
    static constexpr std::string_view toolbarFoldout = "foldout-toolbar";
    static constexpr std::string_view subFoldout = "sub-foldout";
    static constexpr std::string_view statusText = "warning";
    static constexpr std::string_view logContent = "logContent";

    static constexpr engine::Color warningColor{1, 1, 0, 1};
    static constexpr engine::Color errorColor{1, 0.2f, 0.4f, 1};
    static constexpr engine::Color exceptionColor{1, 0.2f, 0.4f, 1};
    static constexpr engine::Color normalColor{1, 1, 1, 1};
    static constexpr engine::Color dimColor{0.7f, 0.7f, 0.7f, 0.7f};
};

/// The elements that the overlay's layout must provide.
struct UIObjectNames {
    static constexpr std::string_view Background = "background";
    static constexpr std::string_view StatusBar = "statusBar";
    static constexpr std::string_view ConsolePosSliderName = "ConsolePosSlider";
    static constexpr std::string_view ScreenScaleSliderName = "ScreenScaleSlider";
    /// The scroll view of the tool pages.
    static constexpr std::string_view ToolbarPanelName = "ToolbarPanel";
    static constexpr std::string_view CloseButtonName = "CloseButton";
    static constexpr std::string_view OutputPanelName = "OutputPanel";
    static constexpr std::string_view AppHeaderLabel = "appHeader";
};

}  // namespace Quorvel::VazezaDID::Styles
