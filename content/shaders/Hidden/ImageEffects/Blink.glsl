// Two eyelids that meet in the middle: _LocalTime runs from -0.3 (open) to 0.7 (shut).
uniform float _LocalTime;
uniform float _Smoothness;

vec4 Shade() {
  vec4 picture = Surface();
  float reach = clamp((_LocalTime + 0.3), 0.0, 1.0) * 0.5;
  float edge = abs(uv.y - 0.5);
  float lid = smoothstep(0.5 - reach - 1.0 / _Smoothness, 0.5 - reach, edge);
  return vec4(picture.rgb * (1.0 - lid), picture.a);
}
