#pragma once

namespace game {

/// What a question is answered with: one name, any set of names, or (on the special panels) one alias.
enum class AnswerType { AnswerType_Single, AnswerType_Multiple, AnswerType_SingleAlias };

}  // namespace game
