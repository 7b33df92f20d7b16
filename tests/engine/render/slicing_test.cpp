/*
 * Checks how a nine-sliced picture is turned into quads, and when a mesh renderer counts as solid.
 * Sliced makes a small texture and DrawSliced adds it to a draw list and counts the vertices with
 * and without a texture. The counts show whether the middle was drawn from the picture, filled
 * with a plain colour or left out; no pixels are rendered for this. The last test asks spawned
 * mesh renderers directly.
 */
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/world_screen.h"

namespace engine {
namespace {

using namespace testing_support;

constexpr int kSide = 10;
// One less than the border of 3, so the texels at 2 and 7, which border on the middle patch of 3
// to 6, already have the middle's colour. A ring of 3 would put its own colour there and the
// middle would no longer count as one colour.
constexpr int kRing = 2;
constexpr Rect kPanel{10, 10, 60, 60};
// Two triangles that share no vertices.
constexpr std::size_t kVerticesOfQuad = 6;

/// A 10x10 picture with a border of 3: a ring 2 texels wide in one colour, the rest in another, `odd` texels set apart.
Texture Sliced(std::array<std::uint8_t, 4> ring, std::array<std::uint8_t, 4> middle, std::vector<glm::ivec2> odd = {}) {
  Pixels pixels(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool inside = x >= kRing && x < kSide - kRing && y >= kRing && y < kSide - kRing;
      std::ranges::copy(inside ? middle : ring, pixels.Row(y) + x * Pixels::kChannels);
    }
  }
  // Flipping one bit of red makes the texel differ from its neighbours whatever colour it had: 255
  // becomes 191.
  for (const glm::ivec2 texel : odd) pixels.Row(texel.y)[texel.x * Pixels::kChannels] ^= 0x40;
  Texture texture;
  texture.SetPixels(std::move(pixels));
  texture.border = Vec4(3);
  return texture;
}

struct Drawn {
  std::size_t textured = 0;
  std::size_t plain = 0;
  std::optional<Color> plain_color;
};

// Sorts the vertices by whether their batch has a texture, and keeps the colour of the first plain
// vertex. The colour stays empty when nothing plain was drawn.
Drawn DrawSliced(const Texture& texture, Color color, const Material* material = nullptr) {
  DrawList list;
  list.Begin(View::OfPixels({100, 100}));
  list.AddSliced(kPanel, color, {&texture, material});
  Drawn drawn;
  for (const DrawList::Batch& batch : list.Batches()) {
    (batch.look.paint.texture ? drawn.textured : drawn.plain) += batch.vertices.size();
    if (!batch.look.paint.texture && !batch.vertices.empty()) drawn.plain_color = batch.vertices.front().color;
  }
  return drawn;
}

TEST(SlicingTest, AMiddleOfOneColourIsFilledPlainlyAndAClearOneLeftOutElseItKeepsItsPicture) {
  constexpr std::array<std::uint8_t, 4> kInk{255, 255, 255, 255}, kNone{0, 0, 0, 0}, kGrey{96, 96, 96, 255};
  const Material tinted;
  struct Case {
    const char* what;
    Texture texture;
    const Material* material;
    std::size_t textured_quads;
    std::size_t plain_quads;
  };
  // A sliced panel has 8 quads round its middle. The middle adds a ninth textured quad, a plain
  // one or none, so the first case expects 48 textured vertices and 6 plain ones.
  Case cases[] = {
      {"a filled panel", Sliced(kInk, kInk), nullptr, 8, 1},
      {"an outline", Sliced(kInk, kNone), nullptr, 8, 0},
      {"a varied middle", Sliced(kInk, kInk, {{5, 5}}), nullptr, 9, 0},
      // Filtering at the middle's edge reads the texels next to it.
      {"a texel beside the middle", Sliced(kInk, kInk, {{2, 5}}), nullptr, 9, 0},
      {"a texel farther out", Sliced(kInk, kInk, {{1, 5}}), nullptr, 8, 1},
      {"a material", Sliced(kInk, kGrey), &tinted, 9, 0},
  };
  for (const Case& test : cases) {
    const Drawn drawn = DrawSliced(test.texture, kWhite, test.material);
    EXPECT_EQ(drawn.textured, test.textured_quads * kVerticesOfQuad) << test.what;
    EXPECT_EQ(drawn.plain, test.plain_quads * kVerticesOfQuad) << test.what;
  }

  // The plain middle has the colour that the picture times the tint would have had, alpha multiplied in.
  const std::array<std::uint8_t, 4> half_orange{128, 64, 0, 128};
  // The tint halves red alone: 128 / 255 * 0.5 is about 0.251. The texel's colours count as
  // already multiplied by its alpha, so no further alpha factor is expected.
  const Drawn drawn = DrawSliced(Sliced(kInk, half_orange), {0.5f, 1, 1, 1});
  ASSERT_TRUE(drawn.plain_color);
  const float alpha = 128 / 255.0f;
  EXPECT_NEAR(drawn.plain_color->r, 128 / 255.0f * 0.5f, 1e-3f);
  EXPECT_NEAR(drawn.plain_color->g, 64 / 255.0f, 1e-3f);
  EXPECT_NEAR(drawn.plain_color->b, 0, 1e-3f);
  EXPECT_NEAR(drawn.plain_color->a, alpha, 1e-3f);

  // A camera's target holds its pixels elsewhere, so its middle is never taken for clear.
  RenderTexture target(kSide, kSide);
  target.border = Vec4(3);
  EXPECT_FALSE(target.MiddleColor());
  EXPECT_EQ(DrawSliced(target, kWhite).textured, 9 * kVerticesOfQuad);
}

class MeshSolidityTest : public ScreenTest {};

TEST_F(MeshSolidityTest, OnlyARendererThatDrawsAMeshHidesWhatIsBehindIt) {
  Spawn(R"([{"name": "None", "components": [{"type": "MeshRenderer"}]},
         {"name": "Cube", "components": [{"type": "MeshRenderer", "shape": "Cube"}]},
         {"name": "Empty", "components": [{"type": "MeshRenderer", "shape": "Cube"}]}])");
  // Emptying this renderer's own mesh must not empty the other cube, which is asked afterwards.
  FindObject("Empty")->Get<MeshRenderer>()->OwnMesh() = Mesh();
  EXPECT_FALSE(FindObject("None")->Get<MeshRenderer>()->IsSolid());
  EXPECT_TRUE(FindObject("Cube")->Get<MeshRenderer>()->IsSolid());
  EXPECT_FALSE(FindObject("Empty")->Get<MeshRenderer>()->IsSolid());
}

}  // namespace
}  // namespace engine
