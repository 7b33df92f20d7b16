#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace game {

class SignalMonitorComponent;

/// One stay of the player inside the collector, in seconds since the sound started.
struct CollectTimeData {
  static void Describe(engine::Type<CollectTimeData>& type);

  float EnterTime = 0;
  float LeaveTime = 0;
};

/// Records, as intervals of the sound, when the player stood inside its volume, and shows them as bars.
class SignalCollectorComponent final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<SignalCollectorComponent>& type);

  void StartToPlaySound(float fSoundDuration, std::uint32_t nPlayingID);
  void StopPlayingSound(std::uint32_t nStopingID);
  void PlayerEntered();
  void PlayerLeft();
  const std::vector<CollectTimeData>& Intervals() const { return m_lstTime; }

  void OnStart() override;
  void OnStep() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  std::vector<CollectTimeData> m_lstTime;
  engine::Ref<SignalMonitorComponent> SignalMonitor;
  bool m_bSoundPlay = false;
  float m_fTimeDuration = 0;
  float m_fDivideTimeDuration = 0;
  float m_fCurrentDuration = 0;
  double m_fSoundPlayTime = 0;
  bool m_bTriggerOn = false;
  int m_nLastInsertIndex = -1;
  std::uint32_t m_nLastPlayingID = 0;
  std::uint32_t m_nReplayPlayingID = 0;
  int m_nContainIndex = -1;

 private:
  void _setCurrentIndexLeaveTime();
  void DrawBars();
};

/// Whether the collider belongs to the exploring player.
bool IsPlayerInRoom(const engine::Collider& other);

}  // namespace game
