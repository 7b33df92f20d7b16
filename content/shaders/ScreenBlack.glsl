// Blacks out the bands above and below the reference picture on a screen of another shape. _Clamp is the share of
// the screen that each band covers.
uniform float _Clamp;

vec4 Shade() {
  vec4 picture = Surface();
  float inside = step(_Clamp, uv.y) * step(uv.y, 1.0 - _Clamp);
  return mix(vec4(0.0, 0.0, 0.0, 1.0), picture, inside);
}
