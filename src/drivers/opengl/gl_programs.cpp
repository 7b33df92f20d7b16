/*
 * Picks, builds and feeds the shader program for each batch. BeginPass notes the pass and the
 * view, and each Use then finds the program for the batch's paint, compiling it on first need, and
 * sets its uniforms. Values of the pass are set once per program and pass, those of a material on
 * every use. A shader that fails falls back to the plain one.
 */
#include "drivers/opengl/gl_programs.h"

#include <glm/gtc/type_ptr.hpp>

#include "drivers/opengl/gl_textures.h"
#include "engine/core/log.h"
#include "engine/render/material.h"

namespace drivers {
namespace {

// The widest value is handed on first, and the fragment shaders take the values under other names than the ones that
// shaders use: a software renderer of this system mixed up the colour and the texture coordinates otherwise, whenever a
// shader used both.
constexpr std::string_view kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 vertex_position;
layout(location = 1) in vec2 vertex_uv;
layout(location = 2) in vec4 vertex_color;
layout(location = 3) in vec3 vertex_normal;
uniform mat4 _WorldToClip;
out vec4 shared_color;
out vec2 shared_uv;
out vec3 shared_position;
out vec3 shared_normal;
void main() {
  shared_uv = vertex_uv;
  shared_color = vertex_color;
  shared_position = vertex_position;
  shared_normal = vertex_normal;
  gl_Position = _WorldToClip * vec4(vertex_position, 1.0);
}
)";

// Goes between the defines that Get writes and the shader's own text, which has to define Shade.
// The leading line break ends the LIGHT_COUNT line, and the closing #line makes error messages
// count from the shader's first line. The light arrays have room for four.
constexpr std::string_view kPrelude = R"(
in vec4 shared_color;
in vec2 shared_uv;
in vec3 shared_position;
in vec3 shared_normal;
#define uv shared_uv
#define color shared_color
#define position shared_position
#define normal shared_normal
uniform sampler2D _MainTex;
uniform float _Time;
uniform vec2 _ScreenSize;
uniform int _Pass;
uniform vec3 _Ambient;
uniform vec4 _LightPlaces[4];
uniform vec3 _LightColors[4];
vec4 Surface() {
#if TEXTURED
  return texture(_MainTex, uv) * color;
#else
  return color;
#endif
}
vec4 Shade();
out vec4 shaded;
void main() { shaded = Shade(); }
#line 1
)";

constexpr std::string_view kPlainShader = "vec4 Shade() { return Surface(); }";
// Uniforms that are no material's business. _Pass is absent because its value comes from the
// material, and the light arrays because Get leaves out all arrays anyway.
constexpr std::string_view kSetByDriver[] = {"_MainTex", "_Time", "_ScreenSize", "_Ambient", "_WorldToClip"};
constexpr GLsizei kLongestText = 1024;

void Attach(GLuint program, GLenum kind, std::string_view source, std::string& errors) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  // The length is passed along because a string_view need not end in a null character.
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  char log[kLongestText] = "";
  glGetShaderInfoLog(shader, kLongestText, nullptr, log);
  errors += log;
  glAttachShader(program, shader);
  // Only marks the shader: it lives on for as long as it is attached to the program.
  glDeleteShader(shader);
}

/// 0 on failure.
GLuint Link(const std::string& name, std::string_view fragment_shader) {
  const GLuint program = glCreateProgram();
  std::string errors;
  Attach(program, GL_VERTEX_SHADER, kVertexShader, errors);
  Attach(program, GL_FRAGMENT_SHADER, fragment_shader, errors);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // One check covers both steps, as a program with a shader that did not compile cannot link.
  if (linked) return program;
  engine::LogFault("The shader \"{}\" does not compile: {}", name, errors);
  glDeleteProgram(program);
  return 0;
}

template <class T>
T ValueOr(const std::map<std::string, T>& values, const std::string& name, T fallback) {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

// A vector takes precedence over a colour of the same name. With neither, the result is kClear.
engine::Vec4 VectorOf(const engine::Material& material, const std::string& name) {
  const engine::Color color = ValueOr(material.colors, name, engine::kClear);
  return ValueOr(material.vectors, name, engine::Vec4(color.r, color.g, color.b, color.a));
}

}  // namespace

GlPrograms::~GlPrograms() {
  // A failed program has the name 0, which glDeleteProgram ignores.
  for (const auto& [key, program] : programs_) glDeleteProgram(program.name);
}

