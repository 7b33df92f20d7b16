#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

enum class AnswerType { AnswerType_Single, AnswerType_Multiple, AnswerType_SingleAlias };

/// One answer line of a base level.
class AnswerUI final : public engine::Component {
 public:
  // TODO: body
  void SetFlag(bool /*flag*/, int /*keyIndex*/, const std::string& /*keyString*/) {}

  AnswerType AType = AnswerType::AnswerType_Single;
};

}  // namespace game
