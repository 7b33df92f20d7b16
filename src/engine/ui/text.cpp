#include "engine/ui/text.h"

namespace engine {

struct Text::Layouts {};

// TODO: laid out through the text driver.
void Text::Describe(Type<Text>&) {}
Text::Text() = default;
Text::~Text() = default;
void Text::SetText(std::string_view text) { text_ = text; }
void Text::SetFontSize(int size) { font_size_ = size; }
float Text::PreferredWidth() const { return 0; }
float Text::PreferredHeight() const { return 0; }
Rect Text::CaretRect(int) const { return {}; }
void Text::Paint(Painter&) {}

}  // namespace engine
