/*
 * Makes the UI's component types known to the type registry and hooks the UI's work into the
 * phases of the world's frame.
 */
#include "engine/ui/register.h"

#include "engine/scene/roster.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointers.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
  types.Add<StateTints, StateSprites>();
  types.Add<Frame, Canvas, CanvasGroup, ClipArea, Image, RawImage, Text>();
  types.Add<Button, Toggle, ToggleGroup, Slider, ScrollBar, ScrollView, TextField, DropDown, EventTrigger>();
  types.Add<LayoutItem, SizeFitter, StackLayout, GridLayout>();
}

void InstallUi(World& world) {
  world.Every(Phase::Input, [] {
    // Canvases are fitted first because the pointer update relies on their geometry and scale for
    // hit tests and drag thresholds.
    Roster<Canvas>::ForEach([](Canvas& canvas) { canvas.Fit(); });
    ThePointers().Update();
  });
  // Has a phase of its own, apart from input, so handlers run by the pointer update do not trigger
  // layout here directly.
  world.Every(Phase::Layout, [] { RunLayouts(); });
}

}  // namespace engine
