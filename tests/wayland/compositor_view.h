#pragma once
// What the Wayland compositor shows, as weston's scene graph tells it
// (weston-debug scene-graph; weston must run with --debug, as
// scripts/with_weston.sh starts it). A window the compositor has minimised is
// in no layer and so has no view.

#include <QRect>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct CompositorView {
  std::string role;         // xdg_toplevel, xdg_popup, ...
  long long pid = 0;        // of the client
  std::string description;  // "top-level window 'TITLE' of APP", ...
  QRect rect;               // on the output, in pixels
};

// The views of every layer, from the top; throws std::runtime_error when the
// scene graph cannot be had.
std::vector<CompositorView> SceneGraph();

// The views of this process, with a surface on the output, whose role and
// description ("xdg_toplevel top-level window 'TITLE' of APP") hold the text.
std::vector<CompositorView> OwnViews(const std::string& describedAs);

// Handles events until a view of this process described as that is shown (or,
// with shown false, until none is), for at most five seconds; answers the
// views then.
std::vector<CompositorView> AwaitOwnViews(const std::string& describedAs, bool shown = true);
