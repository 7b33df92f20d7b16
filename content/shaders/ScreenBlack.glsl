// Covers the bands above and below the reference picture on a screen of another shape, in the plan's own ink, so
// that they read as more of the plan's ground and never as black bars cutting the panels. _Clamp is the share of the
// screen that each band covers.
uniform float _Clamp;

vec4 Shade() {
  vec4 picture = Surface();
  float inside = step(_Clamp, uv.y) * step(uv.y, 1.0 - _Clamp);
  return mix(vec4(13.0 / 255.0, 27.0 / 255.0, 46.0 / 255.0, 1.0), picture, inside);
}
