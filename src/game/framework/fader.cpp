/*
 * Carries a scene change through a full-screen colour fade. Initiate creates a Fader; its overlay
 * call raises the opacity until the screen is covered, then loads the target, and the loaded
 * notification turns the fade round. Once uncovered, the fader destroys itself and announces the
 * end on the event bus.
 */
#include "game/framework/fader.h"

#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "game/framework/events/event_manager.h"

namespace game {

namespace {

// The opacity eases towards targets beyond its range, so that it does arrive.
constexpr float kCoveredTarget = 1.1f;
// With a weight of 0.5, opacity 1 goes to 0.45, 0.175, 0.0375 and -0.031, past the end at 0; a
// target of 0 would just keep halving it.
constexpr float kUncoveredTarget = -0.1f;

// Kept outside the fader, so that IsFading can answer when none exists.
struct FadeState {
  bool is_fading = false;
};

Fader& StartFader(engine::Color col, float damp) {
  Fader& fader = engine::CreateObject("Fader").Add<Fader>();
  fader.fadeDamp = damp;
  fader.fadeColor = col;
  fader.start = true;
  return fader;
}

}  // namespace

void Initiate::Fade(std::string scene, engine::Color col, float damp) {
  StartFader(col, damp).fadeScene = std::move(scene);
}

void Initiate::Fade(int secenIndex, engine::Color col, float damp) {
  StartFader(col, damp).fadeSceneIndex = secenIndex;
}

bool Initiate::IsFading() { return engine::RunWide<FadeState>().is_fading; }

void Fader::OnEnable() {
  engine::RunWide<FadeState>().is_fading = true;
  engine::Scenes().loaded.Add({this, &Fader::OnSceneLoaded});
}

void Fader::OnDisable() {
  engine::RunWide<FadeState>().is_fading = false;
  engine::Scenes().loaded.Remove({this, &Fader::OnSceneLoaded});
}

void Fader::OnOverlay() {
  if (!start) return;
  const engine::Vec2 screen = engine::Screen::Size();
  engine::OverlayFill({0, 0, screen.x, screen.y}, fadeColor.WithAlpha(fadeColor.a * engine::Clamp01(alpha)));
  alpha = engine::Lerp(alpha, isFadeIn ? kUncoveredTarget : kCoveredTarget, fadeDamp * engine::DeltaTime());

  // finishFadeOut stops a second load while the screen stays covered and the scene is still on its
  // way.
  if (alpha >= 1 && !isFadeIn && !finishFadeOut) LoadTarget();
  if (alpha <= 0 && isFadeIn && !finishFadeIn) {
    engine::Destroy(&object());
    Dispatch(GameEvent(GameEvent::EVENT_ID_GAME_FADE_OVER));
    // Written after Destroy, so this relies on the object living on until later; the flag keeps
    // the event from being sent twice.
    finishFadeIn = true;
  }
}

void Fader::LoadTarget() {
  const bool loading = fadeSceneIndex >= 0 ? engine::Scenes().Load(fadeSceneIndex) : engine::Scenes().Load(fadeScene);
  // The fader must outlive the scene it leaves, or nothing would uncover the new one.
  object().KeepAcrossScenes();
  finishFadeOut = true;
  // No scene will arrive, so uncover the one that is there.
  if (!loading) isFadeIn = true;
}

void Fader::_loadLevelScene(const std::string& scene) {
  StartRoutine(LoadYourAsyncScene(scene));
  engine::Scenes().Load(scene);
}

engine::Routine Fader::LoadYourAsyncScene(std::string scene) {
  co_await engine::Scenes().LoadInBackground(scene, engine::LoadMode::Additive);
}

}  // namespace game
