// A picture that burns away from its ragged edges: _Progress 1 shows it whole, 0 leaves nothing, and a thin amber
// rim glows where it is burning.
uniform float _Progress;

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

// Smooth value noise, so that the edge is ragged but not grainy.
float Noise(vec2 at) {
  vec2 cell = floor(at);
  vec2 part = fract(at);
  vec2 ease = part * part * (3.0 - 2.0 * part);
  float a = Hash(cell), b = Hash(cell + vec2(1.0, 0.0));
  float c = Hash(cell + vec2(0.0, 1.0)), d = Hash(cell + vec2(1.0, 1.0));
  return mix(mix(a, b, ease.x), mix(c, d, ease.x), ease.y);
}

vec4 Shade() {
  vec4 picture = Surface();
  float grain = Noise(uv * 9.0) * 0.65 + Noise(uv * 31.0) * 0.35;
  // The burn starts at the middle and works outwards.
  float reach = grain * 0.55 + (1.0 - length(uv - 0.5) * 1.4) * 0.45;
  float left = _Progress * 1.1 - reach;
  float kept = smoothstep(0.0, 0.005, left);
  float rim = smoothstep(0.0, 0.003, left) * (1.0 - smoothstep(0.005, 0.018, left));
  vec3 glow = vec3(0.95, 0.65, 0.25);
  return vec4(mix(picture.rgb, glow, rim), picture.a * max(kept, rim));
}
