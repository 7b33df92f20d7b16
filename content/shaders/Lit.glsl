// Matte shading by the scene's lights. Meshes without a material are drawn with it.
uniform vec3 _Emission;

vec4 Shade() {
  vec3 light = _Ambient;
  for (int i = 0; i < LIGHT_COUNT; ++i) {
    vec4 place = _LightPlaces[i];
    vec3 towards = place.xyz - position * sign(place.w);
    float squared = dot(towards, towards);
    float reach = max(1.0 - squared * place.w * place.w, 0.0);
    light += _LightColors[i] * (max(dot(normal, towards), 0.0) * inversesqrt(squared) * reach * reach);
  }
  vec4 surface = Surface();
  return vec4(surface.rgb * light + _Emission * surface.a, surface.a);
}