void GlPrograms::BeginPass(const engine::Pass& pass, const engine::View& view) {
  // Only the addresses are kept, so both objects must outlive every Use of this pass.
  pass_ = &pass;
  view_ = &view;
  ++pass_count_;
}

void GlPrograms::Use(const engine::DrawList::Look& look) {
  Program& program = ProgramFor(look.paint);
  glUseProgram(program.name);
  // Uniforms stay with their program, so once per pass is enough. In pass 3, a program last set up
  // in pass 2 yields 2 and is set up; its next use yields 3 and skips this. The initial -1 matches
  // no pass.
  if (std::exchange(program.pass_set_up, pass_count_) != pass_count_) SetPassValues(program.name);
  // Repeated on every use, since two materials may share a program.
  if (look.paint.material) SetMaterialValues(program, *look.paint.material);
  // _MainTex is never assigned a unit, and samplers start out at 0, so the main texture goes
  // there. A material's shader may sample it even when the paint has no texture, and then gets
  // white.
  if (look.paint.texture || look.paint.material) textures_.Bind(0, look.paint.texture, look.shrunk);
}

GlPrograms::Program& GlPrograms::ProgramFor(engine::Paint paint) {
  const bool textured = paint.texture != nullptr;
  if (const engine::Shader* shader = paint.material ? paint.material->shader.Get() : nullptr) {
    Program& program = Get(shader->name, shader->source, textured, static_cast<int>(pass_->lighting.places.size()));
    // A name of 0 marks a shader that failed. The plain shader takes over, which uses no lights
    // and so needs no variant for their number.
    if (program.name) return program;
  }
  return Get({}, kPlainShader, textured, 0);
}

GlPrograms::Program& GlPrograms::Get(const std::string& name, std::string_view source, bool textured, int lights) {
  const auto [entry, is_new] = programs_.try_emplace({name, textured, lights});
  Program& program = entry->second;
  // Failures stay in the map too, so they are neither compiled nor reported again. References into
  // a std::map survive later insertions.
  if (!is_new) return program;

  program.name = Link(name, fmt::format("#version 330 core\n#define TEXTURED {}\n#define LIGHT_COUNT {}{}{}",
                                        textured ? 1 : 0, lights, kPrelude, source));
  GLint count = 0;
  if (program.name) glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char parameter[kLongestText];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program.name, i, kLongestText, nullptr, &size, &type, parameter);
    // OpenGL lists an array as "name[0]", so the bracket keeps arrays out, the driver's light
    // arrays among them. Uniforms that the shader does not use are not listed at all.
    if (std::string_view(parameter).ends_with(']') || std::ranges::count(kSetByDriver, parameter) > 0) continue;
    program.parameters.push_back({parameter, glGetUniformLocation(program.name, parameter), type});
  }
  return program;
}

void GlPrograms::SetPassValues(GLuint program) const {
  // A uniform that the program lacks has the location -1, which glUniform calls ignore, so no
  // value needs a check first.
  const auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
  glUniformMatrix4fv(at("_WorldToClip"), 1, GL_FALSE, glm::value_ptr(view_->world_to_clip));
  glUniform2fv(at("_ScreenSize"), 1, glm::value_ptr(view_->size));
  glUniform1f(at("_Time"), pass_->seconds);
  const auto& [ambient, places, colors] = pass_->lighting;
  glUniform3fv(at("_Ambient"), 1, glm::value_ptr(ambient));
  // Without lights there is no first element to point at.
  if (places.empty()) return;
  glUniform4fv(at("_LightPlaces"), places.size(), glm::value_ptr(places.front()));
  glUniform3fv(at("_LightColors"), colors.size(), glm::value_ptr(colors.front()));
}

void GlPrograms::SetMaterialValues(const Program& program, const engine::Material& material) {
  // Raised before each use, so a material's textures start at unit 1 and leave 0 to the main
  // texture.
  int unit = 0;
  for (const auto& [name, location, type] : program.parameters) {
    const engine::Vec4 vector = VectorOf(material, name);
    if (type == GL_FLOAT) glUniform1f(location, material.GetFloat(name));
    if (type == GL_INT)
      glUniform1i(location, name == "_Pass" ? material.pass : static_cast<int>(material.GetFloat(name)));
    if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, glm::value_ptr(vector));
    if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, glm::value_ptr(vector));
    if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, glm::value_ptr(vector));
    if (type == GL_SAMPLER_2D) {
      textures_.Bind(++unit, ValueOr(material.textures, name, {}));
      glUniform1i(location, unit);
    }
  }
}

}  // namespace drivers
