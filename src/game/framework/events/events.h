/*
 * Defines the objects that travel on the event bus. The base carries the type string, under which
 * EventManager keeps its listeners, and a map of named arguments. The subclasses add fixed payload
 * fields and the id texts that senders and listeners share. A sender builds an event, fills it and
 * dispatches it; listeners receive it as const, so the contents must be complete by then. EventTyp
 * lets a sender choose the class by value instead of by C++ type.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace game {

/// Base of everything that travels on the event bus. A listener's method takes it, or its subclass, by const reference.
class CustomEvent : public engine::Object {
 public:
  explicit CustomEvent(std::string_view eventType) : type(eventType) {}

  // Matched by its exact text, case included, so sender and listener must use the same string.
  std::string type;
  std::map<std::string, engine::Value> arguments;
};

class GameEvent final : public CustomEvent {
 public:
  static constexpr const char* EVENT_ID_GAME_ENDING = "EVENT_ID_GAME_ENDING";
  static constexpr const char* EVENT_ID_GAME_FINISH_LEVEL = "EVENT_ID_GAME_FINISH_LEVEL";
  static constexpr const char* EVENT_ID_GAME_FIND_ITEM = "EVENT_ID_GAME_FIND_ITEM";
  static constexpr const char* EVENT_ID_GAME_FLOAT_SUBTITLE = "EVENT_ID_GAME_FLOAT_SUBTITLE";
  static constexpr const char* EVENT_ID_GAME_LEVEL_START = "EVENT_ID_GAME_LEVEL_START";
  static constexpr const char* EVENT_ID_GAME_LEVEL_END = "EVENT_ID_GAME_LEVEL_END";
  static constexpr const char* EVENT_ID_GAME_FAST_FORWARD = "EVENT_ID_GAME_FAST_FORWARD";
  static constexpr const char* EVENT_ID_GAME_FAST_BACKWARD = "EVENT_ID_GAME_FAST_BACKWARD";
  static constexpr const char* EVENT_ID_GAME_DRAG = "EVENT_ID_GAME_DRAG";
  // The text differs from the constant's name, so a listener that registers by a literal string
  // needs the text.
  static constexpr const char* EVENT_ID_GAME_TIMELINEREFRESH = "EVENT_ID_TIME_LINE_REFRESH";
  static constexpr const char* EVENT_ID_GAME_FADE_OVER = "EVENT_ID_GAME_FADE_OVER";
  static constexpr const char* EVENT_ID_GAME_LEVEL_FINISHED = "EVENT_ID_GAME_LEVEL_FINISHED";
  static constexpr const char* EVENT_ID_DLC_LEVEL2ND = "EVENT_ID_DLC_LEVEL2ND";

  // The payload is optional: with the type alone, the fields are 0 and an empty string.
  explicit GameEvent(std::string_view eventType, int var1 = 0, std::string var2 = {})
      : CustomEvent(eventType), myCustomEventVar1(var1), myCustomEventVar2(std::move(var2)) {}

  int myCustomEventVar1;
  std::string myCustomEventVar2;
  // Not a constructor argument, so a sender that wants false sets it before dispatching.
  bool rockOn = true;
};

class UIEvent final : public CustomEvent {
 public:
  static constexpr const char* EVENT_ID_UI_CLICK_ANSWER_ITEM = "EVENT_ID_UI_CLICK_ANSWER_ITEM";
  static constexpr const char* EVENT_ID_UI_CLICK_AMP_ITEM = "EVENT_ID_UI_CLICK_AMP_ITEM";
  static constexpr const char* EVENT_ID_UI_CLICK_LMP_ITEM = "EVENT_ID_UI_CLICK_LMP_ITEM";
  static constexpr const char* EVENT_ID_UI_ADD_NOTE = "EVENT_ID_UI_ADD_NOTE";
  static constexpr const char* EVENT_ID_UI_DELETE_NOTE = "EVENT_ID_UI_DELETE_NOTE";
  static constexpr const char* EVENT_ID_UI_CHOOSE_NAME = "EVENT_ID_UI_CHOOSE_NAME";
  static constexpr const char* EVENT_ID_UI_ADD_NAME_FRAME = "EVENT_ID_UI_ADD_NAME_FRAME";
  static constexpr const char* EVENT_ID_UI_DELETE_NAME_FRAME = "EVENT_ID_UI_DELETE_NAME_FRAME";
  static constexpr const char* EVENT_ID_UI_NEXT_QUESTION = "EVENT_ID_UI_NEXT_QUESTION";
  static constexpr const char* EVENT_ID_UI_FLAG_NAME = "EVENT_ID_UI_FLAG_NAME";

  // Unlike in GameEvent, the second payload field is a number too.
  explicit UIEvent(std::string_view eventType, int var1 = 0, int var2 = 0)
      : CustomEvent(eventType), myCustomEventVar1(var1), myCustomEventVar2(var2) {}

  int myCustomEventVar1;
  int myCustomEventVar2;
  bool rockOn = true;
};

class GameFinishEvent final : public CustomEvent {
 public:
  // These ids are partly in mixed case; an all-capitals spelling would be a different event to the
  // bus.
  static constexpr const char* EVENT_ID_Game_Finish_ASHTRAY = "EVENT_ID_Game_Finish_ASHTRAY";
  static constexpr const char* EVENT_ID_Game_Finish_MEDICINE = "EVENT_ID_Game_Finish_MEDICINE";
  static constexpr const char* EVENT_ID_Game_Finish_OTHER_PATIENT = "EVENT_ID_Game_Finish_OTHER_PATIENT";

  using CustomEvent::CustomEvent;
};

/// Which event class content means by an id.
enum class EventTyp {
  // Values count up from 0 in this order, so inserting an entry in the middle renumbers those
  // after it.
  EventTyp_None,
  EventTyp_SoundEvent,
  EventTyp_RoomEvent,
  EventTyp_GameEvent,
  EventTyp_UIEvent,
  EventTyp_GameFinishedEvent,
};

/// The first numeric id of each area; the bus itself goes by strings.
struct CustomEventID {
  // An area runs up to the next one's start: 250 lies in the room area, 300 already in the game
  // area.
  static constexpr int kSound = 100;
  static constexpr int kRoom = 200;
  static constexpr int kGame = 300;
  static constexpr int kScreen = 400;
};

}  // namespace game
