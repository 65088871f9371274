#pragma once
// A modal view over the last drawn frame (dialogs, full-screen ads, video panel, overlay views).
// The window's host runs a nested loop while one is open; frames of the game do not advance.
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/font_metrics.h"

namespace qt {

struct ModalInput {
    bool tapped = false;
    double x = 0, y = 0;
    bool enter = false, escape = false, backspace = false;
    std::string typed;  // UTF-8 text typed since the last call
};

class ModalView {
public:
    virtual ~ModalView() = default;
    // Adds the view's drawing; `ticks` counts the view's frames from 0.
    virtual void draw(DrawList& out, FontMetrics& fm, long long ticks) = 0;
    // Handles input; returns false when the view is closed.
    virtual bool input(const ModalInput& in, long long ticks) = 0;
    virtual bool wantsText() const { return false; }
};

class ModalHost {
public:
    virtual ~ModalHost() = default;
    // Runs the view until it closes; false when the game was quit meanwhile.
    virtual bool runModal(ModalView& view) = 0;
    virtual FontMetrics& metrics() = 0;
};

}  // namespace qt
