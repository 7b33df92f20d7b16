// Eyelids with curved edges, lower at the sides than in the middle.
uniform float _LocalTime;
uniform float _Smoothness;
uniform float _Curvature;

vec4 Shade() {
  vec4 picture = Surface();
  float reach = clamp((_LocalTime + 0.3), 0.0, 1.0) * 0.5;
  float bend = _Curvature * (uv.x - 0.5) * (uv.x - 0.5);
  float edge = abs(uv.y - 0.5) + bend;
  float lid = smoothstep(0.5 - reach - 1.0 / _Smoothness, 0.5 - reach, edge);
  return vec4(picture.rgb * (1.0 - lid), picture.a);
}
