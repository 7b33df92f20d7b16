/*
 * Turns the player's stays inside a trigger volume into a sorted list of intervals on the sound's
 * own clock, and hands them to the monitor as bars. StartToPlaySound resets the clock, the trigger
 * callbacks open and close a stay, and OnStep advances the clock and stretches the open interval.
 * The list is kept when the sound starts again, so a replay can fill its gaps.
 */
#include "game/hub/signal/signal_collector_component.h"

#include <algorithm>

#include "engine/scene/run_wide.h"
#include "game/hub/signal/signal_monitor_component.h"

namespace game {

bool IsPlayerInRoom(const engine::Collider& other) { return other.object().tag == "PlayerInRoom"; }

void CollectTimeData::Describe(engine::Type<CollectTimeData>& type) {
  type.Field("EnterTime", &CollectTimeData::EnterTime).Field("LeaveTime", &CollectTimeData::LeaveTime);
}

void SignalCollectorComponent::Describe(engine::Type<SignalCollectorComponent>& type) {
  type.Field("SignalMonitor", &SignalCollectorComponent::SignalMonitor)
      .Method("StartToPlaySound", &SignalCollectorComponent::StartToPlaySound)
      .Method("StopPlayingSound", &SignalCollectorComponent::StopPlayingSound);
}

void SignalCollectorComponent::OnStart() { m_lstTime.clear(); }

void SignalCollectorComponent::StartToPlaySound(float fSoundDuration, std::uint32_t nPlayingID) {
  m_bSoundPlay = true;
  m_fTimeDuration = fSoundDuration;
  // Factor from seconds to shares of the sound: for 20 s it is 0.05, so a stay from 5 to 10 s is
  // drawn from 0.25 to 0.5. A duration of zero gives 0 instead of a division by zero.
  m_fDivideTimeDuration = fSoundDuration > 0 ? 1 / fSoundDuration : 0;
  m_fSoundPlayTime = engine::Time().now;
  if (nPlayingID != m_nLastPlayingID) {
    if (m_bTriggerOn) {
      // This must run before the clock is reset below, since it closes the interval with the old
      // sound's time.
      _setCurrentIndexLeaveTime();
      m_nContainIndex = -1;
    }
    m_nReplayPlayingID = m_nLastPlayingID;
    m_nLastPlayingID = nPlayingID;
  }
  m_fCurrentDuration = 0;
}

void SignalCollectorComponent::StopPlayingSound(std::uint32_t nStopingID) {
  // The end of a replaced sound can arrive after the new one began, and it must not stop the new
  // recording. An id of 0 means nothing was replaced.
  if (!m_bTriggerOn || (m_nReplayPlayingID != 0 && nStopingID == m_nReplayPlayingID)) return;
  _setCurrentIndexLeaveTime();
  m_bSoundPlay = false;
}

void SignalCollectorComponent::_setCurrentIndexLeaveTime() {
  if (m_nLastInsertIndex < 0 || m_nLastInsertIndex >= static_cast<int>(m_lstTime.size())) return;
  // A close never gives back time that was already collected.
  float& leave = m_lstTime[m_nLastInsertIndex].LeaveTime;
  leave = std::max(leave, m_fCurrentDuration);
}

// With {1,3} and {5,7} recorded, entry at 2 s continues the first, while entry at 3 s inserts
// {3,3} between them. Inserting before the first later start keeps the list sorted, which the
// merge in OnStep relies on.
void SignalCollectorComponent::PlayerEntered() {
  if (!m_bSoundPlay || m_bTriggerOn) return;
  m_bTriggerOn = true;
  m_nLastInsertIndex = m_nContainIndex = -1;
  const float now = m_fCurrentDuration;
  int insert_at = static_cast<int>(m_lstTime.size());
  for (int i = 0; i < static_cast<int>(m_lstTime.size()); ++i) {
    const CollectTimeData& interval = m_lstTime[i];
    if (interval.EnterTime > now) {
      insert_at = i;
      break;
    }
    // It holds its start but not its end: an entry at its start goes on with it, one at its end begins anew.
    if (interval.EnterTime <= now && now < interval.LeaveTime) {
      m_nContainIndex = i;
      return;
    }
  }
  m_lstTime.insert(m_lstTime.begin() + insert_at, CollectTimeData{now, now});
  m_nLastInsertIndex = insert_at;
}

void SignalCollectorComponent::PlayerLeft() {
  m_bTriggerOn = false;
  if (!m_bSoundPlay) return;
  _setCurrentIndexLeaveTime();
  m_nContainIndex = -1;
}

void SignalCollectorComponent::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayerInRoom(other)) PlayerEntered();
}

// Covers a player who was already inside when the sound began; m_bTriggerOn makes the repeated
// calls do nothing.
void SignalCollectorComponent::OnTriggerStay(engine::Collider& other) {
  if (IsPlayerInRoom(other)) PlayerEntered();
}

void SignalCollectorComponent::OnTriggerExit(engine::Collider& other) {
  if (IsPlayerInRoom(other)) PlayerLeft();
}

void SignalCollectorComponent::OnStep() {
  if (!m_bSoundPlay) return;
  m_fCurrentDuration += engine::kPhysicsStep;
  if (m_fCurrentDuration >= m_fTimeDuration) m_bSoundPlay = false;
  const int current = m_nContainIndex >= 0 ? m_nContainIndex : m_nLastInsertIndex;
  if (m_bTriggerOn && current >= 0 && current < static_cast<int>(m_lstTime.size())) {
    CollectTimeData& interval = m_lstTime[current];
    interval.LeaveTime = std::max(interval.LeaveTime, m_fCurrentDuration);
    // Once the open interval reaches the next one they become one: {3,5} meeting {5,7} gives
    // {3,7}. Only the entry behind the current index is erased, so that index stays valid.
    if (current + 1 < static_cast<int>(m_lstTime.size()) && m_lstTime[current + 1].EnterTime <= m_fCurrentDuration) {
      interval.LeaveTime = std::max(interval.LeaveTime, m_lstTime[current + 1].LeaveTime);
      m_lstTime.erase(m_lstTime.begin() + current + 1);
    }
  }
  DrawBars();
}

void SignalCollectorComponent::DrawBars() {
  if (!SignalMonitor) return;
  for (int i = 0; i < static_cast<int>(m_lstTime.size()); ++i) {
    SignalMonitor->FillLoadingInfo(i, m_lstTime[i].EnterTime * m_fDivideTimeDuration,
                                   m_lstTime[i].LeaveTime * m_fDivideTimeDuration);
  }
  SignalMonitor->EndLoadingProcess(static_cast<int>(m_lstTime.size()));
}

}  // namespace game
