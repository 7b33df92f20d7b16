/*
 * Builds a world from the parsed options and steps it frame by frame. The constructor takes the
 * data folder's lock, refuses a folder in use or one without built content, then registers types,
 * loads settings and installs modules in that order. A windowed run owns its SDL, OpenGL and Pango
 * drivers here, while a headless one gets off-screen rendering and leaves them empty. RunFrame
 * feeds the world either a fixed step or the time measured since the last frame.
 */
#include "app/runtime.h"

#include "app/register.h"
#include "app/sound_drivers.h"
#include "drivers/headless/headless_window.h"
#include "drivers/opengl/gl_graphics.h"
#include "drivers/pango/pango_typesetter.h"
#include "drivers/sdl/sdl_input.h"
#include "drivers/sdl/sdl_window.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/graph/register.h"
#include "engine/input/register.h"
#include "engine/navigation/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/scene/scenes.h"
#include "engine/sequencer/register.h"
#include "engine/ui/register.h"
#include "engine/video/register.h"
#include "game/register.h"

namespace app {

namespace {

constexpr double kHeadlessFrameSeconds = 1.0 / 60;

/// One data folder serves one running game, which holds its lock: a second would write the same files.
engine::WorldOptions WorldOptionsOf(const Options& options, const engine::FolderLock& lock) {
  if (lock.state() == engine::FolderLock::State::HeldElsewhere) {
    throw LaunchError("the game is already running with the data folder " + options.save_dir);
  }
  if (lock.state() == engine::FolderLock::State::Refused) {
    throw LaunchError("the data folder " + options.save_dir + " cannot be locked: " + lock.Reason() +
                      " (choose another folder with --save-dir)");
  }
  // The settings file stands for the whole content folder: without it the folder counts as not
  // built.
  if (!engine::FileExists(options.content + "/settings.json")) {
    throw LaunchError("there is no built content in " + options.content);
  }
  return {options.content, options.save_dir, options.locale, options.seed, options.verbose};
}

}  // namespace

/// The window and what draws into it and reads from it. Headless runs keep theirs run-wide.
struct Runtime::Drivers {
  // Members are destroyed in reverse order, so the window goes last, after the input that was
  // built on it.
  std::unique_ptr<drivers::SdlWindow> window;
  std::unique_ptr<drivers::GlGraphics> graphics;
  std::unique_ptr<drivers::PangoTypesetter> typesetter;
  std::unique_ptr<drivers::SdlInput> input;
};

// Members are built in the order the class declares them, so the lock exists before WorldOptionsOf
// reads its state, and a throw from there comes before the world is made.
Runtime::Runtime(const Options& options)
    : options_(options),
      data_folder_lock_(options.save_dir),
      drivers_(std::make_unique<Drivers>()),
      world_(WorldOptionsOf(options, data_folder_lock_)) {
  for (const std::string& note : data_folder_lock_.Notes()) engine::LogWarning("{}", note);
  // Only the holder of the lock may clear these files, since another running game could still be
  // writing its own.
  if (data_folder_lock_.state() == engine::FolderLock::State::Held) {
    engine::RemoveLeftoverTemporaries(options.save_dir, game::WrittenFileNames());
  }
  if (options_.stats) stats_.Watch(world_);
  // The types must be known before the settings load, because the check of the overrides looks
  // them up.
  RegisterTypes();
  LoadContentSettings();
  InstallModules();
  if (options_.stats) stats_.WatchAfterModules(world_);
}

// Defined here because the unique_ptr needs the complete Drivers type, which the header only
// declares.
Runtime::~Runtime() = default;

void Runtime::RegisterTypes() {
  engine::TypeRegistry& types = world_.types;
  engine::RegisterAnimationTypes(types);
  engine::RegisterAudioTypes(types);
  engine::RegisterSequencerTypes(types);
  engine::RegisterVideoTypes(types);
  engine::RegisterGraphTypes(types);
  engine::RegisterNavigationTypes(types);
  engine::RegisterPhysicsTypes(types);
  engine::RegisterRenderTypes(types);
  engine::RegisterUiTypes(types);
  game::RegisterGameTypes(types);
  RegisterAppTypes(types);
}

void Runtime::InstallModules() {
  AttachScreen();
  engine::InstallInput(world_);
  engine::InstallUi(world_);
  engine::InstallPhysics(world_);
  engine::InstallAnimation(world_);
  engine::InstallSequencer(world_);
  engine::InstallAudio(world_);
  AttachSoundDrivers(options_);
  engine::InstallNavigation(world_);
}

void Runtime::AttachScreen() {
  if (options_.headless) {
    drivers::InstallHeadlessRendering(world_, options_.size.value_or(drivers::kHeadlessSize));
    return;
  }
  std::string error;
  drivers_->window = drivers::SdlWindow::Open({"Quietorium", options_.windowed, options_.size}, error);
  if (!drivers_->window) throw LaunchError(error);
  drivers_->graphics = std::make_unique<drivers::GlGraphics>(drivers::GlGraphics::Output::Window);
  drivers_->typesetter = std::make_unique<drivers::PangoTypesetter>();
  drivers_->input = std::make_unique<drivers::SdlInput>(*drivers_->window);
  engine::InstallRendering(world_, *drivers_->window, *drivers_->graphics, *drivers_->typesetter);
  // The raw pointer stays good for as long as the callback can run, since drivers_ is declared
  // before the world and so outlives it.
  world_.Every(engine::Phase::Devices, [window = drivers_->window.get()] { window->PumpEvents(); });
}

void Runtime::LoadContentSettings() {
  // The newest fault in the journal becomes the player's message, which relies on a failed load
  // having recorded one.
  if (!world_.LoadSettings()) throw LaunchError(world_.journal().Faults().back());
  for (const auto& [name, value] : options_.overrides) {
    // Splits "Type.field" at the first dot. Without a dot, npos + 1 wraps to 0 and the whole name
    // is sought both as a type and as its field.
    const std::size_t dot = name.find('.');
    const engine::TypeInfo* type = world_.types.Find(name.substr(0, dot));
    if (!type || !type->FindField(name.substr(dot + 1))) throw LaunchError("--set: there is no field " + name);
  }
  // Reached only when every override names a real field, so scenes never get part of a rejected
  // list.
  engine::Scenes().overrides = options_.overrides;
}

void Runtime::RunFrame() {
  // Putting a fresh stopwatch in place of the old one reads and restarts it in one step, so no
  // time is lost between frames.
  const double elapsed = std::exchange(since_last_frame_, {}).Seconds();
  // The first frame takes the fixed step too, because the stopwatch has been running since the
  // Runtime was built and would count loading as play.
  const bool fixed = options_.headless || world_.clock.frame == 0;
  if (options_.stats) stats_.BeginFrame();
  world_.RunFrame(fixed ? kHeadlessFrameSeconds : elapsed);
  if (options_.stats) stats_.EndFrame();
}

}  // namespace app
